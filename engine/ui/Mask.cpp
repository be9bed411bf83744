/*
 * Turns the object's rectangle, less its padding, into a world-aligned clip rectangle.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"

namespace engine {

bool RectMask::worldClipRect(Rect& out) const {
    RectTransform* rt = rectTransform();
    if (!rt) return false;
    Rect r = rt->rect();
    // Padding larger than the rectangle gives zero size, not negative: width 10 with padding 6
    // yields max(0, -2) = 0.
    r = {r.x + padding.x, r.y + padding.y, std::max(0.0f, r.width - 2 * padding.x),
         std::max(0.0f, r.height - 2 * padding.y)};
    const Affine2D& m = rt->worldMatrix();
    // Under rotation any corner can be the extreme one, so all four are compared.
    Vec2 p[4] = {m.apply({r.x, r.y}), m.apply({r.x, r.yMax()}), m.apply({r.xMax(), r.yMax()}),
                 m.apply({r.xMax(), r.y})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

}  // namespace engine
