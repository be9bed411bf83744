// Making a picture from a raster that is consumed on the way: the same picture as from a kept one,
// and the raster's memory handed back while it is read.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/soft/SoftImage.h"

using engine::soft::Image;

namespace {

// Straight-alpha RGBA with transparent margins and every kind of alpha inside.
std::vector<uint8_t> raster(int w, int h) {
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4, 0);
    for (int y = 40; y < h - 7; ++y)
        for (int x = 3 + y % 5; x < w - 11; ++x) {
            uint8_t* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
            p[0] = uint8_t(x * 7);
            p[1] = uint8_t(y * 3);
            p[2] = uint8_t(x + y);
            p[3] = uint8_t((x * 13 + y) % 4 == 0 ? 255 : x * 5 + y);
        }
    return px;
}

}  // namespace

TEST(SoftImageTake, GivesThePictureAKeptRasterGivesAndHandsBackItsPages) {
    for (auto [w, h] : {std::pair{1, 1}, std::pair{13, 60}, std::pair{1280, 720}, std::pair{1920, 1080}}) {
        std::vector<uint8_t> kept = raster(w, h);
        std::vector<uint8_t> taken = kept;
        Image a, b;
        a.assignRGBA(kept.data(), w, h, true);
        b.takeRGBA(taken.data(), w, h);
        ASSERT_EQ(b.width(), a.width());
        ASSERT_EQ(b.height(), a.height());
        ASSERT_EQ(b.box().x, a.box().x);
        ASSERT_EQ(b.box().y, a.box().y);
        ASSERT_EQ(b.box().w, a.box().w);
        ASSERT_EQ(b.box().h, a.box().h);
        EXPECT_EQ(b.opaque(), a.opaque());
        for (int y = 0; y < a.box().h; ++y) {
            ASSERT_TRUE(std::equal(a.row(y), a.row(y) + a.box().w, b.row(y))) << w << "x" << h << " row " << y;
            EXPECT_EQ(b.spanStart(y), a.spanStart(y));
            EXPECT_EQ(b.spanEnd(y), a.spanEnd(y));
        }
#if defined(__linux__)
        // A large raster's read pages are gone: the middle of it reads as zeros now.
        if (size_t(w) * size_t(h) * 4 >= size_t(4) << 20) {
            const size_t mid = size_t(h / 2) * size_t(w) * 4 + size_t(w) * 2;
            EXPECT_NE(kept[mid + 3], 0) << "the fixture has a visible pixel there";
            EXPECT_EQ(taken[mid + 3], 0) << w << "x" << h;
        }
#endif
    }
}
