// The software canvas: clears, fills, copies and triangles on 32-bit pixels. See SoftCanvas.h.
#include "engine/render/soft/SoftCanvas.h"

#include <algorithm>
#include <cmath>

namespace engine::soft {

namespace {

// The part of the clip inside the target; empty when either is.
Clip bounded(const Target& t, const Clip& c) {
    int x0 = std::max(0, c.x), y0 = std::max(0, c.y);
    int x1 = std::min(t.width, c.x + c.w), y1 = std::min(t.height, c.y + c.h);
    if (!t.pixels || x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

// The first pixel whose centre lies at or after `v`, held inside [lo, hi] (NaN gives lo).
int firstCenter(float v, int lo, int hi) {
    float f = std::ceil(v - 0.5f);
    if (!(f > float(lo))) return lo;
    if (f > float(hi)) return hi;
    return int(f);
}

inline uint32_t mul255(uint32_t a, uint32_t b) {
    uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// Premultiplied `s` scaled by the modulation (colour per channel, then alpha), over `d`.
inline uint32_t over(uint32_t d, uint32_t s) {
    const uint32_t ia = 255 - (s >> 24);
    if (ia == 255) return d;
    if (ia == 0) return s | 0xFF000000u;
    uint32_t r = ((s >> 16) & 255) + mul255((d >> 16) & 255, ia);
    uint32_t g = ((s >> 8) & 255) + mul255((d >> 8) & 255, ia);
    uint32_t b = (s & 255) + mul255(d & 255, ia);
    return 0xFF000000u | std::min(r, 255u) << 16 | std::min(g, 255u) << 8 | std::min(b, 255u);
}

inline uint32_t modulate(uint32_t s, const Modulation& m) {
    if (m.r == 255 && m.g == 255 && m.b == 255 && m.a == 255) return s;
    uint32_t a = mul255(s >> 24, m.a);
    uint32_t r = mul255(mul255((s >> 16) & 255, m.r), m.a);
    uint32_t g = mul255(mul255((s >> 8) & 255, m.g), m.a);
    uint32_t b = mul255(mul255(s & 255, m.b), m.a);
    return a << 24 | r << 16 | g << 8 | b;
}

// The stored pixel at picture coordinates (x, y); transparent outside the stored box.
inline uint32_t at(const Image& img, int x, int y) {
    const PixelBox& b = img.box();
    x -= b.x;
    y -= b.y;
    if (x < 0 || y < 0 || x >= b.w || y >= b.h) return 0;
    return img.row(y)[x];
}

// Bilinear sample at picture coordinates (fx, fy) (pixel centres at +0.5), with the four taps
// held inside [x0, x1) x [y0, y1).
uint32_t sample(const Image& img, float fx, float fy, int x0, int y0, int x1, int y1) {
    fx -= 0.5f;
    fy -= 0.5f;
    float flx = std::floor(fx), fly = std::floor(fy);
    int ix = int(flx), iy = int(fly);
    uint32_t wx = uint32_t(std::lround((fx - flx) * 256)), wy = uint32_t(std::lround((fy - fly) * 256));
    int xa = std::clamp(ix, x0, x1 - 1), xb = std::clamp(ix + 1, x0, x1 - 1);
    int ya = std::clamp(iy, y0, y1 - 1), yb = std::clamp(iy + 1, y0, y1 - 1);
    uint32_t p00 = at(img, xa, ya), p10 = at(img, xb, ya), p01 = at(img, xa, yb), p11 = at(img, xb, yb);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t c00 = (p00 >> shift) & 255, c10 = (p10 >> shift) & 255;
        uint32_t c01 = (p01 >> shift) & 255, c11 = (p11 >> shift) & 255;
        uint32_t top = c00 * (256 - wx) + c10 * wx, bottom = c01 * (256 - wx) + c11 * wx;
        uint32_t v = (top * (256 - wy) + bottom * wy + 32768) >> 16;
        out |= std::min(v, 255u) << shift;
    }
    return out;
}

}  // namespace

void clear(Target& t, const Clip& area, uint8_t r, uint8_t g, uint8_t b) {
    Clip c = bounded(t, area);
    const uint32_t v = 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | b;
    for (int y = c.y; y < c.y + c.h; ++y) std::fill_n(t.pixels + size_t(y) * size_t(t.pitch) + c.x, c.w, v);
}

void fill(Target& t, const Clip& clip, float x0, float y0, float x1, float y1, Modulation m) {
    Clip c = bounded(t, clip);
    if (c.w <= 0 || m.a == 0) return;
    int px0 = firstCenter(std::min(x0, x1), c.x, c.x + c.w), px1 = firstCenter(std::max(x0, x1), c.x, c.x + c.w);
    int py0 = firstCenter(std::min(y0, y1), c.y, c.y + c.h), py1 = firstCenter(std::max(y0, y1), c.y, c.y + c.h);
    const uint32_t s = uint32_t(m.a) << 24 | mul255(m.r, m.a) << 16 | mul255(m.g, m.a) << 8 | mul255(m.b, m.a);
    for (int y = py0; y < py1; ++y) {
        uint32_t* row = t.pixels + size_t(y) * size_t(t.pitch);
        for (int x = px0; x < px1; ++x) row[x] = over(row[x], s);
    }
}

void copy(Target& t, const Clip& clip, const Image& img, float sx0, float sy0, float sx1, float sy1, float dx0,
          float dy0, float dx1, float dy1, bool flipX, bool flipY, Modulation m, bool blend) {
    Clip c = bounded(t, clip);
    if (c.w <= 0 || m.a == 0 || img.box().w <= 0) return;
    if (!(sx1 > sx0) || !(sy1 > sy0) || !(dx1 > dx0) || !(dy1 > dy0)) return;
    int px0 = firstCenter(dx0, c.x, c.x + c.w), px1 = firstCenter(dx1, c.x, c.x + c.w);
    int py0 = firstCenter(dy0, c.y, c.y + c.h), py1 = firstCenter(dy1, c.y, c.y + c.h);
    // Taps stay inside the source rectangle (its pixels that it covers at least half of).
    int tx0 = std::clamp(int(std::lround(sx0)), 0, img.width()), tx1 = std::clamp(int(std::lround(sx1)), 0, img.width());
    int ty0 = std::clamp(int(std::lround(sy0)), 0, img.height()), ty1 = std::clamp(int(std::lround(sy1)), 0, img.height());
    if (tx1 <= tx0 || ty1 <= ty0) return;
    const float kx = (sx1 - sx0) / (dx1 - dx0), ky = (sy1 - sy0) / (dy1 - dy0);
    const bool exact = std::fabs(kx - 1) < 1e-3f && std::fabs(ky - 1) < 1e-3f;
    for (int y = py0; y < py1; ++y) {
        uint32_t* row = t.pixels + size_t(y) * size_t(t.pitch);
        float fy = (float(y) + 0.5f - dy0) * ky;
        fy = flipY ? sy1 - fy : sy0 + fy;
        for (int x = px0; x < px1; ++x) {
            float fx = (float(x) + 0.5f - dx0) * kx;
            fx = flipX ? sx1 - fx : sx0 + fx;
            uint32_t s;
            if (exact) {
                int ix = std::clamp(int(std::floor(fx)), tx0, tx1 - 1), iy = std::clamp(int(std::floor(fy)), ty0, ty1 - 1);
                s = at(img, ix, iy);
            } else {
                s = sample(img, fx, fy, tx0, ty0, tx1, ty1);
            }
            s = modulate(s, m);
            row[x] = blend ? over(row[x], s) : (s | 0xFF000000u);
        }
    }
}

void triangles(Target& t, const Clip& clip, const Image* img, const Vertex* v, int vertexCount, const int* idx,
               int indexCount) {
    Clip c = bounded(t, clip);
    if (c.w <= 0) return;
    const bool textured = img && img->box().w > 0;
    if (img && !textured) return;
    for (int i = 0; i + 2 < indexCount; i += 3) {
        int i0 = idx[i], i1 = idx[i + 1], i2 = idx[i + 2];
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= vertexCount || i1 >= vertexCount || i2 >= vertexCount) continue;
        const Vertex &a = v[i0], &b = v[i1], &d = v[i2];
        float area = (b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x);
        if (!(std::fabs(area) > 1e-6f)) continue;
        Modulation m{a.r, a.g, a.b, a.a};
        if (m.a == 0) continue;
        int px0 = firstCenter(std::min({a.x, b.x, d.x}), c.x, c.x + c.w);
        int px1 = firstCenter(std::max({a.x, b.x, d.x}), c.x, c.x + c.w);
        int py0 = firstCenter(std::min({a.y, b.y, d.y}), c.y, c.y + c.h);
        int py1 = firstCenter(std::max({a.y, b.y, d.y}), c.y, c.y + c.h);
        const float inv = 1.0f / area;
        const uint32_t solid = uint32_t(m.a) << 24 | mul255(m.r, m.a) << 16 | mul255(m.g, m.a) << 8 | mul255(m.b, m.a);
        for (int y = py0; y < py1; ++y) {
            uint32_t* row = t.pixels + size_t(y) * size_t(t.pitch);
            const float cy = float(y) + 0.5f;
            for (int x = px0; x < px1; ++x) {
                const float cx = float(x) + 0.5f;
                float w0 = ((b.x - cx) * (d.y - cy) - (b.y - cy) * (d.x - cx)) * inv;
                float w1 = ((d.x - cx) * (a.y - cy) - (d.y - cy) * (a.x - cx)) * inv;
                float w2 = 1 - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                uint32_t s = solid;
                if (textured) {
                    float u = w0 * a.u + w1 * b.u + w2 * d.u, vv = w0 * a.v + w1 * b.v + w2 * d.v;
                    s = modulate(sample(*img, u * float(img->width()), vv * float(img->height()), 0, 0, img->width(),
                                        img->height()),
                                 m);
                }
                row[x] = over(row[x], s);
            }
        }
    }
}

}  // namespace engine::soft
