/*
 * Turns a picture's quad into vertices and a triangle index list, then trims or splits those
 * triangles. appendQuad chooses between a rectangle and a radial fan, and both take their points
 * from vertex, which derives position and texture coordinates from the same fractions. clipTo and
 * subdivide work from firstIndex to the end of the list, so to affect one picture alone they must
 * run before the next is appended. Vertices are only ever added until clear(), so clipped
 * triangles leave unused ones behind.
 */
#include "engine/render/QuadGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Rounds to the nearest step instead of cutting off: 0.5 becomes 127.5 and then 128.
RGBA8 toRGBA8(Color c) {
    auto byte = [](float v) { return uint8_t(std::lround(clamp01(v) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Shrinks one axis by the ratio of the two aspects and lets the pivot share out the space left
// over. A 200x100 quad with square content has f = 0.5, so a centred pivot gives s from 0.25 to
// 0.75 and a pivot of 0 gives 0 to 0.5. A size or aspect that makes no sense yields the whole
// quad.
UnitRect preserveAspectPart(float w, float h, float aspect, Vec2 pivot) {
    UnitRect r;
    if (w <= 0 || h <= 0 || aspect <= 0 || !std::isfinite(aspect)) return r;
    float quadAspect = w / h;
    if (quadAspect > aspect) {  // too wide: narrow it
        float f = aspect / quadAspect;
        r.s0 = pivot.x * (1 - f);
        r.s1 = r.s0 + f;
    } else if (quadAspect < aspect) {
        float f = quadAspect / aspect;
        r.t0 = pivot.y * (1 - f);
        r.t1 = r.t0 + f;
    }
    return r;
}

// s and t are fractions of the part, not of the whole quad. t counts upwards while texture rows
// count downwards, so t = 0 takes v1 and t = 1 takes v0. Returns an index because a reference
// would not survive the array growing.
int GeometryBuffer::vertex(const Quad& q, const UnitRect& p, const UvRect& uv, RGBA8 c, float s, float t) {
    Vec2 pos = q.at(p.s0 + (p.s1 - p.s0) * s, p.t0 + (p.t1 - p.t0) * t);
    vertices.push_back({pos.x, pos.y, c.r, c.g, c.b, c.a, uv.u0 + (uv.u1 - uv.u0) * s, uv.v1 + (uv.v0 - uv.v1) * t});
    return int(vertices.size()) - 1;
}

int GeometryBuffer::appendRect(const Quad& q, const UnitRect& p, const UvRect& uv, RGBA8 c, float s0, float t0,
                               float s1, float t1) {
    // An empty span adds neither vertices nor indices.
    if (s1 <= s0 || t1 <= t0) return 0;
    int bl = vertex(q, p, uv, c, s0, t0), tl = vertex(q, p, uv, c, s0, t1);
    int tr = vertex(q, p, uv, c, s1, t1), br = vertex(q, p, uv, c, s1, t0);
    indices.insert(indices.end(), {bl, tl, tr, bl, tr, br});
    return 6;
}

// Partial fills crop the texture along with the shape instead of squeezing it: horizontal from the
// right with amount 0.25 draws s from 0.75 to 1 with the matching quarter of uv. Amounts of 1 or
// more take the plain rectangle whatever the method, so the fan only handles partial sweeps.
int GeometryBuffer::appendQuad(const Quad& q, const UnitRect& p, const UvRect& uv, RGBA8 c, const FillStyle& f) {
    if (f.method == QuadFill::Full || f.amount >= 1.0f) return appendRect(q, p, uv, c, 0, 0, 1, 1);
    float a = clamp01(f.amount);
    if (a <= 0) return 0;
    switch (f.method) {
        case QuadFill::Horizontal:
            return f.origin == 1 ? appendRect(q, p, uv, c, 1 - a, 0, 1, 1) : appendRect(q, p, uv, c, 0, 0, a, 1);
        case QuadFill::Vertical:
            return f.origin == 1 ? appendRect(q, p, uv, c, 0, 1 - a, 1, 1) : appendRect(q, p, uv, c, 0, 0, 1, a);
        case QuadFill::Radial90:
        case QuadFill::Radial180:
        case QuadFill::Radial360:
            return appendRadial(q, p, uv, c, f);
        case QuadFill::Full:
            break;
    }
    return appendRect(q, p, uv, c, 0, 0, 1, 1);
}

// A fan around the sweep's centre: the sweep runs over the square's boundary with a vertex at
// every corner it passes, so each triangle is exact.
int GeometryBuffer::appendRadial(const Quad& q, const UnitRect& p, const UvRect& uv, RGBA8 c, const FillStyle& f) {
    // Wraps any origin into 0 to 3 for the tables below; % keeps the sign in C++, so -1 gives -1,
    // then 3.
    const int o = ((f.origin % 4) + 4) % 4;
    float cs = 0.5f, ct = 0.5f, low = 0, span = 360;  // the sweep's range is [low, low + span] degrees
    if (f.method == QuadFill::Radial90) {
        // The centre is the corner itself, and kLow turns the quarter circle towards the square:
        // from the top-right corner it spans 180 to 270 degrees.
        static constexpr float kCornerS[4] = {0, 0, 1, 1}, kCornerT[4] = {0, 1, 1, 0};
        static constexpr float kLow[4] = {0, -90, 180, 90};
        cs = kCornerS[o];
        ct = kCornerT[o];
        low = kLow[o];
        span = 90;
    } else if (f.method == QuadFill::Radial180) {
        // The centre is the middle of an edge, and the half circle faces inwards: from the left
        // edge it spans -90 to 90 degrees.
        static constexpr float kEdgeS[4] = {0.5f, 0, 0.5f, 1}, kEdgeT[4] = {0, 0.5f, 1, 0.5f};
        static constexpr float kLow[4] = {0, -90, 180, 90};
        cs = kEdgeS[o];
        ct = kEdgeT[o];
        low = kLow[o];
        span = 180;
    } else {
        static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
        low = kStart[o];
    }
    // Angles grow counter-clockwise from the s axis, so a clockwise sweep starts at the high end
    // and runs down. For Radial360 from the bottom, low is -90 and the start 270; an amount of
    // 0.25 ends at 180, covering the bottom-left quarter.
    const float dir = f.clockwise ? -1.0f : 1.0f;
    const float start = f.clockwise ? low + span : low;
    const float sweep = clamp01(f.amount) * span;
    // Finds where a ray from the centre leaves the square, as the nearest side it meets. From the
    // middle at 45 degrees, k is 0.5 / 0.7071 and the point is the corner (1, 1). Components under
    // 1e-6 are rounding noise of a ray parallel to a side; with the centre on that side they would
    // give distance 0 and collapse the triangle.
    auto boundary = [&](float deg, float& s, float& t) {
        float r = deg * kDeg2Rad, dx = std::cos(r), dy = std::sin(r);
        float k = 1e9f;
        if (dx > 1e-6f) k = std::min(k, (1 - cs) / dx);
        if (dx < -1e-6f) k = std::min(k, -cs / dx);
        if (dy > 1e-6f) k = std::min(k, (1 - ct) / dy);
        if (dy < -1e-6f) k = std::min(k, -ct / dy);
        s = cs + dx * k;
        t = ct + dy * k;
    };
    // Square corners as seen from the centre, as distances along the sweep.
    float at[4];
    int n = 0;
    static constexpr float kS[4] = {0, 1, 1, 0}, kT[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        float dx = kS[i] - cs, dy = kT[i] - ct;
        // With Radial90 one corner is the centre and has no direction.
        if (std::fabs(dx) < 1e-6f && std::fabs(dy) < 1e-6f) continue;
        // Degrees travelled from the start until this corner. Clockwise from 270, the bottom-left
        // corner at -135 gives 405, wrapped to 45.
        float d = std::fmod(dir * (std::atan2(dy, dx) * kRad2Deg - start), 360.0f);
        if (d < 0) d += 360.0f;
        // Corners at either end of the sweep are left out, since the fan already has a vertex
        // there and would gain a sliver.
        if (d > 1e-3f && d < sweep - 1e-3f) at[n++] = d;
    }
    for (int i = 1; i < n; ++i)  // at most four: insertion sort
        for (int j = i; j > 0 && at[j] < at[j - 1]; --j) std::swap(at[j], at[j - 1]);
    size_t first = indices.size();
    int centre = vertex(q, p, uv, c, cs, ct);
    float s, t;
    boundary(start, s, t);
    int prev = vertex(q, p, uv, c, s, t);
    // n corners make n + 1 triangles, the last one closing at the sweep's end: a sweep of 90 with
    // a corner at 45 gives two.
    for (int i = 0; i <= n; ++i) {
        boundary(start + dir * (i < n ? at[i] : sweep), s, t);
        int cur = vertex(q, p, uv, c, s, t);
        indices.insert(indices.end(), {centre, prev, cur});
        prev = cur;
    }
    return int(indices.size() - first);
}

namespace {

// Colours are subtracted as floats so they can fall as well as rise: 200 towards 100 at 0.25 gives
// 175.
RenderVertex mixVertex(const RenderVertex& a, const RenderVertex& b, float t) {
    auto lerp = [t](float p, float q) { return p + (q - p) * t; };
    auto lerp8 = [t](uint8_t p, uint8_t q) { return uint8_t(std::lround(float(p) + (float(q) - float(p)) * t)); };
    return {lerp(a.x, b.x),  lerp(a.y, b.y),  lerp8(a.r, b.r), lerp8(a.g, b.g),
            lerp8(a.b, b.b), lerp8(a.a, b.a), lerp(a.u, b.u),  lerp(a.v, b.v)};
}

// One edge of Sutherland-Hodgman: keeps the part where side(v) >= 0.
template <class Side>
int clipEdge(const RenderVertex* in, int n, RenderVertex* out, Side side) {
    // Cutting a convex polygon by one edge adds at most one vertex, so a triangle cut by four
    // edges has at most seven and fits the caller's arrays of eight.
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const RenderVertex& a = in[i];
        const RenderVertex& b = in[(i + 1) % n];
        float da = side(a), db = side(b);
        if (da >= 0) out[m++] = a;
        // The signs differ here, so the divisor cannot be zero; distances of 3 and -1 put the cut
        // at 0.75.
        if ((da >= 0) != (db >= 0)) out[m++] = mixVertex(a, b, da / (da - db));
    }
    return m;
}

}  // namespace

void GeometryBuffer::clipTo(size_t firstIndex, float x0, float y0, float x1, float y1) {
    auto inside = [&](const RenderVertex& v) { return v.x >= x0 && v.x <= x1 && v.y >= y0 && v.y <= y1; };
    bool all = true;
    for (size_t i = firstIndex; i < indices.size() && all; ++i) all = inside(vertices[size_t(indices[i])]);
    // Triangles already inside keep their indices and shared vertices. A firstIndex at or past the
    // end also leaves here, so the subtraction below cannot wrap.
    if (all) return;
    const size_t end = indices.size() - (indices.size() - firstIndex) % 3;
    // Triangles are rebuilt at the end; the old ones are dropped from the index list.
    std::vector<int>& old = scratch_;  // kept between calls: clipping allocates nothing once warm
    old.assign(indices.begin() + long(firstIndex), indices.begin() + long(end));
    indices.resize(firstIndex);
    RenderVertex a[8], b[8];
    for (size_t t = 0; t + 2 < old.size(); t += 3) {
        // Copied by value, because the push_back calls below may move the vertex array.
        for (int k = 0; k < 3; ++k) a[k] = vertices[size_t(old[t + size_t(k)])];
        int n = 3;
        // The polygon passes from a to b and back, so after four cuts it is in a again. Once n
        // reaches 0, the remaining cuts do nothing.
        n = clipEdge(a, n, b, [&](const RenderVertex& v) { return v.x - x0; });
        n = clipEdge(b, n, a, [&](const RenderVertex& v) { return x1 - v.x; });
        n = clipEdge(a, n, b, [&](const RenderVertex& v) { return v.y - y0; });
        n = clipEdge(b, n, a, [&](const RenderVertex& v) { return y1 - v.y; });
        if (n < 3) continue;
        const int base = int(vertices.size());
        for (int k = 0; k < n; ++k) vertices.push_back(a[k]);
        // A fan from the first vertex suffices because the polygon is convex: five vertices give
        // (0,1,2), (0,2,3) and (0,3,4).
        for (int k = 1; k + 1 < n; ++k) {
            indices.push_back(base);
            indices.push_back(base + k);
            indices.push_back(base + k + 1);
        }
    }
}

void GeometryBuffer::subdivide(size_t firstIndex, float maxExtent) {
    // Written as a negation so that NaN becomes 1 as well. The floor keeps a zero or negative
    // limit from splitting without end.
    if (!(maxExtent > 1)) maxExtent = 1;
    auto extent = [&](int a, int b, int c) {
        const RenderVertex &p = vertices[size_t(a)], &q = vertices[size_t(b)], &r = vertices[size_t(c)];
        float w = std::max({p.x, q.x, r.x}) - std::min({p.x, q.x, r.x});
        float h = std::max({p.y, q.y, r.y}) - std::min({p.y, q.y, r.y});
        return std::max(w, h);
    };
    // Triangles still too large are split into four at their edges' midpoints, in place.
    for (size_t t = firstIndex; t + 2 < indices.size();) {
        int a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (extent(a, b, c) <= maxExtent) {
            t += 3;
            continue;
        }
        // All three midpoints are computed before any push_back, which could invalidate the
        // references passed in.
        RenderVertex ab = mixVertex(vertices[size_t(a)], vertices[size_t(b)], 0.5f);
        RenderVertex bc = mixVertex(vertices[size_t(b)], vertices[size_t(c)], 0.5f);
        RenderVertex ca = mixVertex(vertices[size_t(c)], vertices[size_t(a)], 0.5f);
        int iab = int(vertices.size()), ibc = iab + 1, ica = iab + 2;
        vertices.push_back(ab);
        vertices.push_back(bc);
        vertices.push_back(ca);
        // One quarter takes the old slot and the other three go to the end. t stays put, so the
        // first is measured again and the rest are reached later. Each split halves the extent: a
        // triangle 100 wide with a limit of 30 goes to 50, then 25, making 16 triangles.
        indices[t] = a;
        indices[t + 1] = iab;
        indices[t + 2] = ica;
        indices.insert(indices.end(), {iab, b, ibc, ica, ibc, c, iab, ibc, ica});
    }
}

}  // namespace engine
