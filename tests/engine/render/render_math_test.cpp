// Letterboxing, input mapping, world projection, quad cutting, text layout and the screenshot
// schedule: the SDL-free parts the renderer and the SDL backend stand on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/backend/sdl/PointerIds.h"
#include "engine/render/QuadGeometry.h"
#include "engine/render/ScreenshotSchedule.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Viewport.h"

using namespace engine;

TEST(Letterbox, FitsTheReferenceAspectCentred) {
    struct Case {
        int w, h;
        PixelRect want;
    };
    const Case cases[] = {
        {1920, 1080, {0, 0, 1920, 1080}},    // exact
        {1280, 720, {0, 0, 1280, 720}},      // exact, smaller
        {2560, 1080, {320, 0, 1920, 1080}},  // wide: bars left and right
        {1000, 1000, {0, 219, 1000, 562}},   // square: bars top and bottom
        {3840, 2400, {0, 120, 3840, 2160}},  // high-DPI 16:10
        {0, 0, {0, 0, 0, 0}},                // minimised window
    };
    for (const Case& c : cases) EXPECT_EQ(letterbox(c.w, c.h), c.want) << c.w << "x" << c.h;
}

TEST(Letterbox, OutputPixelsMapToReferencePointsWithYUp) {
    PixelRect pic = letterbox(2560, 1080);  // pillarboxed, picture at x 320..2240
    struct Case {
        Vec2 out, want;
    };
    const Case cases[] = {
        {{320, 1080}, {0, 0}},        // picture's bottom-left is the screen origin
        {{2240, 0}, {1920, 1080}},    // top-right
        {{1280, 540}, {960, 540}},    // centre
        {{100, 540}, {0, 540}},       // over the left bar: clamped to the edge
        {{2500, -20}, {1920, 1080}},  // outside the window
    };
    for (const Case& c : cases) {
        Vec2 s = outputToScreen(c.out, pic);
        EXPECT_NEAR(s.x, c.want.x, 1e-3) << c.out.x << "," << c.out.y;
        EXPECT_NEAR(s.y, c.want.y, 1e-3) << c.out.x << "," << c.out.y;
    }
    // A half-size window maps the same point of the picture to the same screen point.
    Vec2 half = outputToScreen({480, 135}, letterbox(960, 540));
    EXPECT_NEAR(half.x, 960, 1e-3);
    EXPECT_NEAR(half.y, 810, 1e-3);
}

TEST(WorldView, ProjectsTenWorldUnitsOntoThePictureHeight) {
    WorldView v;
    v.picture = {0, 0, 1920, 1080};
    EXPECT_FLOAT_EQ(v.pixelsPerUnit(), 108);
    Vec2 c = v.worldToPixel({0, 0}), top = v.worldToPixel({0, 5}), left = v.worldToPixel({-8.8889f, -5});
    EXPECT_FLOAT_EQ(c.x, 960);
    EXPECT_FLOAT_EQ(c.y, 540);
    EXPECT_NEAR(top.y, 0, 1e-3);  // world up is pixel up
    EXPECT_NEAR(left.x, 0, 0.01);
    EXPECT_NEAR(left.y, 1080, 1e-3);
    v.center = {2, 1};  // the camera moved: the world moves the other way
    EXPECT_FLOAT_EQ(v.worldToPixel({2, 1}).x, 960);
    EXPECT_FLOAT_EQ(v.worldToPixel({2, 1}).y, 540);
}

namespace {

// Unit square quad scaled to 100 px, y up, so areas and points read as fractions.
Quad unitQuad() { return Quad{{{0, 0}, {0, 100}, {100, 100}, {100, 0}}}; }

float triArea(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}

float coveredFraction(const GeometryBuffer& g) {
    float area = 0;
    for (size_t i = 0; i + 2 < g.indices.size(); i += 3)
        area += triArea(g.vertices[size_t(g.indices[i])], g.vertices[size_t(g.indices[i + 1])],
                        g.vertices[size_t(g.indices[i + 2])]);
    return area / 10000.0f;
}

bool covers(const GeometryBuffer& g, float s, float t) {
    RenderVertex p{s * 100, t * 100, 0, 0, 0, 0, 0, 0};
    for (size_t i = 0; i + 2 < g.indices.size(); i += 3) {
        const auto &a = g.vertices[size_t(g.indices[i])], &b = g.vertices[size_t(g.indices[i + 1])],
                   &c = g.vertices[size_t(g.indices[i + 2])];
        if (std::fabs(triArea(a, b, p) + triArea(b, c, p) + triArea(c, a, p) - triArea(a, b, c)) < 1e-2f) return true;
    }
    return false;
}

}  // namespace

