/*
 * Draws a sprite, whole or partly filled, and decides which points on it take hits. drawRect fits
 * the sprite into the element's rectangle, and both the hit test and the geometry build on it.
 * Straight fills cut that rectangle down; radial fills sweep an angle around a centre and emit a
 * triangle fan. Texture coordinates follow position, so a partial fill reveals part of the sprite
 * instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// Where a ray from c (inside or on the edge of r) at this angle leaves r.
Vec2 exitPoint(Vec2 c, float degrees, const Rect& r) {
    float a = degrees * kDeg2Rad;
    Vec2 d{std::cos(a), std::sin(a)};
    // t ends up as the distance to the nearest side the ray faces. From the corner (0, 0) of a 10
    // by 10 rectangle at 45 degrees it is about 14.14, which leads to (10, 10).
    float t = 1e30f;
    // The small cut-off matters: in floats the cosine of 90 degrees is not quite zero, and from a
    // point on the left edge the ray would seem to leave at once, with t = 0.
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.x - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.y - c.y) / d.y);
    if (t > 1e29f || t < 0) t = 0;
    return c + d * t;
}

// The part of r swept from `start` by `sweep` degrees (negative: clockwise) around c, as a fan.
int radialFan(Vec2 c, float start, float sweep, const Rect& r, Vec2 out[8]) {
    // The result is the start point, the corners passed on the way, then the end point: at most
    // six of the eight places.
    int n = 0;
    out[n++] = exitPoint(c, start, r);
    float dir = sweep < 0 ? -1.0f : 1.0f, span = std::fabs(sweep);
    Vec2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
    float prog[4];
    int idx[4], m = 0;
    for (int k = 0; k < 4; ++k) {
        Vec2 v = corners[k] - c;
        // A corner that is the centre itself, as in a 90 degree fill, has no direction.
        if (v.length() < 1e-5f) continue;
        // Degrees from start in the direction of the sweep, brought into 0 to 360. Clockwise from
        // 90, a corner at 45 gives (45 - 90) * -1 = 45.
        float p = std::fmod((std::atan2(v.y, v.x) * kRad2Deg - start) * dir, 360.0f);
        if (p < 0) p += 360.0f;
        // Corners at either end are dropped because exitPoint already supplies those points.
        if (p <= 1e-4f || p >= span - 1e-4f) continue;
        // Insertion sort by angle; out of order, the fan's triangles would overlap.
        int j = m++;
        while (j > 0 && prog[j - 1] > p) {
            prog[j] = prog[j - 1];
            idx[j] = idx[j - 1];
            --j;
        }
        prog[j] = p;
        idx[j] = k;
    }
    for (int j = 0; j < m; ++j) out[n++] = corners[idx[j]];
    out[n++] = exitPoint(c, start + sweep, r);
    return n;
}

}  // namespace

void Image::setNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite_) return;
    // A 64 by 32 sprite at 50 pixels per unit gets scale 2 and a size of 128 by 64.
    float scale = 100.0f / sprite_->pixelsPerUnit;
    rt->setSize({sprite_->rect.width * scale, sprite_->rect.height * scale});
}

Rect Image::drawRect() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    if (!preserveAspect || !sprite_ || sprite_->rect.width <= 0 || sprite_->rect.height <= 0 || r.width <= 0 ||
        r.height <= 0)
        return r;
    // A 200 by 100 sprite in a 100 by 100 rectangle has ratio 2 against 1, so it keeps the width,
    // gets height 50 and is centred with 25 above and below. A narrower sprite keeps the height
    // instead.
    float spriteRatio = sprite_->rect.width / sprite_->rect.height;
    float rectRatio = r.width / r.height;
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
    }
    float w = r.height * spriteRatio;
    return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
}

bool Image::raycastHit(Vec2 worldPoint) const {
    RectTransform* rt = rectTransform();
    if (!rt || !rt->containsWorldPoint(worldPoint)) return false;
    // Without a threshold the whole rectangle takes hits, including margins left by
    // preserveAspect. The fill amount is not consulted, so unfilled parts take hits as well.
    if (alphaHitTestMinimumThreshold <= 0 || !sprite_ || !sprite_->texture) return true;
    Vec2 local = rt->inverseTransformPoint(worldPoint);
    Rect d = drawRect();
    if (d.width <= 0 || d.height <= 0 || !d.contains(local)) return false;
    const Texture& tex = *sprite_->texture;
    if (tex.width <= 0 || tex.height <= 0) return true;
    // Maps the point to texture pixels: a quarter of the way across a sprite that starts at 64 and
    // is 32 wide gives 72.
    float px = sprite_->rect.x + (local.x - d.x) / d.width * sprite_->rect.width;
    float py = sprite_->rect.y + (local.y - d.y) / d.height * sprite_->rect.height;
    float a = 1;
    // If no alpha can be read, the point counts as a hit.
    if (!sprite_->texture->alphaAt(px / float(tex.width), py / float(tex.height), a)) return true;
    return a >= alphaHitTestMinimumThreshold;
}

void Image::buildGeometry(std::vector<UiVertex>& out) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect d = drawRect();
    Rect uv = sprite_ ? sprite_->uv() : Rect{0, 0, 1, 1};
    auto uvAt = [&](Vec2 p) {
        float fx = d.width > 0 ? (p.x - d.x) / d.width : 0, fy = d.height > 0 ? (p.y - d.y) / d.height : 0;
        return Vec2{uv.x + fx * uv.width, uv.y + fy * uv.height};
    };
    auto sub = [&](Rect part) {
        Vec2 a = uvAt({part.x, part.y}), b = uvAt({part.xMax(), part.yMax()});
        appendQuad(out, part, {a.x, a.y, b.x - a.x, b.y - a.y});
    };
    float f = fillAmount_;
    switch (fillMethod) {
        case FillMethod::None:
            appendQuad(out, d, uv);
            return;
        case FillMethod::Horizontal:
            if (f <= 0) return;
            // For width 200 and fill 0.25 from the right, the part starts at 150 and is 50 wide.
            sub(fillOrigin == OriginRight ? Rect{d.xMax() - d.width * f, d.y, d.width * f, d.height}
                                          : Rect{d.x, d.y, d.width * f, d.height});
            return;
        case FillMethod::Vertical:
            if (f <= 0) return;
            sub(fillOrigin == OriginTop ? Rect{d.x, d.yMax() - d.height * f, d.width, d.height * f}
                                        : Rect{d.x, d.y, d.width, d.height * f});
            return;
        default:
            break;
    }
    if (f <= 0) return;
    Vec2 c;
    float lo = 0, range = 360;  // the sweepable angles, counter-clockwise from lo
    // Keeps the index within the four-element tables below.
    int o = fillOrigin & 3;
    if (fillMethod == FillMethod::Radial360) {
        c = d.center();
        static const float kStart[4] = {-90, 0, 90, 180};
        lo = kStart[o];
    } else if (fillMethod == FillMethod::Radial180) {
        Vec2 mids[4] = {{d.center().x, d.y}, {d.x, d.center().y}, {d.center().x, d.yMax()}, {d.xMax(), d.center().y}};
        static const float kLo[4] = {0, -90, 180, 90};
        c = mids[o];
        lo = kLo[o];
        range = 180;
    } else {
        Vec2 cs[4] = {{d.x, d.y}, {d.x, d.yMax()}, {d.xMax(), d.yMax()}, {d.xMax(), d.y}};
        static const float kLo[4] = {0, -90, 180, 90};
        c = cs[o];
        lo = kLo[o];
        range = 90;
    }
    // Clockwise starts at the counter-clockwise end of the range (Radial360: both ends are the origin).
    float start = fillClockwise ? (fillMethod == FillMethod::Radial360 ? lo : lo + range) : lo;
    // A 90 degree fill with origin 0, clockwise at one half, starts at 90 and sweeps -45, covering
    // 90 down to 45.
    float sweep = (fillClockwise ? -1.0f : 1.0f) * range * f;
    Vec2 fan[8];
    int n = radialFan(c, start, sweep, d, fan);
    const Affine2D& m = rt->worldMatrix();
    UiVertex centre{m.apply(c), uvAt(c)};
    // n points make n - 1 triangles around the centre. Half of a 360 degree fill on a square, from
    // the bottom, has two edge midpoints and two corners, so three triangles.
    for (int i = 0; i + 1 < n; ++i)
        out.insert(out.end(),
                   {centre, UiVertex{m.apply(fan[i]), uvAt(fan[i])}, UiVertex{m.apply(fan[i + 1]), uvAt(fan[i + 1])}});
}

}  // namespace engine
