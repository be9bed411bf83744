#pragma once
// Placement of a game object: local position, Euler rotation (degrees) and scale relative to the
// parent. Only z rotation and x/y scale take part in the flat world placement; z position is kept
// for depth. World values are cached and recomputed when an ancestor changes.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

class Transform : public Object {
public:
    explicit Transform(GameObject* owner);
    virtual ~Transform() = default;

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const;

    Vec3 localPosition() const;
    virtual void setLocalPosition(Vec3 p);
    Vec3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vec3 e);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);

    Vec3 position() const;
    void setPosition(Vec3 p);
    Vec3 eulerAngles() const;  // world rotation; z is the sum along the chain
    void setEulerAngles(Vec3 e);
    Vec3 lossyScale() const;

    // Parent-independent world matrix (x/y) and the accumulated z offset.
    const Affine2D& worldMatrix() const;
    Vec2 transformPoint(Vec2 local) const { return worldMatrix().apply(local); }
    Vec2 inverseTransformPoint(Vec2 world) const { return worldMatrix().inverse().apply(world); }

    // Hierarchy shortcuts on the owner.
    void setParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* child(int index) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling();
    void setAsLastSibling();

    // Marks this subtree's cached world matrices stale.
    void invalidate();

    virtual bool isRect() const { return false; }

protected:
    virtual Vec2 parentOffset() const { return {0, 0}; }  // RectTransform adds anchor offsets here
    friend class GameObject;
    GameObject* owner_;
    Vec3 localPosition_{0, 0, 0};
    Vec3 localEuler_{0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    mutable Affine2D world_;
    mutable float worldZ_ = 0;
    mutable bool dirty_ = true;
    // RectTransform's rectangle, valid only while dirty_ is false: the flag that staleness of the
    // world matrix already walks down the tree covers the rectangle too.
    mutable bool rectValid_ = false;
    mutable Rect rect_;
    void recompute() const;
};

}  // namespace engine