TEST(QuadGeometry, FullQuadMapsTheTextureOntoTheCorners) {
    GeometryBuffer g;
    ASSERT_EQ(g.appendQuad(unitQuad(), {}, UvRect{0.25f, 0.5f, 0.75f, 1.0f}, RGBA8{10, 20, 30, 40}), 6);
    ASSERT_EQ(g.vertices.size(), 4u);
    // bottom-left gets the bottom of the picture (v1), top-left its top (v0)
    EXPECT_FLOAT_EQ(g.vertices[0].u, 0.25f);
    EXPECT_FLOAT_EQ(g.vertices[0].v, 1.0f);
    EXPECT_FLOAT_EQ(g.vertices[1].v, 0.5f);
    EXPECT_FLOAT_EQ(g.vertices[2].u, 0.75f);
    EXPECT_EQ(g.vertices[3].a, 40);
    EXPECT_FLOAT_EQ(coveredFraction(g), 1.0f);
}

TEST(QuadGeometry, MirroredAndRotatedCornersCarryThePicture) {
    // Mirrored on x: left corners on the right. The picture's left edge must land there.
    Quad mirrored{{{100, 0}, {100, 100}, {0, 100}, {0, 0}}};
    GeometryBuffer g;
    g.appendQuad(mirrored, {}, UvRect{}, RGBA8{});
    EXPECT_FLOAT_EQ(g.vertices[0].x, 100);
    EXPECT_FLOAT_EQ(g.vertices[0].u, 0);
    // Rotated 90 degrees: the bottom-left corner's texture coordinate stays with that corner.
    Quad turned{{{100, 0}, {0, 0}, {0, 100}, {100, 100}}};
    g.clear();
    g.appendQuad(turned, {}, UvRect{}, RGBA8{});
    EXPECT_FLOAT_EQ(g.vertices[1].x, 0);
    EXPECT_FLOAT_EQ(g.vertices[1].y, 0);
    EXPECT_FLOAT_EQ(g.vertices[1].v, 0);
}

TEST(QuadGeometry, FillsCoverTheirShareFromTheirOrigin) {
    struct Case {
        const char* name;
        FillStyle fill;
        float area;
        Vec2 inside, outside;
    };
    const Case cases[] = {
        {"horizontal from left", {QuadFill::Horizontal, 0, true, 0.25f}, 0.25f, {0.1f, 0.5f}, {0.4f, 0.5f}},
        {"horizontal from right", {QuadFill::Horizontal, 1, true, 0.25f}, 0.25f, {0.9f, 0.5f}, {0.6f, 0.5f}},
        {"vertical from bottom", {QuadFill::Vertical, 0, true, 0.6f}, 0.6f, {0.5f, 0.5f}, {0.5f, 0.7f}},
        {"vertical from top", {QuadFill::Vertical, 1, true, 0.6f}, 0.6f, {0.5f, 0.5f}, {0.5f, 0.3f}},
        // From the bottom, clockwise on screen: bottom -> left -> top.
        {"radial cw quarter", {QuadFill::Radial360, 0, true, 0.25f}, 0.25f, {0.25f, 0.25f}, {0.75f, 0.25f}},
        {"radial ccw quarter", {QuadFill::Radial360, 0, false, 0.25f}, 0.25f, {0.75f, 0.25f}, {0.25f, 0.25f}},
        {"radial cw eighth", {QuadFill::Radial360, 0, true, 0.125f}, 0.125f, {0.3f, 0.1f}, {0.1f, 0.3f}},
        {"radial cw from top", {QuadFill::Radial360, 2, true, 0.5f}, 0.5f, {0.75f, 0.5f}, {0.25f, 0.5f}},
        {"radial most", {QuadFill::Radial360, 0, true, 0.875f}, 0.875f, {0.9f, 0.3f}, {0.6f, 0.1f}},
        {"radial 90 from bottom-left", {QuadFill::Radial90, 0, true, 0.5f}, 0.5f, {0.2f, 0.6f}, {0.6f, 0.2f}},
        {"radial 180 from bottom", {QuadFill::Radial180, 0, true, 0.5f}, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},
    };
    for (const Case& c : cases) {
        GeometryBuffer g;
        g.appendQuad(unitQuad(), {}, UvRect{}, RGBA8{}, c.fill);
        EXPECT_NEAR(coveredFraction(g), c.area, 1e-3) << c.name;
        EXPECT_TRUE(covers(g, c.inside.x, c.inside.y)) << c.name;
        EXPECT_FALSE(covers(g, c.outside.x, c.outside.y)) << c.name;
    }
}

