#pragma once
// Skeletal player for a scene object (world units): the rig's pixels are scaled to world units
// at the canvas's reference density, so a figure looks the same size as on the canvas. Parts are
// drawn by sprite renderers in the player's sorting layer and order.
#include "engine/anim/SkeletonPlayer.h"

namespace engine {

class SkeletonAnimation : public SkeletonPlayer {
public:
    // 1080 reference pixels over the 10 world units of the camera's height.
    float pixelsPerUnitValue = 108.0f;
    float pixelsPerUnit() const override { return pixelsPerUnitValue; }

    void onLateUpdate() override;  // keeps the parts' sorting in step with the player's

protected:
    void showPicture(GameObject* part, const std::string& assetPath, Vec2 size, Vec2 pivot) override;
};

}  // namespace engine
