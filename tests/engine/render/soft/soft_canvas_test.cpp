// The software canvas against a slow floating-point model of what each operation should draw:
// every written channel within 2 of the model, nothing outside the clip touched, and no input
// (off the target, huge, not a number, bad indices) reading or writing out of bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/render/soft/SoftCanvas.h"

using namespace engine::soft;

namespace {

// ---------------------------------------------------------------------------------------------
// Pictures and targets

// A picture as the caller has it: straight alpha, untrimmed.
struct Picture {
    // Rows are stored one after another with no padding, so the width is also the pitch. at() does
    // no range check: callers clamp their coordinates first, as the bilinear taps do, or loop
    // inside the picture.
    int w = 0, h = 0;
    std::vector<uint32_t> argb;
    uint32_t at(int x, int y) const { return argb[size_t(y) * size_t(w) + size_t(x)]; }
};

// The channels are not masked here. A value above 255 would spill into the channel above it, so
// the pattern functions reduce theirs with & 255 or by dividing before they call this.
uint32_t pack(int a, int r, int g, int b) {
    return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

// A sprite: transparent margins of different widths, soft alpha edges, gradients, an opaque core
// and a few hard single-pixel details.
Picture sprite(int w, int h) {
    // The four margins (5, 3, 7 and 4) all differ, so a trimmed box put back at the wrong side or
    // mirrored about the wrong centre moves the drawing. For the usual 41x29 picture the visible
    // part is columns 5 to 33 and rows 3 to 24, a box of 29x22.
    Picture p{w, h, std::vector<uint32_t>(size_t(w) * size_t(h), 0)};
    const int left = 5, top = 3, right = w - 7, bottom = h - 4;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const int edge = std::min({x - left, y - top, right - 1 - x, bottom - 1 - y});
            // Alpha climbs from the rim inwards as 40, 90, 140, 190 and then 255, so blending with
            // partial alpha is exercised on each side.
            int a = edge >= 4 ? 255 : 40 + edge * 50;
            // These specks break the soft rim with full alpha, putting opaque pixels right beside
            // faint ones within a row.
            if ((x * 7 + y * 3) % 23 == 0) a = 255;
            // This comes last so that holes win over specks. In a 41x29 picture row 14 loses
            // columns 5, 10, 15 and so on, which gives a row whose span contains transparent
            // pixels.
            if (y == h / 2 && x % 5 == 0) a = 0;  // holes inside a row
            const int r = (x * 255) / w, g = (y * 255) / h, b = 255 - ((x + y) * 255) / (w + h);
            p.argb[size_t(y) * size_t(w) + size_t(x)] = pack(a, r, g, b);
        }
    return p;
}

// Red, green and blue vary differently along x and y, so a copy shifted by a pixel, mirrored or
// with swapped channels gives values well away from the expected ones.
Picture opaquePicture(int w, int h) {
    Picture p{w, h, std::vector<uint32_t>(size_t(w) * size_t(h))};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.argb[size_t(y) * size_t(w) + size_t(x)] = pack(255, (x * 37 + y) & 255, (y * 29) & 255, (x * y) & 255);
    return p;
}

// The colour under the zero alpha is white rather than black: if a copy used the colour without
// multiplying it by alpha, the result would turn bright instead of staying unchanged.
Picture clearPicture(int w, int h) { return {w, h, std::vector<uint32_t>(size_t(w) * size_t(h), 0x00FFFFFFu)}; }

Image imageOf(const Picture& p, bool trim) {
    Image img;
    img.assign(p.argb.data(), p.w, p.h, p.w, trim);
    return img;
}

// The target returned here points into px, so the canvas has to outlive it and px must not be
// resized or reassigned while it is in use. The tests copy the background first and take the
// target from the copy, which leaves the original for comparison.
struct Canvas {
    int w, h;
    std::vector<uint32_t> px;
    Target target() { return {px.data(), w, h, w}; }
    uint32_t at(int x, int y) const { return px[size_t(y) * size_t(w) + size_t(x)]; }
};

// An opaque background with some structure, so wrong offsets show.
Canvas background(int w = 97, int h = 71, uint32_t alpha = 255) {
    // The alpha is a parameter because some tests start from a target whose top byte is zero, to
    // see which pixels a drawing marks as opaque. pack gets 0 for alpha so that the two do not
    // mix.
    Canvas c{w, h, std::vector<uint32_t>(size_t(w) * size_t(h))};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            c.px[size_t(y) * size_t(w) + size_t(x)] =
                alpha << 24 | pack(0, (x * 5) & 255, (y * 11 + 40) & 255, ((x ^ y) * 3) & 255);
    return c;
}

// ---------------------------------------------------------------------------------------------
// The model: floats, straight from the caller's picture, one pixel at a time.

struct Color {
    // Keeping the channels as unrounded doubles means the model rounds nothing along the way, so
    // the tolerance in matches is left for the canvas's own integer steps.
    double a = 0, r = 0, g = 0, b = 0;  // premultiplied, 0..255
};

// For example 0x80FF8040 has alpha 128 and becomes red 128, green 128 * 128 / 255 = 64.25 and blue
// 64 * 128 / 255 = 32.13.
Color premultiplied(uint32_t argb) {
    const double a = double(argb >> 24);
    return {a, double((argb >> 16) & 255) * a / 255, double((argb >> 8) & 255) * a / 255, double(argb & 255) * a / 255};
}

// Mixing is done on premultiplied colours, so a transparent neighbour adds no colour of its own.
// Mixing straight colours would let the hidden colour of margin pixels leak into a sprite's edge.
Color lerp(const Color& p, const Color& q, double t) {
    return {p.a + (q.a - p.a) * t, p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t};
}

// Bilinear at picture coordinates (pixel centres at +0.5), taps held inside [x0, x1) x [y0, y1).
Color bilinear(const Picture& p, double fx, double fy, int x0, int y0, int x1, int y1) {
    // Moving by half a pixel puts whole numbers on pixel centres: 10.5 becomes 10.0 and takes
    // pixel 10 with nothing from pixel 11, while 11.0 becomes 10.5 and takes half of each.
    fx -= 0.5;
    fy -= 0.5;
    // floor, unlike a plain cast, rounds down below zero too: -0.3 gives index -1 and weight 0.7
    // towards pixel 0. A cast would give index 0 and a negative weight. The clamp in tap then
    // brings -1 back to the first allowed pixel, so the edge repeats.
    const double flx = std::floor(fx), fly = std::floor(fy);
    const int ix = int(flx), iy = int(fly);
    auto tap = [&](int x, int y) { return premultiplied(p.at(std::clamp(x, x0, x1 - 1), std::clamp(y, y0, y1 - 1))); };
    const Color top = lerp(tap(ix, iy), tap(ix + 1, iy), fx - flx);
    const Color bottom = lerp(tap(ix, iy + 1), tap(ix + 1, iy + 1), fx - flx);
    return lerp(top, bottom, fy - fly);
}

// Because the colour is already premultiplied, the modulation's alpha has to scale red, green and
// blue as well as alpha. An alpha of 128 halves everything, whereas a red of 128 halves red alone.
Color modulated(Color s, const Modulation& m) {
    const double ka = m.a / 255.0;
    return {s.a * ka, s.r * m.r / 255.0 * ka, s.g * m.g / 255.0 * ka, s.b * m.b / 255.0 * ka};
}

// What a pixel becomes: `s` over it, or `s` in its place.
std::array<double, 3> drawn(uint32_t d, const Color& s, bool blend) {
    // The target's own alpha is not read: the background counts as opaque. Without blending k is
    // 0, so a translucent source is written as its premultiplied colour, as though over black.
    // With source alpha 64 the background keeps 1 - 64/255, about 0.75 of itself.
    const double k = blend ? 1 - s.a / 255 : 0;
    return {s.r + double((d >> 16) & 255) * k, s.g + double((d >> 8) & 255) * k, s.b + double(d & 255) * k};
}

struct Expected {
    // Per pixel: whether the operation covers it and, if so, the colour it should get.
    std::vector<char> covered;
    // An entry means something only where covered is set; elsewhere it stays at zero and matches
    // compares the pixel with the earlier canvas instead.
    std::vector<std::array<double, 3>> rgb;
};

// Cuts the clip to the canvas and returns an all-zero rectangle when nothing is left, so the loops
// of the models simply do not run. A clip of {-5, 3, 50, 10} on the 97x71 canvas becomes {0, 3,
// 45, 10}: the part left of the canvas shortens the width rather than shifting it.
Clip inside(const Canvas& c, const Clip& clip) {
    const int x0 = std::max(0, clip.x), y0 = std::max(0, clip.y);
    const int x1 = std::min(c.w, clip.x + clip.w), y1 = std::min(c.h, clip.y + clip.h);
    if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

// The first four values are the source rectangle in picture pixels and the next four the
// destination on the canvas. They are doubles for the model's sake, and each test converts them to
// float when calling the canvas.
struct CopyArgs {
    double sx0, sy0, sx1, sy1, dx0, dy0, dx1, dy1;
    bool flipX = false, flipY = false;
    Modulation mod{};
    bool blend = true;
};

Expected modelCopy(const Canvas& c, const Clip& clip, const Picture& p, const CopyArgs& given) {
    // The canvas is given floats: model exactly those.
    CopyArgs a = given;
    // A value such as 10.3 has no exact float, so a scale or edge computed from the double could
    // fall on the other side of a pixel centre from the one the canvas sees.
    for (double* v : {&a.sx0, &a.sy0, &a.sx1, &a.sy1, &a.dx0, &a.dy0, &a.dx1, &a.dy1}) *v = double(float(*v));
    Expected e{std::vector<char>(c.px.size(), 0), std::vector<std::array<double, 3>>(c.px.size())};
    const Clip b = inside(c, clip);
    // Source pixels per destination pixel, so a picture drawn at twice its size gives 0.5. The
    // destination must have a non-zero width and height, which holds for the cases given to this
    // model.
    const double kx = (a.sx1 - a.sx0) / (a.dx1 - a.dx0), ky = (a.sy1 - a.sy0) / (a.dy1 - a.dy0);
    // Scales this near to one are sampled without filtering. The case onto 41.02 by 29.01 pixels
    // has kx = 41 / 41.02, about 0.9995, so it still counts as 1:1 and takes whole pixels.
    const bool exact = std::fabs(kx - 1) < 1e-3 && std::fabs(ky - 1) < 1e-3;
    // The source edges are rounded to whole pixels to bound the taps. A source from 6.5 to 30.5
    // gives 7 to 31, since lround takes halves away from zero, and one from -10 to 50 on a picture
    // 41 wide is clamped to 0 and 41. Pixels outside these bounds must not show, even through the
    // filter.
    const int tx0 = std::clamp(int(std::lround(a.sx0)), 0, p.w), tx1 = std::clamp(int(std::lround(a.sx1)), 0, p.w);
    const int ty0 = std::clamp(int(std::lround(a.sy0)), 0, p.h), ty1 = std::clamp(int(std::lround(a.sy1)), 0, p.h);
    if (tx1 <= tx0 || ty1 <= ty0) return e;  // the source covers no pixel's greater part
    if (a.mod.a == 0) return e;              // wholly transparent, blended or not
    for (int y = b.y; y < b.y + b.h; ++y)
        for (int x = b.x; x < b.x + b.w; ++x) {
            const double cx = x + 0.5, cy = y + 0.5;
            // A destination pixel is covered when its centre lies in the half-open rectangle, so
            // two rectangles sharing an edge share no pixel. From 10.3 to 51.3 the centres 10.5 to
            // 50.5 qualify, which is 41 pixels for a picture 41 wide.
            if (!(cx >= a.dx0 && cx < a.dx1 && cy >= a.dy0 && cy < a.dy1)) continue;
            // Mirroring walks back from the far source edge. With source 0 to 41 and dx0 = 10,
            // pixel 10 has its centre half a pixel in and reads u = 40.5, the last column;
            // starting at 41 without the half pixel would read past the end.
            const double u = a.flipX ? a.sx1 - (cx - a.dx0) * kx : a.sx0 + (cx - a.dx0) * kx;
            const double v = a.flipY ? a.sy1 - (cy - a.dy0) * ky : a.sy0 + (cy - a.dy0) * ky;
            // At 1:1 the pixel containing the point is taken whole, so a destination at a
            // fractional position shifts by whole pixels and does not blur.
            Color s = exact ? premultiplied(p.at(std::clamp(int(std::floor(u)), tx0, tx1 - 1),
                                                 std::clamp(int(std::floor(v)), ty0, ty1 - 1)))
                            : bilinear(p, u, v, tx0, ty0, tx1, ty1);
            s = modulated(s, a.mod);
            const size_t i = size_t(y) * size_t(c.w) + size_t(x);
            e.covered[i] = 1;
            e.rgb[i] = drawn(c.px[i], s, a.blend);
        }
    return e;
}

// Inside test of one triangle by edge functions, exact for the small binary fractions used
// here. A pixel centre on an edge belongs to the triangle only on a left edge (the triangle lies
// to its right) or a top edge (horizontal, the triangle below), so neighbours share no pixel.
bool covers(const Vertex& a, const Vertex& b, const Vertex& c, double px, double py) {
    // Works on pointers so the corners can be reordered without copying them. The triangle must
    // have some area: for a flat one the edge values can all be zero and the answer means nothing,
    // which is why modelTriangles drops those before it asks.
    const Vertex* v[3] = {&a, &b, &c};
    const double area = (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
    // Swapping two corners of a negative triangle leaves one winding, clockwise on a screen with y
    // down, so that inside means e >= 0 for each edge whichever way the caller listed them.
    if (area < 0) std::swap(v[1], v[2]);
    for (int i = 0; i < 3; ++i) {
        const Vertex& p = *v[i];
        const Vertex& q = *v[(i + 1) % 3];
        const double e = (double(q.x) - p.x) * (py - p.y) - (double(q.y) - p.y) * (px - p.x);
        if (e < 0) return false;
        if (e == 0) {
            // With that winding, an edge going up the screen has the interior on its right, and a
            // horizontal edge going right has it below. For (0,0), (10,0), (0,10) the first edge
            // is the top one and the last, from (0,10) back to (0,0), is the left one; the slanted
            // edge owns no centres lying on it.
            const bool left = q.y < p.y, top = q.y == p.y && q.x > p.x;
            if (!left && !top) return false;
        }
    }
    return true;
}

// Draws into the canvas it is given as well as into e, because overlapping triangles must blend in
// order. Callers therefore pass a separate copy of the background and keep the untouched one for
// matches. Where triangles overlap, e ends up holding the colour after the last of them.
void modelTriangles(Canvas& c, Expected& e, const Clip& clip, const Picture* p, const std::vector<Vertex>& vs,
                    const std::vector<int>& idx) {
    const Clip b = inside(c, clip);
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        const Vertex &v0 = vs[size_t(idx[t])], &v1 = vs[size_t(idx[t + 1])], &v2 = vs[size_t(idx[t + 2])];
        const double area =
            (double(v1.x) - v0.x) * (double(v2.y) - v0.y) - (double(v1.y) - v0.y) * (double(v2.x) - v0.x);
        // Lines and points cover no pixel, and going on would divide by an area of zero in the
        // weights below.
        if (std::fabs(area) <= 1e-6) continue;
        // The whole triangle takes its colour from the corner its first index names; the colours
        // of the other two are ignored. Changing the order of the indices can therefore change the
        // expected colour.
        const Modulation m{v0.r, v0.g, v0.b, v0.a};
        for (int y = b.y; y < b.y + b.h; ++y)
            for (int x = b.x; x < b.x + b.w; ++x) {
                const double px = x + 0.5, py = y + 0.5;
                if (!covers(v0, v1, v2, px, py)) continue;
                Color s{255, 255, 255, 255};
                if (p) {
                    // Each weight is the signed area of the triangle formed by the pixel centre
                    // and the two other corners, over the whole signed area. Both change sign
                    // together with the winding, so the weights come out positive inside either
                    // way, and w2 follows from their sum being 1.
                    const double w0 =
                        ((double(v1.x) - px) * (double(v2.y) - py) - (double(v1.y) - py) * (double(v2.x) - px)) / area;
                    const double w1 =
                        ((double(v2.x) - px) * (double(v0.y) - py) - (double(v2.y) - py) * (double(v0.x) - px)) / area;
                    const double w2 = 1 - w0 - w1;
                    const double u = w0 * v0.u + w1 * v1.u + w2 * v2.u, v = w0 * v0.v + w1 * v1.v + w2 * v2.v;
                    // Texture coordinates run from 0 to 1 across the picture, so they are scaled
                    // to pixels here. The taps are held to the whole picture, not to its visible
                    // box: coordinates past an edge repeat the edge pixel.
                    s = bilinear(*p, u * p->w, v * p->h, 0, 0, p->w, p->h);
                }
                s = modulated(s, m);
                const size_t i = size_t(y) * size_t(c.w) + size_t(x);
                e.covered[i] = 1;
                e.rgb[i] = drawn(c.px[i], s, true);
                // Later triangles blend over what earlier ones drew: continue from the model.
                c.px[i] = 0xFF000000u | uint32_t(std::lround(std::clamp(e.rgb[i][0], 0.0, 255.0))) << 16 |
                          uint32_t(std::lround(std::clamp(e.rgb[i][1], 0.0, 255.0))) << 8 |
                          uint32_t(std::lround(std::clamp(e.rgb[i][2], 0.0, 255.0)));
            }
    }
}

// Every covered pixel within `tolerance` of the model with alpha 255; every other pixel as it was.
::testing::AssertionResult matches(const Canvas& before, const Canvas& after, const Expected& e, int tolerance = 2) {
    // The worst difference is kept for the message on success, so it is there to be printed when
    // the result is reported.
    double worst = 0;
    for (int y = 0; y < after.h; ++y)
        for (int x = 0; x < after.w; ++x) {
            const size_t i = size_t(y) * size_t(after.w) + size_t(x);
            const uint32_t got = after.px[i];
            if (!e.covered[i]) {
                // The whole word is compared, so a change to the alpha byte alone also counts as
                // drawing outside.
                if (got != before.px[i])
                    return ::testing::AssertionFailure() << "pixel " << x << "," << y << " outside the drawing changed";
                continue;
            }
            const double want[3] = {e.rgb[i][0], e.rgb[i][1], e.rgb[i][2]};
            const int have[3] = {int((got >> 16) & 255), int((got >> 8) & 255), int(got & 255)};
            // A covered pixel may be left alone when the source adds nothing there, and then its
            // old alpha byte is accepted whatever it is. Its colour still goes through the
            // comparison below, so a pixel that should have changed visibly but was skipped is
            // caught.
            const bool untouched = got == before.px[i];
            if (!untouched && got >> 24 != 255)
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " alpha " << (got >> 24);
            for (int k = 0; k < 3; ++k) {
                // The model's value is clamped because rounding in doubles can put it a hair
                // outside 0 to 255, which no stored byte can follow.
                const double diff = std::fabs(std::clamp(want[k], 0.0, 255.0) - have[k]);
                worst = std::max(worst, diff);
                if (diff > tolerance)
                    return ::testing::AssertionFailure() << "pixel " << x << "," << y << " channel " << k << ": "
                                                         << have[k] << " instead of " << want[k];
            }
        }
    return ::testing::AssertionSuccess() << "worst difference " << worst;
}

// Weaker than matches: it says nothing about what happened inside the clip. It suits input whose
// result is not modelled, such as coordinates that are infinite or not a number. The clip may
// reach beyond the canvas, since the loop visits canvas pixels alone.
bool untouchedOutside(const Canvas& before, const Canvas& after, const Clip& clip) {
    for (int y = 0; y < after.h; ++y)
        for (int x = 0; x < after.w; ++x) {
            const bool in = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
            if (!in && after.at(x, y) != before.at(x, y)) return false;
        }
    return true;
}

Vertex vtx(float x, float y, float u = 0, float v = 0, Modulation c = {}) { return {x, y, c.r, c.g, c.b, c.a, u, v}; }

// Far larger than the canvases used here, so what bounds the drawing is the target itself. Its
// edges still add up within an int, which the intersection in inside needs.
constexpr Clip kWhole{0, 0, 1 << 20, 1 << 20};
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

}  // namespace

// ---------------------------------------------------------------------------------------------
// Image

TEST(SoftImage, PremultipliesAndKnowsWhetherItIsOpaque) {
    // Traced for the first pixel, alpha 0x80 is 128: red 255 becomes 128 (0x80), green 128 becomes
    // 64 (0x40) and blue 64 becomes 32 (0x20). The last one has alpha 1, where white rounds to 1
    // in each channel and does not vanish.
    const uint32_t px[4] = {0x80FF8040u, 0xFF123456u, 0x00FFFFFFu, 0x01FFFFFFu};
    Image img;
    img.assign(px, 4, 1, 4, false);
    EXPECT_EQ(img.row(0)[0], 0x80804020u) << "channels times alpha, rounded";
    EXPECT_EQ(img.row(0)[1], 0xFF123456u) << "full alpha keeps the colour";
    EXPECT_EQ(img.row(0)[2], 0u) << "no alpha, no colour";
    EXPECT_EQ(img.row(0)[3], 0x01010101u);
    EXPECT_FALSE(img.opaque());

    const uint32_t full[3] = {0xFF000000u, 0xFFFFFFFFu, 0xFF808080u};
    // The same Image is assigned again and again on purpose: the opaque flag and the box must
    // describe the latest picture, with nothing carried over from the one before.
    img.assign(full, 3, 1, 3, true);
    EXPECT_TRUE(img.opaque());
    const uint32_t almost[3] = {0xFF000000u, 0xFEFFFFFFu, 0xFF808080u};
    img.assign(almost, 3, 1, 3, true);
    EXPECT_FALSE(img.opaque()) << "one pixel short of full alpha";
    img.assign(nullptr, 0, 0, 0, true);
    EXPECT_FALSE(img.opaque()) << "an empty picture is not opaque";
    EXPECT_EQ(img.box().w, 0);
}

TEST(SoftImage, TrimKeepsTheVisibleBoxAndRowSpans) {
    // 6x4, visible pixels at (2,1), (4,1) and (3,2).
    std::vector<uint32_t> px(24, 0x00FF00FFu);
    // Index is row times 6 plus column. The visible columns are 2 to 4 and the visible rows 1 and
    // 2, which makes the box start at (2,1) with a size of 3x2. The other pixels have a colour but
    // no alpha and must not widen it.
    px[1 * 6 + 2] = 0xFF0000FFu;
    px[1 * 6 + 4] = 0x80FFFFFFu;
    px[2 * 6 + 3] = 0x40FF0000u;
    Image img;
    img.assign(px.data(), 6, 4, 6, true);
    EXPECT_EQ(img.width(), 6);
    EXPECT_EQ(img.height(), 4);
    EXPECT_EQ(img.box().x, 2);
    EXPECT_EQ(img.box().y, 1);
    EXPECT_EQ(img.box().w, 3);
    EXPECT_EQ(img.box().h, 2);
    // Spans count from the left of the box and their end is exclusive. Row 0 of the box has pixels
    // at picture columns 2 and 4, so its span is 0 to 3 with a gap inside; row 1 has one pixel at
    // column 3, so its span is 1 to 2.
    EXPECT_EQ(img.spanStart(0), 0);
    EXPECT_EQ(img.spanEnd(0), 3);
    EXPECT_EQ(img.spanStart(1), 1);
    EXPECT_EQ(img.spanEnd(1), 2);
    EXPECT_EQ(img.row(0)[0], 0xFF0000FFu);
    EXPECT_EQ(img.row(1)[1], 0x40400000u);

    img.assign(px.data(), 6, 4, 6, false);
    EXPECT_EQ(img.box().w, 6) << "untrimmed: the whole picture";
    EXPECT_EQ(img.box().h, 4);
    EXPECT_EQ(img.spanStart(0), img.spanEnd(0)) << "an empty row has an empty span";
    // Without trimming the box starts at column 0, so the same pixels now lie at 2 to 5 in row 1
    // of the picture.
    EXPECT_EQ(img.spanStart(1), 2);
    EXPECT_EQ(img.spanEnd(1), 5);

    const std::vector<uint32_t> none(12, 0x00FFFFFFu);
    img.assign(none.data(), 4, 3, 4, true);
    EXPECT_EQ(img.box().w, 0) << "nothing visible, nothing stored";
    EXPECT_EQ(img.width(), 4) << "the picture keeps its size";
}

TEST(SoftImage, EveryWidthAndPatternGivesTheBoxSpansAndPixelsOfADirectScan) {
    // Widths around the vector width, visible pixels at scattered places, some rows empty.
    for (int w = 1; w <= 14; ++w)
        for (int pattern = 0; pattern < 6; ++pattern) {
            const int h = 4;
            std::vector<uint32_t> px(size_t(w) * h);
            for (int i = 0; i < w * h; ++i) {
                const int r = (i * 7 + pattern * 13) % 11;
                // Residues 0 to 5 give transparent pixels, 6 and 7 opaque ones, and 8 to 10 give
                // alphas 184, 207 and 230. Pattern 5 is opaque throughout, the one pattern sure to
                // give an opaque picture at each width.
                const uint32_t a = pattern == 5 ? 255 : r < 6 ? 0 : r < 8 ? 255 : uint32_t(r * 23);
                px[size_t(i)] =
                    a << 24 | uint32_t(i * 37 & 255) << 16 | uint32_t(i * 11 & 255) << 8 | uint32_t(200 - i);
            }
            if (pattern == 4)
                for (int x = 0; x < w; ++x) px[size_t(w + x)] = 0;  // an empty row
            for (bool trim : {false, true}) {
                Image img;
                img.assign(px.data(), w, h, w, trim);
                int x0 = w, x1 = 0, y0 = h, y1 = 0;
                bool opaque = true;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const uint32_t a = px[size_t(y * w + x)] >> 24;
                        opaque = opaque && a == 255;
                        // Rows are visited from top to bottom, so the last visible row sets y1
                        // without needing a maximum.
                        if (a) x0 = std::min(x0, x), x1 = std::max(x1, x + 1), y0 = std::min(y0, y), y1 = y + 1;
                    }
                // With nothing visible the starting values are still inverted (x0 = w, x1 = 0).
                // They are reset to an empty box before the untrimmed case replaces them with the
                // whole picture.
                if (x1 <= x0) x0 = x1 = y0 = y1 = 0;
                if (!trim) x0 = 0, y0 = 0, x1 = w, y1 = h;
                const std::string what =
                    "width " + std::to_string(w) + " pattern " + std::to_string(pattern) + (trim ? " trimmed" : "");
                EXPECT_EQ(img.opaque(), opaque) << what;
                ASSERT_EQ(img.box().x, x0) << what;
                ASSERT_EQ(img.box().y, y0) << what;
                ASSERT_EQ(img.box().w, x1 - x0) << what;
                ASSERT_EQ(img.box().h, y1 - y0) << what;
                for (int y = 0; y < img.box().h; ++y) {
                    int first = -1, last = -1;
                    for (int x = 0; x < img.box().w; ++x) {
                        const uint32_t v = px[size_t((y + y0) * w + x + x0)], a = v >> 24;
                        if (a) first = first < 0 ? x : first, last = x;
                        // Adding 127 before dividing by 255 rounds to the nearest whole value.
                        // With alpha 230, a channel of 200 gives 46127 / 255 = 180, and the
                        // comparison is exact: the image must round the same way in its wide steps
                        // and in its tails.
                        auto m = [a](uint32_t c) { return (c * a + 127) / 255; };
                        const uint32_t want = a << 24 | m(v >> 16 & 255) << 16 | m(v >> 8 & 255) << 8 | m(v & 255);
                        ASSERT_EQ(img.row(y)[x], want) << what << " at " << x << "," << y;
                    }
                    EXPECT_EQ(img.spanStart(y), first < 0 ? 0 : first) << what << " row " << y;
                    EXPECT_EQ(img.spanEnd(y), first < 0 ? 0 : last + 1) << what << " row " << y;
                }
            }
        }
}