TEST(QuadGeometry, EmptyAndFullFillsAreTheEnds) {
    for (QuadFill m :
         {QuadFill::Horizontal, QuadFill::Vertical, QuadFill::Radial90, QuadFill::Radial180, QuadFill::Radial360}) {
        GeometryBuffer g;
        EXPECT_EQ(g.appendQuad(unitQuad(), {}, UvRect{}, RGBA8{}, {m, 0, true, 0}), 0);
        g.appendQuad(unitQuad(), {}, UvRect{}, RGBA8{}, {m, 3, false, 1});
        EXPECT_NEAR(coveredFraction(g), 1.0f, 1e-4);
    }
}

TEST(QuadGeometry, RadialFillTexturesFollowThePositions) {
    GeometryBuffer g;
    g.appendQuad(unitQuad(), {}, UvRect{}, RGBA8{}, {QuadFill::Radial360, 0, true, 0.3f});
    for (const RenderVertex& v : g.vertices) {
        EXPECT_NEAR(v.u, v.x / 100, 1e-5);
        EXPECT_NEAR(v.v, 1 - v.y / 100, 1e-5);
    }
}

TEST(QuadGeometry, PreserveAspectFitsInsideByPivot) {
    UnitRect wide = preserveAspectPart(200, 100, 1.0f);
    EXPECT_FLOAT_EQ(wide.s0, 0.25f);
    EXPECT_FLOAT_EQ(wide.s1, 0.75f);
    EXPECT_FLOAT_EQ(wide.t1, 1);
    UnitRect tall = preserveAspectPart(100, 200, 2.0f, {0.5f, 0});
    EXPECT_FLOAT_EQ(tall.t0, 0);
    EXPECT_FLOAT_EQ(tall.t1, 0.25f);
    // Drawn over a part, the whole picture spans that part only.
    GeometryBuffer g;
    g.appendQuad(unitQuad(), wide, UvRect{}, RGBA8{});
    EXPECT_FLOAT_EQ(g.vertices[0].x, 25);
    EXPECT_FLOAT_EQ(g.vertices[0].u, 0);
    EXPECT_FLOAT_EQ(g.vertices[2].x, 75);
    EXPECT_FLOAT_EQ(g.vertices[2].u, 1);
}

