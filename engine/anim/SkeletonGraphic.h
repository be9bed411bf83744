#pragma once
// Skeletal player for the canvas: local units are canvas pixels, so rig pixels map one to one.
// Each part object carries an image sized and pivoted like the rig's part.
#include "engine/anim/SkeletonPlayer.h"

namespace engine {

class SkeletonGraphic : public SkeletonPlayer {
public:
    float pixelsPerUnit() const override { return 1.0f; }
    // Parts take no pointer hits unless asked: a figure should not block what lies under it.
    bool raycastTarget = false;

protected:
    void showPicture(GameObject* part, const std::string& assetPath, Vec2 size, Vec2 pivot) override;
};

}  // namespace engine