TEST(SoftImage, RgbaBytesMeanTheSameAsArgbWordsAndPitchSkipsPadding) {
    const Picture p = sprite(13, 9);
    std::vector<uint8_t> rgba;
    for (uint32_t v : p.argb) {
        rgba.push_back(uint8_t(v >> 16));
        rgba.push_back(uint8_t(v >> 8));
        rgba.push_back(uint8_t(v));
        rgba.push_back(uint8_t(v >> 24));
    }
    // The three extra words at the end of each row are opaque white. Had the pitch been taken for
    // the width, or the padding scanned, the box, the spans and the pixels would differ from those
    // of the unpadded picture.
    std::vector<uint32_t> padded(size_t(16) * 9, 0xFFFFFFFFu);
    for (int y = 0; y < 9; ++y) std::copy_n(p.argb.data() + y * 13, 13, padded.data() + y * 16);
    for (bool trim : {true, false}) {
        Image a, b, c;
        a.assign(p.argb.data(), 13, 9, 13, trim);
        b.assignRGBA(rgba.data(), 13, 9, trim);
        c.assign(padded.data(), 13, 9, 16, trim);
        for (const Image* other : {&b, &c}) {
            ASSERT_EQ(other->box().x, a.box().x);
            ASSERT_EQ(other->box().w, a.box().w);
            ASSERT_EQ(other->box().h, a.box().h);
            for (int y = 0; y < a.box().h; ++y) {
                EXPECT_TRUE(std::equal(a.row(y), a.row(y) + a.box().w, other->row(y))) << "row " << y;
                EXPECT_EQ(other->spanStart(y), a.spanStart(y));
                EXPECT_EQ(other->spanEnd(y), a.spanEnd(y));
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Copies

TEST(SoftCanvas, CopiesMatchTheModel) {
    // The values index the pics array below, so its order has to follow this one: sprite, opaque,
    // clear.
    enum Pic { Sprite, Opaque, Clear };
    struct Case {
        const char* what;
        Pic pic;
        bool trim;
        CopyArgs args;
        Clip clip = kWhole;
    };
    const Modulation fade{255, 255, 255, 128}, tint{255, 128, 40, 255}, both{90, 200, 255, 77};
    // The 1:1 and the scaled cases each go through mirroring, modulation, clipping and positions
    // partly off the target. The names appear in the failure message. Fields left out keep the
    // defaults: no mirroring, blending on and a clip larger than the canvas.
    const Case cases[] = {
        {"1:1 blended", Sprite, true, {0, 0, 41, 29, 10, 7, 51, 36}},
        {"1:1 blended, untrimmed", Sprite, false, {0, 0, 41, 29, 11, 8, 52, 37}},
        {"1:1 opaque, no blend", Opaque, false, {0, 0, 41, 29, 3, 5, 44, 34}, kWhole},
        {"1:1 opaque blended", Opaque, false, {0, 0, 41, 29, 3, 5, 44, 34}},
        {"1:1 at a fractional position", Sprite, true, {0, 0, 41, 29, 10.3, 7.7, 51.3, 36.7}},
        {"1:1 faded", Sprite, true, {0, 0, 41, 29, 10, 7, 51, 36, false, false, fade}},
        {"1:1 opaque faded", Opaque, false, {0, 0, 41, 29, 10, 7, 51, 36, false, false, fade}},
        {"1:1 tinted", Sprite, true, {0, 0, 41, 29, 10, 7, 51, 36, false, false, tint}},
        {"1:1 tinted and faded", Sprite, true, {0, 0, 41, 29, 10, 7, 51, 36, false, false, both}},
        {"1:1 no blend, tinted", Opaque, false, {0, 0, 41, 29, 10, 7, 51, 36, false, false, tint, false}},
        {"1:1 mirrored x", Sprite, true, {0, 0, 41, 29, 10, 7, 51, 36, true, false}},
        {"1:1 mirrored y", Sprite, true, {0, 0, 41, 29, 10, 7, 51, 36, false, true}},
        {"1:1 mirrored both, faded", Sprite, true, {0, 0, 41, 29, 10, 7, 51, 36, true, true, fade}},
        {"1:1 opaque mirrored, no blend", Opaque, false, {0, 0, 41, 29, 10, 7, 51, 36, true, false, {}, false}},
        {"1:1 sub-rectangle", Sprite, true, {6, 4, 30, 20, 20, 30, 44, 46}},
        {"1:1 sub-rectangle at half pixels", Sprite, true, {6.5, 4.5, 30.5, 20.5, 20, 30, 44, 46}},
        {"1:1 partly off the top left", Sprite, true, {0, 0, 41, 29, -13, -9, 28, 20}},
        {"1:1 partly off the bottom right", Sprite, true, {0, 0, 41, 29, 70, 55, 111, 84}},
        {"1:1 wholly off", Sprite, true, {0, 0, 41, 29, 100, 10, 141, 39}},
        {"1:1 clipped", Sprite, true, {0, 0, 41, 29, 10, 7, 51, 36, false, false, fade}, {17, 12, 19, 13}},
        {"1:1 clip partly off the target", Sprite, true, {0, 0, 41, 29, -5, -5, 36, 24}, {-20, -20, 40, 40}},
        {"1:1 empty clip", Sprite, true, {0, 0, 41, 29, 10, 7, 51, 36}, {30, 30, 0, 10}},
        {"1:1 nearly, not quite", Sprite, true, {0, 0, 41, 29, 10, 7, 51.02, 36.01}},
        {"wholly transparent", Clear, true, {0, 0, 41, 29, 10, 7, 51, 36, false, false, both}},
        {"wholly transparent, untrimmed", Clear, false, {0, 0, 41, 29, 10, 7, 51, 36}},
        {"scaled up", Sprite, true, {0, 0, 41, 29, 2, 1, 92.2, 69.8}},
        {"scaled up, untrimmed", Sprite, false, {0, 0, 41, 29, 2, 1, 92.2, 69.8}},
        {"scaled 1.3x, faded", Sprite, true, {0, 0, 41, 29, 4.4, 3.1, 57.7, 40.8, false, false, fade}},
        {"scaled down", Sprite, true, {0, 0, 41, 29, 11.5, 20.25, 26.5, 31}},
        {"scaled down a lot", Opaque, false, {0, 0, 41, 29, 40, 30, 44, 33}},
        {"scaled down a lot, mirrored, faded", Sprite, true, {0, 0, 41, 29, 40.5, 30, 52.5, 38, true, false, fade}},
        {"scaled down a lot, trimmed, no blend", Sprite, true, {0, 0, 41, 29, 3, 3, 16, 12, false, true, {}, false}},
        {"scaled, stretched in one direction", Sprite, true, {0, 0, 41, 29, 0, 30, 97, 40}},
        {"scaled, mirrored x, tinted", Sprite, true, {0, 0, 41, 29, 3, 2, 73, 62, true, false, both}},
        {"scaled, mirrored y", Sprite, true, {0, 0, 41, 29, 3, 2, 73, 62, false, true}},
        {"scaled sub-rectangle", Sprite, true, {10.5, 6, 25.5, 18, 5, 5, 60, 55}},
        {"scaled, opaque, no blend", Opaque, false, {0, 0, 41, 29, -20, -10, 90, 80, false, false, {}, false}},
        {"scaled, opaque, no blend, faded", Opaque, false, {0, 0, 41, 29, -20, -10, 90, 80, false, false, fade, false}},
        {"scaled, partly off, clipped", Sprite, true, {0, 0, 41, 29, -30, -20, 70, 60}, {5, 9, 60, 33}},
        {"scaled, wholly transparent", Clear, true, {0, 0, 41, 29, 0, 0, 80, 60}},
        {"source beyond the picture", Sprite, true, {-10, -5, 50, 35, 10, 10, 70, 50}},
    };
    const Picture pics[] = {sprite(41, 29), opaquePicture(41, 29), clearPicture(41, 29)};
    for (const Case& c : cases) {
        const Picture& p = pics[c.pic];
        const Image img = imageOf(p, c.trim);
        const Canvas before = background();
        Canvas after = before;
        Target t = after.target();
        const CopyArgs& a = c.args;
        copy(t, c.clip, img, float(a.sx0), float(a.sy0), float(a.sx1), float(a.sy1), float(a.dx0), float(a.dy0),
             float(a.dx1), float(a.dy1), a.flipX, a.flipY, a.mod, a.blend);
        // The model is computed from the untouched background, the picture and the unconverted
        // arguments; it knows nothing of trimming, so trimmed and untrimmed images must both agree
        // with it.
        EXPECT_TRUE(matches(before, after, modelCopy(before, c.clip, p, a))) << c.what;
    }
}

TEST(SoftCanvas, RandomCopiesMatchTheModel) {
    // Scales from far smaller to larger, sub-rectangles, every mirroring, clips and modulations,
    // drawn from a fixed seed (raw generator output, the same on every platform).
    const Picture pics[] = {sprite(41, 29), opaquePicture(23, 31)};
    const Image images[] = {imageOf(pics[0], true), imageOf(pics[1], true)};
    std::mt19937 rng(1234);
    // Built from the remainder of raw numbers because the standard library's distributions may
    // give different sequences on different implementations, which would make a failing copy
    // number useless elsewhere.
    auto uniform = [&](double lo, double hi) { return lo + (hi - lo) * double(rng() % 10001) / 10000.0; };
    for (int n = 0; n < 400; ++n) {
        const int k = int(rng() % 2);
        const Picture& p = pics[k];
        const double sx0 = uniform(-3, p.w * 0.6), sy0 = uniform(-3, p.h * 0.6);
        // At least one pixel is added on each axis, so the source is not empty and the scales in
        // the model are not divided by zero. The start may lie up to 3 pixels before the picture
        // and the end beyond it.
        const double sx1 = sx0 + uniform(1, p.w), sy1 = sy0 + uniform(1, p.h);
        // A third of the copies at 1:1, the rest scaled by 0.1x to 3x.
        const bool same = rng() % 3 == 0;
        const double kx = same ? 1 : uniform(0.1, 3), ky = same ? 1 : uniform(0.1, 3);
        // Positions fall on quarter pixels, for instance 10.3 becomes 10.25, and start up to 30
        // pixels before the target so that some copies are cut by its edges.
        const double dx0 = std::floor(uniform(-30, 90) * 4) / 4, dy0 = std::floor(uniform(-30, 65) * 4) / 4;
        CopyArgs a{sx0, sy0, sx1, sy1, dx0, dy0, dx0 + (sx1 - sx0) * kx, dy0 + (sy1 - sy0) * ky};
        a.flipX = rng() % 2;
        a.flipY = rng() % 2;
        // Each colour channel stays at 255 three times in four and alpha every other time, so
        // plain, tinted and faded copies all come up often.
        a.mod = {uint8_t(rng() % 4 ? 255 : rng() % 256), uint8_t(rng() % 4 ? 255 : rng() % 256),
                 uint8_t(rng() % 4 ? 255 : rng() % 256), uint8_t(rng() % 2 ? 255 : rng() % 256)};
        // The sprite is blended in each copy; writing without blending is tried with the opaque
        // picture, about half the time.
        a.blend = k == 0 || rng() % 2;
        const Clip clip = rng() % 3 ? kWhole : Clip{int(rng() % 60), int(rng() % 50), int(rng() % 60), int(rng() % 40)};
        const Canvas before = background();
        Canvas after = before;
        Target t = after.target();
        copy(t, clip, images[k], float(a.sx0), float(a.sy0), float(a.sx1), float(a.sy1), float(a.dx0), float(a.dy0),
             float(a.dx1), float(a.dy1), a.flipX, a.flipY, a.mod, a.blend);
        ASSERT_TRUE(matches(before, after, modelCopy(before, clip, p, a)))
            << "copy " << n << ": " << a.sx0 << "," << a.sy0 << " - " << a.sx1 << "," << a.sy1 << " onto " << a.dx0
            << "," << a.dy0 << " - " << a.dx1 << "," << a.dy1 << (a.flipX ? " flipX" : "") << (a.flipY ? " flipY" : "")
            << (a.blend ? "" : " no blend") << " alpha " << int(a.mod.a);
    }
}

TEST(SoftCanvas, RandomTrianglesMatchTheModel) {
    // Corners on quarter pixels (so the model's edge tests stay exact), some lists of quads.
    const Picture p = sprite(41, 29);
    const Image img = imageOf(p, true);
    std::mt19937 rng(99);
    // Gives values from lo up to but not including hi in steps of 0.25. These are exact in a
    // float, and so are the products in the model's edge tests.
    auto quarter = [&](int lo, int hi) { return float(lo) + float(rng() % unsigned((hi - lo) * 4)) / 4; };
    for (int n = 0; n < 150; ++n) {
        const bool textured = rng() % 3 != 0;
        // Alpha starts at 1: a shape of alpha 0 would leave the canvas as it was and test little.
        const Modulation c{uint8_t(rng() % 256), uint8_t(rng() % 256), uint8_t(rng() % 256), uint8_t(1 + rng() % 255)};
        std::vector<Vertex> v;
        std::vector<int> idx;
        if (rng() % 2) {
            // A turned, scaled picture as two triangles.
            const double a = double(rng() % 628) / 100, cx = quarter(10, 85), cy = quarter(10, 60);
            const double hw = quarter(3, 40), hh = quarter(3, 30);
            const double corners[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
            const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (int i = 0; i < 4; ++i) {
                // Rounding the turned corners back to quarter pixels bends the rectangle slightly,
                // so the two halves need not share one texture mapping. The model treats each
                // triangle by itself and copes with that.
                const float x =
                    std::round(float(cx + corners[i][0] * std::cos(a) - corners[i][1] * std::sin(a)) * 4) / 4;
                const float y =
                    std::round(float(cy + corners[i][0] * std::sin(a) + corners[i][1] * std::cos(a)) * 4) / 4;
                v.push_back(vtx(x, y, uv[i][0], uv[i][1], c));
            }
            idx = {0, 1, 2, 0, 2, 3};
        } else {
            for (int i = 0; i < 3; ++i)
                v.push_back(
                    vtx(quarter(-20, 115), quarter(-20, 90), float(rng() % 11) / 10, float(rng() % 11) / 10, c));
            idx = {0, 1, 2};
        }
        const Clip clip = rng() % 3 ? kWhole : Clip{int(rng() % 60), int(rng() % 50), int(rng() % 60), int(rng() % 40)};
        const Canvas before = background();
        Canvas after = before;
        Target t = after.target();
        triangles(t, clip, textured ? &img : nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
        // The model draws into its own copy, so before still holds the background when matches
        // looks for changes outside the shapes.
        Canvas model = before;
        Expected e{std::vector<char>(before.px.size(), 0), std::vector<std::array<double, 3>>(before.px.size())};
        modelTriangles(model, e, clip, textured ? &p : nullptr, v, idx);
        ASSERT_TRUE(matches(before, after, e)) << "shape " << n << (textured ? " textured" : " solid");
    }
}

TEST(SoftCanvas, EveryInstructionSetDrawsTheSamePixels) {
    // Whatever the CPU offers, the same pixels: the model tests then hold for every path.
    const Picture sp = sprite(41, 29), op = opaquePicture(40, 30);
    const Image images[] = {imageOf(sp, true), imageOf(op, false)};
    std::mt19937 rng(5);
    const Modulation mods[] = {{}, {255, 255, 255, 128}, {200, 90, 255, 255}, {30, 60, 90, 200}};
    for (int n = 0; n < 200; ++n) {
        const int k = int(rng() % 2);
        const Modulation m = mods[rng() % 4];
        const bool flip = rng() % 2, blend = k == 0 || rng() % 2;
        const float x = float(int(rng() % 80) - 20), y = float(int(rng() % 60) - 15), w = float(5 + rng() % 60);
        const Clip clip = rng() % 2 ? kWhole : Clip{int(rng() % 40), int(rng() % 30), int(rng() % 60), int(rng() % 40)};
        Canvas canvases[2] = {background(), background()};
        // Each pass draws the same three operations onto its own canvas: an unscaled copy, a
        // scaled one and a fill, each over the last. A difference of one level anywhere fails the
        // comparison, as there is no tolerance here.
        for (int simd = 0; simd < 2; ++simd) {
            allowAvx2(simd == 1);
            Target t = canvases[simd].target();
            copy(t, clip, images[k], 0, 0, 41, 29, x, y, x + 41, y + 29, flip, false, m, blend);
            copy(t, clip, images[k], 0, 0, 41, 29, x, y, x + w, y + w * 0.7f, flip, false, m, blend);
            fill(t, clip, x, y, x + w, y + 11, m);
        }
        // Set ahead of the assertion, which leaves the test when it fails, so that later tests run
        // with AVX2 allowed whatever order the passes above have.
        allowAvx2(true);
        ASSERT_EQ(canvases[0].px, canvases[1].px) << "case " << n;
    }
}

TEST(SoftCanvas, TrimmingChangesNothingDrawn) {
    const Picture p = sprite(41, 29);
    const Image trimmed = imageOf(p, true), whole = imageOf(p, false);
    // Makes sure the trimmed image really is smaller (29 columns against 41); otherwise the two
    // copies would agree for no reason.
    ASSERT_LT(trimmed.box().w, whole.box().w);
    const CopyArgs cases[] = {
        {0, 0, 41, 29, 10, 7, 51, 36},
        {0, 0, 41, 29, 3, 2, 80, 69, true, false},
        {2, 1, 39, 28, 0, 0, 20, 14, false, true, {255, 255, 255, 100}},
    };
    for (const CopyArgs& a : cases) {
        Canvas one = background(), two = background();
        Target t1 = one.target(), t2 = two.target();
        // The scaled cases matter most: at the rim of the trimmed box the filter has to blend with
        // transparent pixels that are no longer stored. Repeating the box's edge pixel there would
        // draw a harder rim than the untrimmed image does.
        copy(t1, kWhole, trimmed, float(a.sx0), float(a.sy0), float(a.sx1), float(a.sy1), float(a.dx0), float(a.dy0),
             float(a.dx1), float(a.dy1), a.flipX, a.flipY, a.mod);
        copy(t2, kWhole, whole, float(a.sx0), float(a.sy0), float(a.sx1), float(a.sy1), float(a.dx0), float(a.dy0),
             float(a.dx1), float(a.dy1), a.flipX, a.flipY, a.mod);
        EXPECT_EQ(one.px, two.px) << a.dx0 << "," << a.dy0;
    }
}

TEST(SoftCanvas, WideCopiesMatchTheModelAtEveryRowLength) {
    // Row lengths around the vector widths, at every alignment, so no tail is lost or doubled.
    const Picture p = sprite(29, 12), o = opaquePicture(29, 12);
    const Image img = imageOf(p, true), opaque = imageOf(o, false);
    for (int w = 1; w <= 13; ++w)
        for (int off = 0; off < 4; ++off) {
            const Modulation mods[] = {{}, {255, 255, 255, 99}, {10, 200, 255, 255}};
            for (const Modulation& m : mods)
                for (int mode = 0; mode < 4; ++mode) {
                    // The four modes are the two bits: 0 is neither, 1 blended, 2 mirrored and 3
                    // both. Blended rows use the sprite, the others the opaque picture.
                    const bool blend = mode & 1, mirrored = mode & 2;
                    const Picture& src = blend ? p : o;
                    const Image& im = blend ? img : opaque;
                    const Canvas before = background(40, 16);
                    Canvas after = before;
                    Target t = after.target();
                    // The offset moves source and destination together, so the first destination
                    // column runs from 1 to 4 and meets each position within a group of four
                    // pixels. Rows 0 to 12 go to 2 to 14 of 16, which leaves untouched rows above
                    // and below to show a spill.
                    const CopyArgs a{double(off + 5),
                                     0,
                                     double(off + 5 + w),
                                     12,
                                     double(off + 1),
                                     2,
                                     double(off + 1 + w),
                                     14,
                                     mirrored,
                                     false,
                                     m,
                                     blend};
                    copy(t, kWhole, im, float(a.sx0), float(a.sy0), float(a.sx1), float(a.sy1), float(a.dx0),
                         float(a.dy0), float(a.dx1), float(a.dy1), mirrored, false, m, blend);
                    ASSERT_TRUE(matches(before, after, modelCopy(before, kWhole, src, a)))
                        << "width " << w << " offset " << off << " blend " << blend << " mirrored " << mirrored
                        << " alpha " << int(m.a);
                }
        }
}

TEST(SoftCanvas, WildCoordinatesDrawNothingOutsideTheClip) {
    const Image img = imageOf(sprite(41, 29), true);
    const Clip clip{10, 10, 40, 30};
    const float wild[] = {kNaN, kInf, -kInf, 1e30f, -1e30f, 3e9f, -3e9f, 0.0f};
    for (float w : wild)
        for (int slot = 0; slot < 8; ++slot) {
            // One of the eight values is replaced at a time: slots 0 to 3 are the source rectangle
            // and 4 to 7 the destination. 0 belongs in the list too, as it gives an empty source
            // at slot 2 and a destination that ends before it starts at slot 6.
            float v[8] = {0, 0, 41, 29, 12, 11, 70, 60};
            v[slot] = w;
            const Canvas before = background();
            Canvas after = before;
            Target t = after.target();
            copy(t, clip, img, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], slot % 2 == 1, false, {});
            fill(t, clip, v[4], v[5], v[slot % 4 + 4], v[7], {200, 10, 10, 140});
            EXPECT_TRUE(untouchedOutside(before, after, clip)) << "value " << w << " at " << slot;
        }
}

TEST(SoftCanvas, TheTargetsAlphaByteIsWrittenAsOpaque) {
    // An XRGB target whose alpha byte is zero: everything drawn reads back opaque, what lies
    // outside every drawing stays as it was.
    const Image img = imageOf(sprite(41, 29), true), opaque = imageOf(opaquePicture(41, 29), false);
    // The alpha argument 0 gives the zero top byte; the colours are the usual background's.
    Canvas c = background(97, 71, 0);
    Target t = c.target();
    copy(t, kWhole, img, 0, 0, 41, 29, 0, 0, 41, 29, false, false, {});
    copy(t, kWhole, img, 0, 0, 41, 29, 45, 0, 90, 33, false, false, {255, 255, 255, 90});
    copy(t, kWhole, opaque, 0, 0, 41, 29, 0, 35, 41, 64, false, false, {}, false);
    fill(t, kWhole, 50, 40, 60, 50, {10, 20, 30, 100});
    const Picture p = sprite(41, 29);
    for (int y = 0; y < 29; ++y)
        for (int x = 0; x < 41; ++x) {
            // Fully transparent sprite pixels are skipped by the check, since a copy may leave
            // those alone together with their zero alpha byte.
            if (p.at(x, y) >> 24) {
                EXPECT_EQ(c.at(x, y) >> 24, 255u) << x << "," << y;
            }
        }
    // One point each inside the unblended copy and inside the translucent fill, then one to the
    // right of all four drawings, whose zero byte must survive.
    EXPECT_EQ(c.at(20, 50) >> 24, 255u);
    EXPECT_EQ(c.at(55, 45) >> 24, 255u);
    EXPECT_EQ(c.at(95, 69) >> 24, 0u);
}

// ---------------------------------------------------------------------------------------------
// Fills and clears

TEST(SoftCanvas, FillsMatchTheModel) {
    struct Case {
        const char* what;
        double x0, y0, x1, y1;
        Modulation color;
        Clip clip = kWhole;
    };
    const Case cases[] = {
        {"opaque", 3, 4, 40, 30, {10, 200, 30, 255}},
        {"translucent", 3, 4, 40, 30, {10, 200, 30, 128}},
        {"nearly transparent", 3, 4, 40, 30, {255, 255, 255, 1}},
        {"transparent", 3, 4, 40, 30, {255, 0, 0, 0}},
        {"fractional edges", 3.4, 4.6, 40.5, 30.49, {0, 0, 255, 77}},
        {"corners given backwards", 40, 30, 3, 4, {250, 100, 0, 200}},
        {"off the target", -50, -20, 300, 20, {0, 0, 0, 100}},
        {"clipped", 0, 0, 97, 71, {255, 255, 255, 60}, {20, 10, 11, 50}},
        {"every row length", 1, 1, 2, 70, {255, 255, 0, 128}},
        {"a corner not a number", kNaN, 4, 40, 30, {255, 0, 0, 200}},
        {"infinite corners: everything", -kInf, -kInf, kInf, kInf, {0, 90, 0, 77}, {7, 9, 40, 30}},
    };
    for (const Case& c : cases) {
        const Canvas before = background();
        Canvas after = before;
        Target t = after.target();
        fill(t, c.clip, float(c.x0), float(c.y0), float(c.x1), float(c.y1), c.color);
        Expected e{std::vector<char>(before.px.size(), 0), std::vector<std::array<double, 3>>(before.px.size())};
        const Clip b = inside(before, c.clip);
        // Reversed corners are put in order here. For the case with NaN as x0, std::min and
        // std::max both return their first argument when the comparison fails, so lx and hx are
        // both NaN, each test below is false and nothing is expected to be drawn.
        const double lx = std::min(c.x0, c.x1), hx = std::max(c.x0, c.x1);
        const double ly = std::min(c.y0, c.y1), hy = std::max(c.y0, c.y1);
        for (int y = b.y; y < b.y + b.h; ++y)
            for (int x = b.x; x < b.x + b.w; ++x)
                if (c.color.a && x + 0.5 >= lx && x + 0.5 < hx && y + 0.5 >= ly && y + 0.5 < hy) {
                    const size_t i = size_t(y) * size_t(before.w) + size_t(x);
                    e.covered[i] = 1;
                    e.rgb[i] = drawn(before.px[i], modulated({255, 255, 255, 255}, c.color), true);
                }
        EXPECT_TRUE(matches(before, after, e)) << c.what;
    }
    // Widths 1 to 11 from a fixed start check that the tail of a row ends exactly where it should,
    // with neither a missing pixel nor one too many.
    for (int w = 1; w < 12; ++w) {
        const Canvas before = background(16, 3);
        Canvas after = before;
        Target t = after.target();
        fill(t, kWhole, 2, 0, float(2 + w), 3, {100, 50, 25, 128});
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(after.at(x, 1) != before.at(x, 1), x >= 2 && x < 2 + w) << "width " << w << " pixel " << x;
    }
    // An opaque fill large enough to be stored past the caches, starting off a 16-byte boundary
    // and clipped: the colour in its rectangle, nothing else touched.
    const Canvas before = background(611, 460, 0);
    Canvas after = before;
    Target t = after.target();
    const Clip clip{3, 2, 600, 455};
    fill(t, clip, 1.5f, 0, 604.5f, 470, {10, 200, 30, 255});  // covers the clip
    EXPECT_TRUE(untouchedOutside(before, after, clip));
    // Gathered into one flag, as an assertion for each of the 600 x 455 pixels would be slow and
    // flood the output. The expected word is alpha 255 with 10, 200, 30.
    bool same = true;
    for (int y = clip.y; y < clip.y + clip.h; ++y)
        for (int x = clip.x; x < clip.x + clip.w; ++x) same = same && after.at(x, y) == 0xFF0AC81Eu;
    EXPECT_TRUE(same);
}

TEST(SoftCanvas, ClearSetsTheAreaOpaqueAndNothingElse) {
    const Canvas before = background(97, 71, 0);
    Canvas after = before;
    Target t = after.target();
    // The part left of the target is cut off, not moved: columns 0 to 44 and rows 3 to 12 are
    // cleared.
    const Clip area{-5, 3, 50, 10};
    clear(t, area, 1, 2, 3);
    EXPECT_TRUE(untouchedOutside(before, after, area));
    for (int y = 3; y < 13; ++y)
        for (int x = 0; x < 45; ++x) EXPECT_EQ(after.at(x, y), 0xFF010203u);
}

// ---------------------------------------------------------------------------------------------
// Triangles

TEST(SoftCanvas, TrianglesMatchTheModel) {
    const Modulation white{}, glass{40, 120, 255, 100}, fade{255, 255, 255, 160};
    struct Case {
        const char* what;
        bool textured;
        std::vector<Vertex> v;
        std::vector<int> idx;
        Clip clip = kWhole;
    };
    // The colour is given to the vertex named first in each triangle, since the model takes it
    // from there. That is why vertex 3 carries one in the lists where the second triangle starts
    // with index 3.
    const std::vector<Case> cases = {
        {"solid, clockwise", false, {vtx(5, 5, 0, 0, glass), vtx(60, 12), vtx(20, 50)}, {0, 1, 2}},
        {"solid, anticlockwise", false, {vtx(5, 5, 0, 0, glass), vtx(20, 50), vtx(60, 12)}, {0, 1, 2}},
        {"solid, opaque, fractional",
         false,
         {vtx(5.25f, 5.75f, 0, 0, {9, 99, 199, 255}), vtx(60.5f, 12.5f), vtx(20.125f, 50.5f)},
         {0, 1, 2}},
        {"solid, flat top and bottom",
         false,
         {vtx(10, 10, 0, 0, glass), vtx(50, 10), vtx(30, 40), vtx(10, 60, 0, 0, glass), vtx(50, 60)},
         {0, 1, 2, 3, 2, 4}},
        {"solid, clipped",
         false,
         {vtx(-20, -20, 0, 0, glass), vtx(120, 10), vtx(10, 100)},
         {0, 1, 2},
         {15, 12, 30, 25}},
        {"textured quad",
         true,
         {vtx(10, 8, 0, 0, white), vtx(51, 8, 1, 0), vtx(51, 37, 1, 1), vtx(10, 37, 0, 1)},
         {0, 1, 2, 0, 2, 3}},
        {"textured, turned and faded",
         true,
         {vtx(30, 2, 0, 0, fade), vtx(70, 25, 1, 0), vtx(45, 60, 1, 1), vtx(5, 37, 0, 1)},
         {0, 1, 2, 0, 2, 3}},
        {"textured, tinted, anticlockwise, part of the picture",
         true,
         {vtx(30, 2, 0.25f, 0.1f, glass), vtx(5, 37, 0.25f, 0.9f), vtx(70, 25, 0.8f, 0.1f)},
         {0, 1, 2}},
        {"textured, mirrored",
         true,
         {vtx(60, 10, 0, 0, white), vtx(10, 10, 1, 0), vtx(10, 50, 1, 1), vtx(60, 50, 0, 1)},
         {0, 1, 2, 0, 2, 3}},
        {"textured, partly off",
         true,
         {vtx(-30, -10, 0, 0, white), vtx(80, -5, 1, 0), vtx(70, 90, 1, 1)},
         {0, 1, 2},
         {0, 0, 97, 71}},
        {"degenerate: a line", false, {vtx(5, 5, 0, 0, glass), vtx(50, 50), vtx(30, 30)}, {0, 1, 2}},
        {"degenerate: a point", true, {vtx(5, 5, 0, 0, white), vtx(5, 5), vtx(5, 5)}, {0, 1, 2}},
        {"transparent colour", false, {vtx(5, 5, 0, 0, {255, 0, 0, 0}), vtx(60, 12), vtx(20, 50)}, {0, 1, 2}},
        {"thin sliver", false, {vtx(0, 0, 0, 0, glass), vtx(96, 70.5f), vtx(96, 71)}, {0, 1, 2}},
        // Consecutive triangles sharing an edge that are not one picture's two halves.
        {"a pair on the same side of their edge",
         false,
         {vtx(10, 10, 0, 0, glass), vtx(60, 10), vtx(30, 50), vtx(40, 40, 0, 0, glass)},
         {0, 1, 2, 0, 1, 3}},
        {"a pair making an arrowhead",
         false,
         {vtx(10, 10, 0, 0, glass), vtx(60, 30), vtx(10, 50), vtx(25, 30, 0, 0, glass)},
         {0, 1, 3, 3, 1, 2}},
        {"a pair in two colours",
         false,
         {vtx(10, 8, 0, 0, glass), vtx(51, 8), vtx(51, 37), vtx(10, 37, 0, 0, fade)},
         {0, 1, 2, 3, 0, 2}},
        {"a textured pair mapped unevenly",
         true,
         {vtx(10, 8, 0, 0, white), vtx(51, 8, 1, 0), vtx(51, 37, 0.7f, 1), vtx(10, 37, 0.3f, 1)},
         {0, 1, 2, 0, 2, 3}},
        // The opaque picture's box is the whole picture: taps past its edges repeat the edge.
        {"opaque picture, coordinates past its edges",
         true,
         {vtx(20, 3, -0.3f, -0.2f, fade), vtx(90, 30, 1.4f, -0.1f), vtx(35, 68, 0.5f, 1.3f)},
         {0, 1, 2}},
        {"opaque picture, squeezed", true, {vtx(5, 5, 0, 0, white), vtx(25, 8, 1, 0), vtx(9, 60, 1, 1)}, {0, 1, 2}},
    };
    const Picture sp = sprite(41, 29), op = opaquePicture(23, 17);
    const Image spImg = imageOf(sp, true), opImg = imageOf(op, true);
    for (const Case& c : cases) {
        // The picture is chosen by the start of the case's name, so a case renamed to or from
        // "opaque picture" silently changes what it draws. "solid, opaque, fractional" does not
        // match, because rfind with position 0 accepts the text at the very start alone.
        const bool opaque = std::string(c.what).rfind("opaque picture", 0) == 0;
        const Picture& p = opaque ? op : sp;
        const Image& img = opaque ? opImg : spImg;
        const Canvas before = background();
        Canvas after = before;
        Target t = after.target();
        triangles(t, c.clip, c.textured ? &img : nullptr, c.v.data(), int(c.v.size()), c.idx.data(), int(c.idx.size()));
        Canvas model = before;
        Expected e{std::vector<char>(before.px.size(), 0), std::vector<std::array<double, 3>>(before.px.size())};
        modelTriangles(model, e, c.clip, c.textured ? &p : nullptr, c.v, c.idx);
        EXPECT_TRUE(matches(before, after, e)) << c.what;
    }
}

TEST(SoftCanvas, TrianglesSharingAnEdgeBlendItOnce) {
    // Translucent white on black: a pixel drawn once reads 64, twice 112, never 0 inside.
    const Modulation c{255, 255, 255, 64};
    struct Case {
        const char* what;
        std::vector<Vertex> v;
        std::vector<int> idx;
    };
    std::vector<Vertex> fan{vtx(48, 35, 0, 0, c)};
    // Seven corners on a circle of radius 30 give edges at many slopes that all meet at the
    // centre, where a pixel could most easily be drawn twice or missed.
    for (int i = 0; i < 7; ++i) {
        const double t = i * 2 * 3.14159265358979 / 7;
        fan.push_back(vtx(float(48 + 30 * std::cos(t)), float(35 + 30 * std::sin(t)), 0, 0, c));
    }
    std::vector<int> fanIdx;
    // The remainder closes the fan: the last triangle is {0, 7, 1} and shares its edge with the
    // first.
    for (int i = 0; i < 7; ++i) fanIdx.insert(fanIdx.end(), {0, 1 + i, 1 + (i + 1) % 7});
    const std::vector<Case> cases = {
        {"a quad on whole pixels",
         {vtx(10, 10, 0, 0, c), vtx(60, 10, 0, 0, c), vtx(60, 60, 0, 0, c), vtx(10, 60, 0, 0, c)},
         {0, 1, 2, 0, 2, 3}},
        {"the other diagonal, other winding",
         {vtx(10, 10, 0, 0, c), vtx(60, 10, 0, 0, c), vtx(60, 60, 0, 0, c), vtx(10, 60, 0, 0, c)},
         {1, 0, 3, 1, 3, 2}},
        {"a quad on half pixels",
         {vtx(10.5f, 10.5f, 0, 0, c), vtx(60.5f, 10.5f, 0, 0, c), vtx(60.5f, 60.5f, 0, 0, c),
          vtx(10.5f, 60.5f, 0, 0, c)},
         {0, 1, 2, 0, 2, 3}},
        {"a turned quad",
         {vtx(40, 5, 0, 0, c), vtx(75, 30, 0, 0, c), vtx(50, 65, 0, 0, c), vtx(15, 40, 0, 0, c)},
         {0, 1, 2, 0, 2, 3}},
        {"a turned quad, fractional",
         {vtx(40.3f, 5.1f, 0, 0, c), vtx(75.7f, 30.2f, 0, 0, c), vtx(50.1f, 65.9f, 0, 0, c),
          vtx(15.4f, 40.6f, 0, 0, c)},
         {0, 1, 2, 0, 2, 3}},
        {"a fan around a centre", fan, fanIdx},
    };
    for (const Case& k : cases) {
        Canvas canvas{97, 71, std::vector<uint32_t>(97 * 71, 0xFF000000u)};
        Target t = canvas.target();
        triangles(t, kWhole, nullptr, k.v.data(), int(k.v.size()), k.idx.data(), int(k.idx.size()));
        int once = 0;
        bool twice = false, hole = false;
        for (int y = 0; y < canvas.h; ++y)
            for (int x = 0; x < canvas.w; ++x) {
                // White on black has equal channels, so blue alone tells how often a pixel was
                // drawn. The values are compared exactly, which is why anything other than 0 or 64
                // counts as drawn more than once.
                const uint32_t g = canvas.at(x, y) & 255;
                if (g == 64)
                    ++once;
                else if (g != 0)
                    twice = true;
                // A centre well inside some triangle must be drawn.
                bool deep = false;
                for (size_t i = 0; i + 2 < k.idx.size(); i += 3) {
                    const Vertex &a = k.v[size_t(k.idx[i])], &b = k.v[size_t(k.idx[i + 1])],
                                 &d = k.v[size_t(k.idx[i + 2])];
                    // Uses the model's edge rule on each triangle, so a pixel on a shared edge
                    // belongs to one of its neighbours and has to be drawn by it.
                    deep = deep || covers(a, b, d, x + 0.5, y + 0.5);
                }
                if (deep && g == 0) hole = true;
            }
        EXPECT_FALSE(twice) << k.what;
        EXPECT_FALSE(hole) << k.what;
        // Guards against a shape that was mostly lost. The smallest of them covers about 1850
        // pixels, so 500 leaves ample room.
        EXPECT_GT(once, 500) << k.what;
    }
}

TEST(SoftCanvas, BadTrianglesNeitherCrashNorDrawOutsideTheClip) {
    const Image img = imageOf(sprite(41, 29), true);
    const Image none = imageOf(clearPicture(8, 8), true);
    const Clip clip{10, 10, 50, 40};
    const Modulation c{200, 100, 50, 180};
    // The first six shapes have wild positions: not a number, infinite, or too large for an int or
    // for products in floats. The last two have ordinary positions but wild texture coordinates,
    // which matter when a picture is read. Each is drawn solid and textured.
    const std::vector<std::vector<Vertex>> shapes = {
        {vtx(kNaN, 5, 0, 0, c), vtx(60, 12), vtx(20, 50)},
        {vtx(5, 5, 0, 0, c), vtx(kInf, 12), vtx(20, 50)},
        {vtx(5, 5, 0, 0, c), vtx(60, -kInf), vtx(20, kInf)},
        {vtx(-1e30f, -1e30f, 0, 0, c), vtx(1e30f, -1e30f, 1, 0), vtx(0, 1e30f, 1, 1)},
        {vtx(-3e38f, -3e38f, 0, 0, c), vtx(3e38f, 0, 1, 0), vtx(0, 3e38f, 1, 1)},
        {vtx(-3e9f, 20, 0, 0, c), vtx(3e9f, 21, 1, 0), vtx(5, 3e9f, 1, 1)},
        {vtx(10, 10, -1e30f, 0, c), vtx(50, 12, 1e30f, kNaN), vtx(30, 45, kInf, 5)},
        {vtx(10, 10, 0, 0, c), vtx(50, 12, 1e9f, -1e9f), vtx(30, 45, 3e5f, 0)},
    };
    for (size_t s = 0; s < shapes.size(); ++s)
        for (const Image* im : {(const Image*)nullptr, &img}) {
            const Canvas before = background();
            Canvas after = before;
            Target t = after.target();
            const int idx[] = {0, 1, 2};
            triangles(t, clip, im, shapes[s].data(), 3, idx, 3);
            EXPECT_TRUE(untouchedOutside(before, after, clip)) << "shape " << s << (im ? " textured" : " solid");
        }
    // A huge triangle covering the clip fills it all.
    {
        // Staying inside the clip would also be true of drawing nothing, so shape 3, whose corners
        // lie 1e30 away on each side, must change each of the 50 x 40 clip pixels.
        Canvas after = background();
        Target t = after.target();
        const int idx[] = {0, 1, 2};
        triangles(t, clip, nullptr, shapes[3].data(), 3, idx, 3);
        int drawn = 0;
        for (int y = 10; y < 50; ++y)
            for (int x = 10; x < 60; ++x) drawn += after.at(x, y) != background().at(x, y);
        EXPECT_EQ(drawn, 50 * 40);
    }
    // Indices outside the vertices skip their triangle and only theirs.
    const std::vector<Vertex> v = {vtx(12, 12, 0, 0, c), vtx(40, 12), vtx(12, 40)};
    // Read in threes: {0, 1, 3} goes one past the last vertex, {-1, 0, 1} starts before the first,
    // {0, 1, 2} is good, {2, 1, 1 << 30} is far out, and the final 0, 1 is an incomplete triangle.
    // The result must equal drawing the good one alone.
    const int bad[] = {0, 1, 3, -1, 0, 1, 0, 1, 2, 2, 1, 1 << 30, 0, 1};
    Canvas withBad = background(), good = background();
    Target tb = withBad.target(), tg = good.target();
    triangles(tb, clip, nullptr, v.data(), 3, bad, 14);
    const int ok[] = {0, 1, 2};
    triangles(tg, clip, nullptr, v.data(), 3, ok, 3);
    EXPECT_EQ(withBad.px, good.px);
    // A picture with nothing visible draws nothing; no indices draw nothing.
    const Canvas before = background();
    Canvas after = before;
    Target t = after.target();
    triangles(t, clip, &none, v.data(), 3, ok, 3);
    triangles(t, clip, &img, v.data(), 3, nullptr, 0);
    // A count of 2 cuts the list short of one triangle, although the array itself holds three
    // indices.
    triangles(t, clip, &img, v.data(), 3, ok, 2);
    EXPECT_EQ(after.px, before.px);
}