TEST(TextLayout, WrapsWholeWordsAndKeepsRunColours) {
    auto measure = [](std::string_view s) { return int(s.size()) * 10; };
    TextLayout l;
    std::vector<TextRunView> runs{{"hello world", {}}};
    layoutText(runs, 0, measure, l);
    EXPECT_EQ(l.lineCount(), 1);
    EXPECT_EQ(l.width, 110);

    layoutText(runs, 60, measure, l);
    ASSERT_EQ(l.lineCount(), 2);
    EXPECT_EQ(l.lineWidths[0], 50);
    EXPECT_EQ(l.pieces[1].line, 1);
    EXPECT_EQ(l.pieces[1].x, 0);  // the space before a wrapped word is dropped

    // A word longer than the width keeps a line of its own instead of vanishing.
    std::vector<TextRunView> lng{{"a extraordinarily b", {}}};
    layoutText(lng, 60, measure, l);
    EXPECT_EQ(l.lineCount(), 3);

    // Explicit breaks, and a word coloured in two runs moving as a whole.
    RGBA8 red{255, 0, 0, 255};
    std::vector<TextRunView> rich{{"ab cd", {}}, {"ef gh\nij", red}};
    layoutText(rich, 45, measure, l);
    ASSERT_EQ(l.lineCount(), 4);  // "ab" / "cdef" / "gh" / "ij"
    EXPECT_EQ(l.pieces[1].line, 1);
    EXPECT_EQ(l.pieces[2].run, 1);
    EXPECT_EQ(l.pieces[2].line, 1);
    EXPECT_EQ(l.pieces[2].x, 20);
    EXPECT_EQ(l.pieces.back().line, 3);
    EXPECT_EQ(alignLine(l, 0, 0.5f), 10);  // "ab" centred in a 40 wide block
}

TEST(TextLayout, SizeLadderRoundsUpByLittle) {
    int prev = 0;
    for (float px = 1; px < 3000; px *= 1.03f) {
        int b = sizeBucket(px);
        EXPECT_GE(float(b), px - 1e-3f);
        EXPECT_LE(float(b), std::max(px * 1.1f, std::ceil(px)) + 1);
        EXPECT_EQ(sizeBucket(float(b)), b) << "a step is its own bucket";
        EXPECT_GE(b, prev);
        prev = b;
    }
    EXPECT_EQ(sizeBucket(100.0f), sizeBucket(104.0f));  // a small zoom keeps the picture
}

TEST(TextLayout, AlignedPartPlacesTheBlock) {
    UnitRect centre = alignedPart(200, 100, 100, 50, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(centre.s0, 0.25f);
    EXPECT_FLOAT_EQ(centre.t1, 0.75f);
    UnitRect upperRight = alignedPart(200, 100, 100, 50, 1, 1);
    EXPECT_FLOAT_EQ(upperRight.s1, 1);
    EXPECT_FLOAT_EQ(upperRight.t0, 0.5f);
}

TEST(ScreenshotSchedule, FirstFrameThenEveryInterval) {
    struct Case {
        double every;
        std::vector<int> frames;
    };
    const Case cases[] = {{1.0, {1, 61}}, {0.5, {1, 31, 61, 91}}, {0.25, {1, 16, 31, 46, 61, 76, 91, 106}}};
    for (const Case& c : cases) {
        ScreenshotSchedule s(c.every);
        std::vector<int> got;
        double t = 0;
        for (int f = 1; f <= 120; ++f) {
            t += 1.0 / 60.0;
            if (s.due(t)) got.push_back(f);
        }
        EXPECT_EQ(got, c.frames) << c.every;
    }
    EXPECT_EQ(ScreenshotSchedule::fileName(123), "frame_000123.png");
    // A stall longer than the interval gives one picture, not a burst.
    ScreenshotSchedule s(0.5);
    EXPECT_TRUE(s.due(0.0));
    EXPECT_TRUE(s.due(3.0));
    EXPECT_FALSE(s.due(3.1));
}

TEST(PointerIds, FirstFingerIsZeroAndIdsAreReused) {
    PointerIds ids;
    EXPECT_EQ(ids.press(700), 0);
    EXPECT_EQ(ids.press(701), 1);
    EXPECT_EQ(ids.press(700), 0) << "a repeated down keeps its id";
    EXPECT_EQ(ids.release(700), 0);
    EXPECT_EQ(ids.find(701), 1);
    EXPECT_EQ(ids.press(702), 0) << "the lowest free id goes to the next finger";
    EXPECT_EQ(ids.release(999), -1);
    for (int f = 0; f < 8; ++f) EXPECT_GE(ids.press(800 + f), 2);
    EXPECT_EQ(ids.press(900), -1) << "an eleventh finger is ignored";
}
