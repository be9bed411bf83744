// The opaque core of a picture. See OpaqueCore.h.
#include "engine/render/soft/OpaqueCore.h"

#include <algorithm>

namespace engine::soft {

namespace {

// The run of opaque pixels of box row `y` through column `x` (box coordinates): [left, right).
void opaqueRun(const Image& img, int y, int x, int& left, int& right) {
    const uint32_t* r = img.row(y);
    left = right = x;
    if ((r[x] >> 24) != 255) return;
    while (left > 0 && (r[left - 1] >> 24) == 255) --left;
    right = x + 1;
    while (right < img.box().w && (r[right] >> 24) == 255) ++right;
}

}  // namespace

PixelBox opaqueCore(const Image& img) {
    const PixelBox& b = img.box();
    if (b.w <= 0 || b.h <= 0) return {};
    if (img.opaque()) return b;
    // Grow a band of rows up and down from the middle row, keeping the columns every row of it
    // is opaque in, and keep the largest band seen.
    const int cx = b.w / 2, cy = b.h / 2;
    int left, right;
    opaqueRun(img, cy, cx, left, right);
    if (right - left < 2) return {};
    int top = cy, bottom = cy + 1;
    int64_t bestArea = int64_t(right - left);
    PixelBox best{left, cy, right - left, 1};
    bool up = true, down = true;
    while (up || down) {
        for (int dir = 0; dir < 2; ++dir) {
            bool& open = dir == 0 ? up : down;
            if (!open) continue;
            const int y = dir == 0 ? top - 1 : bottom;
            if (y < 0 || y >= b.h) {
                open = false;
                continue;
            }
            int l, r;
            opaqueRun(img, y, cx, l, r);
            const int nl = std::max(left, l), nr = std::min(right, r);
            // Stop growing once the band would lose over half its width.
            if (nr - nl < (right - left + 1) / 2 || nr <= nl) {
                open = false;
                continue;
            }
            left = nl;
            right = nr;
            (dir == 0 ? top : bottom) = dir == 0 ? y : y + 1;
            const int64_t area = int64_t(right - left) * (bottom - top);
            if (area > bestArea) {
                bestArea = area;
                best = {left, top, right - left, bottom - top};
            }
        }
    }
    return {best.x + b.x, best.y + b.y, best.w, best.h};
}

}  // namespace engine::soft
