#include "engine/core/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

Rect RectTransform::parentRect() const {
    Transform* p = parent();
    if (p && p->isRect()) return static_cast<RectTransform*>(p)->rect();
    return {};
}

Vec2 RectTransform::parentOffset() const {
    Rect pr = parentRect();
    float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

Rect RectTransform::rect() const {
    // Cached beside the world matrix: computing that brings the parents up to date and clears
    // dirty_, and anything that changes a rectangle up the chain marks this one dirty again.
    if (rectValid_ && !dirty_) return rect_;
    worldMatrix();
    Rect pr = parentRect();
    float w = pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    float h = pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    rect_ = {-pivot_.x * w, -pivot_.y * h, w, h};
    rectValid_ = true;
    return rect_;
}

void RectTransform::invalidateChildren() {
    // Children place themselves against this rectangle: they go stale even if we did not move.
    dirty_ = false;
    invalidate();
}

void RectTransform::setAnchorMin(Vec2 v) {
    anchorMin_ = v;
    invalidateChildren();
}
void RectTransform::setAnchorMax(Vec2 v) {
    anchorMax_ = v;
    invalidateChildren();
}
void RectTransform::setPivot(Vec2 v) {
    pivot_ = v;
    invalidateChildren();
}
void RectTransform::setAnchoredPosition(Vec2 v) {
    localPosition_.x = v.x;
    localPosition_.y = v.y;
    anchored_ = v;
    invalidate();
}
void RectTransform::setSizeDelta(Vec2 v) {
    sizeDelta_ = v;
    invalidateChildren();
}
void RectTransform::setSize(Vec2 size) {
    Rect pr = parentRect();
    setSizeDelta(
        {size.x - pr.width * (anchorMax_.x - anchorMin_.x), size.y - pr.height * (anchorMax_.y - anchorMin_.y)});
}

void RectTransform::setLocalPosition(Vec3 p) {
    Vec2 o = parentOffset();
    anchored_ = {p.x - o.x, p.y - o.y};
    localPosition_ = {anchored_.x, anchored_.y, p.z};
    invalidate();
}

void RectTransform::worldCorners(Vec2 out[4]) const {
    Rect r = rect();
    const Affine2D& m = worldMatrix();
    out[0] = m.apply({r.x, r.y});
    out[1] = m.apply({r.x, r.yMax()});
    out[2] = m.apply({r.xMax(), r.yMax()});
    out[3] = m.apply({r.xMax(), r.y});
}

bool RectTransform::containsWorldPoint(Vec2 world) const {
    const Affine2D& m = worldMatrix();
    if (std::fabs(m.determinant()) < 1e-12f) return false;  // scale 0: invisible and unhittable
    Vec2 local = m.inverse().apply(world);
    return rect().contains(local);
}

}  // namespace engine
