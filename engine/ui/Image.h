#pragma once
// A sprite stretched over the rectangle (or fitted, with preserveAspect), optionally filled in
// part. Without a sprite it is a plain coloured rectangle (blockers and panels).
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    // None and Simple both mean "draw the whole sprite".
    enum class FillMethod { None = 0, Simple = 0, Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // Radial360 0 bottom, 1 right, 2 top, 3 left (Radial90/180 use the same numbering for corners/edges).
    enum FillOrigin { OriginLeft = 0, OriginRight = 1, OriginBottom = 0, OriginTop = 1 };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    // Sizes the rectangle to the sprite's pixel size (at 100 pixels per canvas unit scale).
    void setNativeSize();

    FillMethod fillMethod = FillMethod::None;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float v) { fillAmount_ = clamp01(v); }
    bool isFilled() const { return fillMethod != FillMethod::None; }

    bool preserveAspect = false;
    // Pixels whose alpha is below this do not take hits (0: the whole rectangle hits). Needs
    // readable pixels (PNG); otherwise the rectangle hits.
    float alphaHitTestMinimumThreshold = 0;

    // The part of the rectangle (local space) the sprite covers: the whole rectangle, or the
    // centred fitted part when preserveAspect is on.
    Rect drawRect() const;
    bool raycastHit(Vec2 worldPoint) const override;
    // The sprite's part of the texture over drawRect(), cut by the fill: horizontal and vertical
    // fills keep the part from the origin side; radial fills sweep from the origin (Radial360: from
    // the bottom, right, top or left edge's middle around the centre; Radial180: around the middle
    // of the bottom, left, top or right edge; Radial90: around the bottom-left, top-left, top-right
    // or bottom-right corner), clockwise unless fillClockwise is off.
    void buildGeometry(std::vector<UiVertex>& out) const override;

private:
    std::shared_ptr<Sprite> sprite_;
    float fillAmount_ = 1;
};

}  // namespace engine
