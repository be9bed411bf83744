/*
 * Stores local placement and derives world placement on demand. A local setter stores its value
 * and marks the subtree stale; the next world read rebuilds a stale node from its parent, climbing
 * as far as the chain is stale. World setters first convert into the parent's terms and end in the
 * local setters. Hierarchy calls go to the owner, which holds the tree.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform::Transform(GameObject* owner) : owner_(owner) { shareLife(owner->lifeToken()); }

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::localPosition() const {
    Vec2 o = parentOffset();
    return {localPosition_.x + o.x, localPosition_.y + o.y, localPosition_.z};
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    invalidate();
}

void Transform::setLocalEulerAngles(Vec3 e) {
    localEuler_ = e;
    invalidate();
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    invalidate();
}

void Transform::invalidate() {
    rectValid_ = false;
    if (dirty_) return;  // a stale node implies a stale subtree (and no valid rectangle in it)
    dirty_ = true;
    for (auto& c : owner_->children()) c->transform().invalidate();
}

void Transform::recompute() const {
    Vec3 lp = localPosition();
    Affine2D local = Affine2D::trs({lp.x, lp.y}, localEuler_.z, {localScale_.x, localScale_.y});
    if (Transform* p = parent()) {
        // This call must come before the read of the parent's worldZ_, because it refreshes that
        // cached depth too. Depths add without scaling: parent 2 and local 3 give 5.
        world_ = p->worldMatrix() * local;
        worldZ_ = p->worldZ_ + lp.z;
    } else {
        world_ = local;
        worldZ_ = lp.z;
    }
    dirty_ = false;
}

const Affine2D& Transform::worldMatrix() const {
    if (dirty_) recompute();
    return world_;
}

Vec3 Transform::position() const {
    const Affine2D& m = worldMatrix();
    return {m.tx, m.ty, worldZ_};
}

void Transform::setPosition(Vec3 p) {
    Transform* par = parent();
    if (!par) {
        setLocalPosition(p);
        return;
    }
    Vec2 local = par->worldMatrix().inverse().apply({p.x, p.y});  // also brings worldZ_ up to date
    setLocalPosition({local.x, local.y, p.z - par->worldZ_});
}

// Angles are summed per axis and not wrapped, so 270 under a parent at 180 reads as 450.
Vec3 Transform::eulerAngles() const {
    Vec3 e = localEuler_;
    for (Transform* p = parent(); p; p = p->parent()) e = e + p->localEuler_;
    return e;
}

void Transform::setEulerAngles(Vec3 e) {
    // The parent's summed angles are taken off: a world angle of 90 under a parent at 30 is stored
    // as 60.
    Vec3 parentE = parent() ? parent()->eulerAngles() : Vec3{};
    setLocalEulerAngles(e - parentE);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    // Scales multiply axis by axis and rotation is left out, unlike in worldMatrix().
    for (Transform* p = parent(); p; p = p->parent())
        s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    return s;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    owner_->setParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}
int Transform::childCount() const { return owner_->childCount(); }
Transform* Transform::child(int index) const {
    GameObject* c = owner_->child(index);
    return c ? &c->transform() : nullptr;
}
int Transform::siblingIndex() const { return owner_->siblingIndex(); }
void Transform::setSiblingIndex(int index) { owner_->setSiblingIndex(index); }
void Transform::setAsFirstSibling() { owner_->setAsFirstSibling(); }
void Transform::setAsLastSibling() { owner_->setAsLastSibling(); }

}  // namespace engine
