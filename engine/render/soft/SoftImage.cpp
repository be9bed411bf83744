// Premultiplied, trimmed pictures for the software canvas. See SoftImage.h.
#include "engine/render/soft/SoftImage.h"

#include <algorithm>

namespace engine::soft {

namespace {
inline uint32_t premultiply(uint32_t argb) {
    const uint32_t a = argb >> 24;
    if (a == 255) return argb;
    if (a == 0) return 0;
    auto m = [a](uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | m((argb >> 16) & 255) << 16 | m((argb >> 8) & 255) << 8 | m(argb & 255);
}
}  // namespace

void Image::clear() {
    width_ = height_ = 0;
    box_ = {};
    opaque_ = false;
    pixels_.clear();
    pixels_.shrink_to_fit();
    spans_.clear();
    spans_.shrink_to_fit();
}

void Image::assign(const uint32_t* argb, int width, int height, int pitch, bool trim) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    box_ = {0, 0, width_, height_};
    pixels_.resize(size_t(width_) * size_t(height_));
    for (int y = 0; y < height_; ++y) {
        const uint32_t* src = argb + size_t(y) * size_t(pitch);
        uint32_t* dst = pixels_.data() + size_t(y) * size_t(width_);
        for (int x = 0; x < width_; ++x) dst[x] = premultiply(src[x]);
    }
    finish(trim);
}

void Image::assignRGBA(const uint8_t* rgba, int width, int height, bool trim) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    box_ = {0, 0, width_, height_};
    pixels_.resize(size_t(width_) * size_t(height_));
    for (size_t i = 0, n = pixels_.size(); i < n; ++i) {
        const uint8_t* p = rgba + i * 4;
        pixels_[i] = premultiply(uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
    }
    finish(trim);
}

void Image::finish(bool trim) {
    const int w = width_, h = height_;
    opaque_ = w > 0 && h > 0;
    int x0 = w, x1 = 0, y0 = h, y1 = 0;
    for (int y = 0; y < h; ++y) {
        const uint32_t* r = pixels_.data() + size_t(y) * size_t(w);
        int first = -1, last = -1;
        for (int x = 0; x < w; ++x) {
            const uint32_t a = r[x] >> 24;
            if (a != 255) opaque_ = false;
            if (a) {
                if (first < 0) first = x;
                last = x;
            }
        }
        if (first >= 0) {
            x0 = std::min(x0, first);
            x1 = std::max(x1, last + 1);
            y0 = std::min(y0, y);
            y1 = y + 1;
        }
    }
    if (x1 <= x0 || y1 <= y0) x0 = x1 = y0 = y1 = 0;
    if (trim && (x0 > 0 || y0 > 0 || x1 < w || y1 < h)) {
        const int bw = x1 - x0, bh = y1 - y0;
        for (int y = 0; y < bh; ++y)
            std::copy_n(pixels_.data() + size_t(y + y0) * size_t(w) + size_t(x0), bw,
                        pixels_.data() + size_t(y) * size_t(bw));
        pixels_.resize(size_t(bw) * size_t(bh));
        pixels_.shrink_to_fit();
        box_ = {x0, y0, bw, bh};
    }
    spans_.assign(size_t(box_.h) * 2, 0);
    for (int y = 0; y < box_.h; ++y) {
        const uint32_t* r = row(y);
        int first = box_.w, last = 0;
        for (int x = 0; x < box_.w; ++x)
            if (r[x] >> 24) {
                first = std::min(first, x);
                last = x + 1;
            }
        if (last <= first) first = last = 0;
        spans_[size_t(y) * 2] = first;
        spans_[size_t(y) * 2 + 1] = last;
    }
}

}  // namespace engine::soft
