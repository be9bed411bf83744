// Cutting a picture's triangles to a clip rectangle and splitting large ones: every triangle ends
// inside the rectangle or under the size limit, and the covered area is kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/QuadGeometry.h"

using namespace engine;

namespace {

// Sums half the absolute cross product of each index triple. Taking it absolute makes winding
// irrelevant, and overlapping triangles count twice, so the sum moves when a piece is lost and
// also when one is doubled.
double area(const GeometryBuffer& g) {
    double sum = 0;
    for (size_t i = 0; i + 2 < g.indices.size(); i += 3) {
        const RenderVertex &a = g.vertices[size_t(g.indices[i])], &b = g.vertices[size_t(g.indices[i + 1])],
                           &c = g.vertices[size_t(g.indices[i + 2])];
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return sum;
}

// The corners run from (x0, y1) round to (x1, y1). With the default texture rectangle u goes from
// 0 at x0 to 1 at x1, which the clipping test relies on.
GeometryBuffer square(float x0, float y0, float x1, float y1) {
    GeometryBuffer g;
    Quad q{{{x0, y1}, {x0, y0}, {x1, y0}, {x1, y1}}};
    g.appendQuad(q, UnitRect{}, UvRect{}, RGBA8{});
    return g;
}

}  // namespace

TEST(GeometrySplit, ClippingKeepsOnlyWhatLiesInsideWithItsTextureCoordinates) {
    GeometryBuffer g = square(-100, -100, 300, 300);  // 400 x 400, half of it left of x = 100
    g.clipTo(0, 100, 0, 1000, 1000);
    EXPECT_NEAR(area(g), 200.0 * 300.0, 1e-2);
    for (int i : g.indices) {
        const RenderVertex& v = g.vertices[size_t(i)];
        EXPECT_GE(v.x, 100 - 1e-3f);
        EXPECT_GE(v.y, 0 - 1e-3f);
        // A vertex made by the cut at x = 100 must get u = (100 + 100) / 400 = 0.5; keeping the
        // old corner's 0 would shift the picture.
        EXPECT_NEAR(v.u, (v.x + 100) / 400, 1e-4f) << "u follows x across the cut";
    }
    GeometryBuffer inside = square(10, 10, 20, 20);
    inside.clipTo(0, 0, 0, 100, 100);
    EXPECT_EQ(inside.indices.size(), 6u) << "nothing to cut: left as it was";
}

TEST(GeometrySplit, LargeTrianglesAreSplitUnderTheLimitKeepingTheirArea) {
    GeometryBuffer g = square(0, 0, 1000, 800);
    g.subdivide(0, 150);
    EXPECT_NEAR(area(g), 1000.0 * 800.0, 1.0);
    for (size_t i = 0; i + 2 < g.indices.size(); i += 3) {
        float x0 = 1e9f, x1 = -1e9f;
        for (int k = 0; k < 3; ++k) {
            x0 = std::min(x0, g.vertices[size_t(g.indices[i + size_t(k)])].x);
            x1 = std::max(x1, g.vertices[size_t(g.indices[i + size_t(k)])].x);
        }
        // The width of each triangle's bounding box is what is held to the limit here; its height
        // is not measured.
        EXPECT_LE(x1 - x0, 150.0f);
    }
}
