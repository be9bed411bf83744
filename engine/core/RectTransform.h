#pragma once
// User-interface rectangle. Like the usual anchor model: the parent's rectangle, the anchors
// (fractions of it) and the pivot (fraction of this rectangle) give the anchor reference point;
// anchoredPosition is the pivot's offset from that point; the size is the anchor span plus
// sizeDelta. The anchored position is the stored value, so a parent resize keeps it.
#include "engine/core/Transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    explicit RectTransform(GameObject* owner) : Transform(owner) {}

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchored_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(Vec2 v);
    void setAnchorMax(Vec2 v);
    void setAnchors(Vec2 min, Vec2 max) {
        setAnchorMin(min);
        setAnchorMax(max);
    }
    void setPivot(Vec2 v);  // keeps the anchored position, so the rectangle moves around the pivot
    void setAnchoredPosition(Vec2 v);
    void setSizeDelta(Vec2 v);
    void setSize(Vec2 size);  // sets sizeDelta so that the rectangle has this size

    // Local rectangle (in this object's own space, pivot at the origin).
    Rect rect() const;
    // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void worldCorners(Vec2 out[4]) const;
    // Whether a world point lies inside this (possibly rotated or mirrored) rectangle.
    bool containsWorldPoint(Vec2 world) const;

    void setLocalPosition(Vec3 p) override;
    bool isRect() const override { return true; }

protected:
    Vec2 parentOffset() const override;

private:
    Rect parentRect() const;
    void invalidateChildren();
    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 anchored_{0, 0}, sizeDelta_{100, 100};
};

}  // namespace engine
