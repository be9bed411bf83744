#pragma once
// Triangles for one drawn picture: a quad given by its four corners (already in output pixels,
// so rotation and mirroring come for free), optionally shrunk to keep the picture's aspect and cut
// by a fill (horizontal, vertical, or radial as a triangle fan). The vertex layout is plain
// floats and bytes so a backend can hand the arrays to its renderer without copying.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RenderVertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

struct RGBA8 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const RGBA8&) const = default;
    constexpr uint32_t packed() const { return uint32_t(r) << 24 | uint32_t(g) << 16 | uint32_t(b) << 8 | a; }
};
RGBA8 toRGBA8(Color c);

// Corners bottom-left, top-left, top-right, bottom-right, as RectTransform::worldCorners gives them.
struct Quad {
    Vec2 corner[4];
    // The point at fractions s (left to right) and t (bottom to top) of the quad.
    Vec2 at(float s, float t) const { return corner[0] + (corner[3] - corner[0]) * s + (corner[1] - corner[0]) * t; }
    float width() const { return (corner[3] - corner[0]).length(); }
    float height() const { return (corner[1] - corner[0]).length(); }
};

// Texture coordinates of the picture; v0 is its top edge (textures count rows downwards).
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// A part of a quad in its own fractions (s across, t up).
struct UnitRect {
    float s0 = 0, t0 = 0, s1 = 1, t1 = 1;
};

enum class QuadFill { Full, Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 90 the corner
// 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; radial 180 the edge 0 bottom, 1 left,
// 2 top, 3 right; radial 360 0 bottom, 1 right, 2 top, 3 left. Clockwise only matters for the
// radial fills: the sweep turns clockwise on screen from the start of its range.
struct FillStyle {
    QuadFill method = QuadFill::Full;
    int origin = 0;
    bool clockwise = true;
    float amount = 1;
};

// The part of a quad of the given size that shows content of the given aspect (width / height)
// without stretching, placed by the pivot the way a preserve-aspect image sits in its rectangle.
UnitRect preserveAspectPart(float quadWidth, float quadHeight, float contentAspect, Vec2 pivot = {0.5f, 0.5f});

class GeometryBuffer {
public:
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;

    void clear() {
        vertices.clear();
        indices.clear();
    }
    // Appends the picture drawn over `part` of the quad, cut by the fill. Returns the number of
    // indices added (0 when nothing is visible).
    int appendQuad(const Quad& quad, const UnitRect& part, const UvRect& uv, RGBA8 color, const FillStyle& fill = {});
    // Cuts the triangles from index `firstIndex` on to the rectangle [x0, x1] x [y0, y1] (texture
    // coordinates and colours follow), so none reaches past it: SDL's software renderer can read
    // outside a texture when it clips a textured triangle itself.
    void clipTo(size_t firstIndex, float x0, float y0, float x1, float y1);
    // Splits the triangles from index `firstIndex` on until none is wider or taller than
    // `maxExtent` pixels: SDL's software renderer overflows (and crashes) on a textured triangle
    // whose size times its texture's size is too large.
    void subdivide(size_t firstIndex, float maxExtent);

private:
    std::vector<int> scratch_;
    int vertex(const Quad& quad, const UnitRect& part, const UvRect& uv, RGBA8 c, float s, float t);
    int appendRect(const Quad& quad, const UnitRect& part, const UvRect& uv, RGBA8 c, float s0, float t0, float s1,
                   float t1);
    int appendRadial(const Quad& quad, const UnitRect& part, const UvRect& uv, RGBA8 c, const FillStyle& fill);
};

}  // namespace engine
