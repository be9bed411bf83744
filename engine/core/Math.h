/*
 * Provides the vectors, colours, rectangles and affine transforms that positions and drawing are
 * computed with, all passed by value and without shared state. Affine2D carries the placement
 * work: trs() builds a matrix, operator* chains a parent with a child, apply() maps points, and
 * inverse() and decompose() go back the other way. Angles are degrees at the interface and radians
 * only inside the trigonometry.
 */
#pragma once
// Small value types for a 2D engine that keeps a z coordinate for draw depth.
#include <algorithm>
#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
    // t is not clamped, here or in the other lerps: from 0 to 10, t = 1.5 gives 15. Use clamp01()
    // first where overshoot is unwanted.
    static constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected and gets z = 0.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    // Counts the z difference too; for distance in the plane compare xy() of both points.
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vec3 one() { return {1, 1, 1}; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    // Parses "#RRGGBB" or "#RRGGBBAA"; returns false on anything else.
    static bool fromHex(const char* text, Color& out);
};

// Axis-aligned rectangle given by its minimum corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vec2 size() const { return {width, height}; }
    // All four edges are inside, so a point on the shared edge of two adjoining rectangles is in
    // both. A negative width or height contains nothing.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    constexpr bool operator==(const Rect&) const = default;
};

// 2D affine transform: [a c tx; b d ty]. Rotation about x and y is kept on transforms for
// reading back but does not take part in placement: the world is flat.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    // Scales first, then rotates, then translates. With t = (10, 0), 90 degrees and s = (2, 1),
    // the point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    static Affine2D trs(Vec2 t, float degrees, Vec2 s) {
        float r = degrees * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    // The right operand acts first: (A * B).apply(p) equals A.apply(B.apply(p)), so a parent goes
    // on the left of its child.
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves the translation out, for offsets and directions rather than points.
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float determinant() const { return a * d - b * c; }
    Affine2D inverse() const {
        float det = determinant();
        // A matrix that flattens the plane has no inverse; the result here sends every point to
        // (-tx, -ty). Callers that need a real answer test the determinant first, as
        // RectTransform::containsWorldPoint does with the same threshold.
        if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, -tx, -ty};
        float id = 1.0f / det;
        Affine2D r{d * id, -b * id, -c * id, a * id, 0, 0};
        // The translation is undone through the inverted linear part, so r.a to r.d must be set
        // first. For scale 2 and translation (10, 4) this gives (-5, -2), and (12, 6) maps back to
        // (1, 1).
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    // Splits into translation, rotation (degrees) and scale; a mirror shows as negative y scale
    // unless the caller prefers x (Unity-style scales mirror on x), which is what we do.
    void decompose(Vec2& t, float& degrees, Vec2& s) const {
        t = {tx, ty};
        float det = determinant();
        float sx = std::sqrt(a * a + b * b);
        // det / sx carries the sign of a mirror, which a column length would lose. When the x
        // column is zero the length of the y column is used instead, avoiding a division by zero.
        // Any skew is dropped, as the three outputs cannot express it.
        float sy = sx > 1e-12f ? det / sx : std::sqrt(c * c + d * d);
        float angle = std::atan2(b, a);
        // Negating both scales and turning by 180 degrees leaves the matrix the same. Scale (-2,
        // 3) without rotation first reads as (2, -3) at 180 degrees, and this turns it back into
        // (-2, 3) at 0.
        if (det < 0) {  // prefer mirroring on x: flip the column and the angle
            sx = -sx;
            sy = -sy;
            angle = std::atan2(-b, -a);
        }
        degrees = angle * kRad2Deg;
        s = {sx, sy};
    }
};

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float lerpf(float a, float b, float t) { return a + (b - a) * t; }
// Wraps an angle into (-180, 180].
inline float wrapAngle(float deg) {
    // fmod keeps the sign of its input and leaves a value strictly between -360 and 360, so one
    // correction is enough: 270 becomes -90, and -540 becomes -180 and then 180.
    deg = std::fmod(deg, 360.0f);
    if (deg > 180.0f) deg -= 360.0f;
    if (deg <= -180.0f) deg += 360.0f;
    return deg;
}

}  // namespace engine
