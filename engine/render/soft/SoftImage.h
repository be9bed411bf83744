#pragma once
// A picture for the software canvas: premultiplied ARGB8888 pixels (0xAARRGGBB in a uint32_t), so
// blending needs one multiply per channel. Fully transparent borders can be trimmed away when the
// picture is made: only the box that holds visible pixels is stored (sampling outside it reads
// transparent), which saves memory and blending for the many pictures with wide empty margins.
// Each stored row also knows its first and last visible pixel.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::soft {

struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
};

class Image {
public:
    // From straight-alpha ARGB8888 pixels (`pitch` in pixels). With `trim`, fully transparent
    // borders are not stored.
    void assign(const uint32_t* argb, int width, int height, int pitch, bool trim);
    // From straight-alpha RGBA bytes (R, G, B, A in memory order), rows from the top.
    void assignRGBA(const uint8_t* rgba, int width, int height, bool trim);
    // The same, trimmed, from a buffer the caller frees right after: the whole pages of it that are
    // read are handed back to the system as the copy goes, so a large picture is not held twice
    // while it is made. The buffer's contents are lost (they read as zeros afterwards).
    void takeRGBA(uint8_t* rgba, int width, int height);
    void clear();

    int width() const { return width_; }
    int height() const { return height_; }
    // Where the stored pixels lie in the picture (empty when nothing is visible).
    const PixelBox& box() const { return box_; }
    // Row `y` of the box (0 = the box's top row), box().w pixels.
    const uint32_t* row(int y) const { return pixels_.get() + kSkew + size_t(y) * size_t(box_.w); }
    // Visible pixels of box row `y` lie in [spanStart, spanEnd) (box coordinates; empty if equal).
    int spanStart(int y) const { return spans_[size_t(y) * 2]; }
    int spanEnd(int y) const { return spans_[size_t(y) * 2 + 1]; }
    // Every pixel of the whole picture has full alpha.
    bool opaque() const { return opaque_; }
    size_t bytes() const { return stored_ * 4 + spans_.capacity() * 4; }

private:
    void make(const void* pixels, int width, int height, int pitch, bool trim, bool rgba, bool release = false);
    uint32_t* allocate(size_t count);
    int width_ = 0, height_ = 0;
    PixelBox box_;
    bool opaque_ = false;
    // Large pictures are mapped on their own, so they would all start just past a page boundary,
    // as does the surface drawn into: a source and a target pixel 4 KiB apart stall each copied
    // row (4K aliasing). The pixels start 2 KiB into the storage instead.
    static constexpr size_t kSkew = 512;
    // Not zero-filled: each page is first touched when its row is written, so a large picture
    // made from a raster that is released as it is read never holds both in full.
    std::unique_ptr<uint32_t[]> pixels_;
    size_t stored_ = 0;
    std::vector<int32_t> spans_;
};

}  // namespace engine::soft
