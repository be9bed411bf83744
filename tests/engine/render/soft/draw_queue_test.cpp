// The draw queue: a frame drawn in bands (by one thread or shared with the helper) has exactly the
// pixels of the same operations drawn straight onto the target, wherever the bands meet.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/soft/DrawQueue.h"

using namespace engine::soft;

namespace {

constexpr int kW = 203, kH = 157;

// Soft edges, gradients and holes, so every filter tap and blend shows.
Image pattern(int w, int h, bool opaque) {
    std::vector<uint32_t> px(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int edge = std::min({x, y, w - 1 - x, h - 1 - y});
            const uint32_t a = opaque ? 255u : edge < 3 ? uint32_t(60 * edge) : (x * 5 + y * 3) % 17 == 0 ? 0u : 255u;
            px[size_t(y) * size_t(w) + size_t(x)] =
                a << 24 | uint32_t(x * 255 / w) << 16 | uint32_t(y * 255 / h) << 8 | uint32_t((x * y) & 255);
        }
    Image img;
    img.assign(px.data(), w, h, w, !opaque);
    return img;
}

struct Pictures {
    Image opaque = pattern(64, 48, true);
    Image sprite = pattern(41, 37, false);
};

Vertex corner(float x, float y, float u, float v, Modulation m = {}) { return {x, y, m.r, m.g, m.b, m.a, u, v}; }

// A frame's operations, given to `clear`, `fill`, `copy` and `triangles` of either the canvas or
// a queue (the same calls both ways).
template <class Sink>
void frame(Sink& s, const Pictures& p) {
    const Clip all{0, 0, kW, kH};
    s.clear({150, 0, 53, 60}, 20, 30, 40);                                       // not all: a row drawn twice must show
    s.copy(all, p.opaque, 0, 0, 64, 48, 0, 0, 64, 48, false, false, {}, false);  // straight
    s.copy(all, p.opaque, 0, 0, 64, 48, 10.3f, 20.6f, 190.7f, 150.2f, false, false, {}, false);  // scaled up
    s.fill({5, 7, 150, 120}, 3.5f, 9.2f, 180.1f, 99.9f, {200, 80, 40, 130});                     // blended, clipped
    s.copy(all, p.sprite, 0, 0, 41, 37, 60, 30, 101, 67, true, false, {255, 255, 255, 255}, true);
    s.copy(all, p.sprite, 2, 3, 39, 35, 120, 5, 201, 140, false, true, {180, 220, 255, 160}, true);  // faded
    s.copy({30, 40, 90, 80}, p.sprite, 0, 0, 41, 37, 20, 50, 36, 63, false, false, {}, true);        // shrunk
    s.fill(all, 0, 140, 203, 157, {250, 240, 10, 255});
    // A turned picture (two triangles) and a solid triangle across the middle rows.
    const float c = std::cos(0.4f), n = std::sin(0.4f);
    const float cx = 100, cy = 80, hw = 55, hh = 40;
    auto at = [&](float sx, float sy) { return std::pair{cx + sx * c - sy * n, cy + sx * n + sy * c}; };
    const auto [ax, ay] = at(-hw, -hh);
    const auto [bx, by] = at(hw, -hh);
    const auto [qx, qy] = at(hw, hh);
    const auto [dx, dy] = at(-hw, hh);
    const Vertex quad[4] = {corner(ax, ay, 0, 0, {255, 255, 255, 220}), corner(bx, by, 1, 0, {255, 255, 255, 220}),
                            corner(qx, qy, 1, 1, {255, 255, 255, 220}), corner(dx, dy, 0, 1, {255, 255, 255, 220})};
    const int two[6] = {0, 1, 2, 0, 2, 3};
    s.triangles({8, 0, 190, kH}, &p.sprite, quad, 4, two, 6);
    const Vertex solid[3] = {corner(10, 150, 0, 0, {90, 200, 120, 180}), corner(60, 12.5f, 0, 0),
                             corner(140.7f, 133, 0, 0)};
    const int one[3] = {0, 1, 2};
    s.triangles(all, nullptr, solid, 3, one, 3);
}

// The canvas's own functions, called at once.
struct Direct {
    Target t;
    void clear(const Clip& a, uint8_t r, uint8_t g, uint8_t b) { engine::soft::clear(t, a, r, g, b); }
    void fill(const Clip& c, float x0, float y0, float x1, float y1, Modulation m) {
        engine::soft::fill(t, c, x0, y0, x1, y1, m);
    }
    void copy(const Clip& c, const Image& i, float a, float b, float cc, float d, float e, float f, float g, float h,
              bool fx, bool fy, Modulation m, bool blend) {
        engine::soft::copy(t, c, i, a, b, cc, d, e, f, g, h, fx, fy, m, blend);
    }
    void triangles(const Clip& c, const Image* i, const Vertex* v, int nv, const int* idx, int ni) {
        engine::soft::triangles(t, c, i, v, nv, idx, ni);
    }
};

struct Canvas {
    std::vector<uint32_t> px = [] {
        std::vector<uint32_t> v(size_t(kW) * kH);
        for (size_t i = 0; i < v.size(); ++i) v[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
        return v;
    }();
    Target target() { return {px.data(), kW, kH, kW}; }
};

Canvas reference(const Pictures& p) {
    Canvas c;
    Direct d{c.target()};
    frame(d, p);
    return c;
}

int firstDifferentRow(const Canvas& a, const Canvas& b) {
    for (size_t i = 0; i < a.px.size(); ++i)
        if (a.px[i] != b.px[i]) return int(i / kW);
    return -1;
}

}  // namespace

TEST(DrawQueue, BandsMeetingAnywhereDrawThePixelsOfOnePass) {
    const Pictures p;
    const Canvas want = reference(p);
    DrawQueue q;
    frame(q, p);
    // Cuts at the edges, inside the scaled and turned pictures, and on rows of odd parity.
    for (int cut : {0, 1, 2, 21, 37, 64, 79, 80, 81, 113, 139, 140, 156, 157}) {
        Canvas got;
        Target t = got.target();
        q.runRows(t, 0, cut);
        q.runRows(t, cut, kH);
        EXPECT_EQ(firstDifferentRow(want, got), -1) << "bands cut at row " << cut;
    }
}

TEST(DrawQueue, SharedOrNotAFrameComesOutTheSameAndTheQueueEmpties) {
    const Pictures p;
    const Canvas want = reference(p);
    struct Case {
        double budget;
        bool shared;
    };
    for (const Case& c : {Case{0, true}, Case{INFINITY, false}}) {
        DrawQueue q;
        q.setBudget(c.budget);
        // Many frames, so the helper waits and wakes again and again.
        for (int f = 0; f < 40; ++f) {
            Canvas got;
            Target t = got.target();
            frame(q, p);
            const DrawQueue::Cost cost = q.run(t);
            EXPECT_EQ(cost.shared, c.shared) << "budget " << c.budget;
            EXPECT_TRUE(q.empty());
            ASSERT_EQ(firstDifferentRow(want, got), -1) << "frame " << f << ", budget " << c.budget;
        }
    }
}

TEST(DrawQueue, TheSplitFollowsTheWork) {
    const Pictures p;
    DrawQueue q;
    EXPECT_GE(q.splitRow(kH, 0.5), 0);  // nothing recorded: any row in range
    // A turned picture over the top quarter weighs far more than the fill over the rest.
    const Vertex quad[4] = {corner(0, 0, 0, 0), corner(kW, 3, 1, 0), corner(kW, 40, 1, 1), corner(0, 37, 0, 1)};
    const int two[6] = {0, 1, 2, 0, 2, 3};
    q.triangles({0, 0, kW, kH}, &p.sprite, quad, 4, two, 6);
    q.fill({0, 0, kW, kH}, 0, 40, kW, kH, {10, 20, 30, 255});
    const int half = q.splitRow(kH, 0.5), quarter = q.splitRow(kH, 0.25);
    EXPECT_LT(half, 40);
    EXPECT_LT(quarter, half);
    EXPECT_GE(quarter, 1);
    EXPECT_EQ(q.splitRow(kH, 1.0), kH - 1);  // every band has a row
    EXPECT_GT(q.work(), 0);
    q.reset();
    EXPECT_TRUE(q.empty());
    EXPECT_EQ(q.work(), 0);
}
