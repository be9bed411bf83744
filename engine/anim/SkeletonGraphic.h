#pragma once
// Skeletal player for the canvas: local units are canvas pixels, so rig pixels map one to one.
#include "engine/anim/SkeletonPlayer.h"

namespace engine {

class SkeletonGraphic : public SkeletonPlayer {
public:
    float pixelsPerUnit() const override { return 1.0f; }
};

}  // namespace engine
