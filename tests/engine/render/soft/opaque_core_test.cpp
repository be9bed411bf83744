/*
 * Checks the box that engine::soft::opaqueCore finds in a picture: every pixel in it must be
 * opaque, and it must cover a given share of the whole. Each case describes its picture by a
 * function of x and y; picture() paints that into a trimmed Image, and allOpaque tests the box
 * against the same function. The box is therefore judged in the coordinates of the whole picture,
 * margins included.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/soft/OpaqueCore.h"

using engine::soft::Image;
using engine::soft::PixelBox;

namespace {

// A picture whose pixel (x, y) is opaque when `opaque` says so and transparent otherwise.
Image picture(int w, int h, const std::function<bool(int, int)>& opaque) {
    std::vector<uint32_t> px(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[size_t(y) * size_t(w) + size_t(x)] = opaque(x, y) ? 0xFF336699u : 0;
    Image img;
    img.assign(px.data(), w, h, w, true);
    return img;
}

bool allOpaque(const std::function<bool(int, int)>& opaque, const PixelBox& b) {
    for (int y = b.y; y < b.y + b.h; ++y)
        for (int x = b.x; x < b.x + b.w; ++x)
            if (!opaque(x, y)) return false;
    return true;
}

}  // namespace

TEST(OpaqueCore, IsAnOpaqueRectangleCoveringMostOfAPanel) {
    struct Case {
        const char* what;
        int w, h;
        std::function<bool(int, int)> opaque;
        double minShare;  // of the whole picture; 0: the core must be empty
    };
    auto rounded = [](int w, int h, int r, int margin) {
        return [=](int x, int y) {
            if (x < margin || y < margin || x >= w - margin || y >= h - margin) return false;
            // The nearest point of the rectangle spanned by the corner centres. With w 300, r 24
            // and margin 6, cx is held to 30..269, so (6, 100) lies 24 away and is opaque, while
            // (6, 6) is 24 off both ways and is not.
            int cx = std::clamp(x, margin + r, w - margin - r - 1), cy = std::clamp(y, margin + r, h - margin - r - 1);
            return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
        };
    };
    const Case cases[] = {
        {"opaque throughout", 40, 30, [](int, int) { return true; }, 1.0},
        {"a rounded panel with a transparent margin (trimmed)", 300, 200, rounded(300, 200, 24, 6), 0.75},
        {"a ring: nothing opaque through the middle", 100, 100,
         [](int x, int y) {
             int d = (x - 50) * (x - 50) + (y - 50) * (y - 50);
             return d < 45 * 45 && d > 30 * 30;
         },
         0},
        {"wholly transparent", 20, 20, [](int, int) { return false; }, 0},
    };
    for (const Case& c : cases) {
        Image img = picture(c.w, c.h, c.opaque);
        PixelBox core = engine::soft::opaqueCore(img);
        // allOpaque accepts an empty box without looking at a pixel, so these cases test the size
        // instead.
        if (c.minShare == 0) {
            EXPECT_TRUE(core.w <= 0 || core.h <= 0) << c.what;
            continue;
        }
        EXPECT_TRUE(allOpaque(c.opaque, core)) << c.what << ": every pixel inside is opaque";
        EXPECT_GE(double(core.w) * core.h, c.minShare * c.w * c.h) << c.what;
    }
}
