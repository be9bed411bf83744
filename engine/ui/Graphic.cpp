/*
 * Supplies the default shape of a canvas element: its rectangle, used both for hit tests and as
 * two textured triangles in world space.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

Canvas* Graphic::canvas() const { return gameObject() ? gameObject()->getComponentInParent<Canvas>(true) : nullptr; }

bool Graphic::raycastHit(Vec2 worldPoint) const {
    RectTransform* rt = rectTransform();
    return rt && rt->containsWorldPoint(worldPoint);
}

void Graphic::appendQuad(std::vector<UiVertex>& out, Rect local, Rect uv) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    // Each corner is transformed on its own, so rotation and mirroring carry over to the quad.
    const Affine2D& m = rt->worldMatrix();
    UiVertex bl{m.apply({local.x, local.y}), {uv.x, uv.y}};
    UiVertex tl{m.apply({local.x, local.yMax()}), {uv.x, uv.yMax()}};
    UiVertex tr{m.apply({local.xMax(), local.yMax()}), {uv.xMax(), uv.yMax()}};
    UiVertex br{m.apply({local.xMax(), local.y}), {uv.xMax(), uv.y}};
    // Six vertices without an index list: the triangles share the diagonal from bottom left to top
    // right.
    out.insert(out.end(), {bl, tl, tr, bl, tr, br});
}

void Graphic::buildGeometry(std::vector<UiVertex>& out) const {
    if (RectTransform* rt = rectTransform()) appendQuad(out, rt->rect(), {0, 0, 1, 1});
}

}  // namespace engine
