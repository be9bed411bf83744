#pragma once
// Pixel data the renderer draws and hit tests read. File textures know their size at once (SVG
// width/height or viewBox, PNG header) and decode PNG pixels only when something asks for them, so
// loading art needs no window. Run-time textures (downloads, video frames) carry their pixels.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Texture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // row 0 is the top row; empty for file textures until decoded
    std::string path;           // asset file, empty for run-time textures
    uint64_t version = 0;       // bumped whenever the pixels change, so renderers re-upload

    static std::shared_ptr<Texture> fromPixels(int w, int h, std::vector<uint8_t> rgba);
    // Decoded PNG or JPEG bytes (downloads); nullptr when undecodable.
    static std::shared_ptr<Texture> fromEncoded(const std::vector<uint8_t>& bytes);
    // Reads the size only; nullptr (with an error line) when missing or of unknown size.
    static std::shared_ptr<Texture> fromFile(const std::string& absPath);

    // Replaces the pixels with a decoded PNG or JPEG; false (pixels kept) when undecodable.
    bool decodeFromMemory(const std::vector<uint8_t>& bytes);
    // Decodes a PNG file texture's pixels if not done yet; false for SVG or unreadable files.
    bool ensurePixels();
    // Alpha (0..1) at texture coordinates u, v in [0, 1] (v = 0 at the bottom). False when the
    // pixels are not readable: callers then treat the texture as opaque.
    bool alphaAt(float u, float v, float& out);
    // PNG bytes of the pixels (empty when there are none).
    std::vector<uint8_t> encodePng();
    bool isSvg() const;

private:
    bool decodeTried_ = false;
};

}  // namespace engine
