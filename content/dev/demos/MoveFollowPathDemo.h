#pragma once
// Sample: walks an object along a path cut into 30 steps. A puts it on the next of the 31 points
// (after the last, back to the first); M tweens it from point to point at speed 15, each tween
// starting the next, up to the end; S stops that tween.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "src/interaction/CustomPath.h"

namespace JRB::ActionLib {

class MoveFollowPathDemo : public engine::Component {
public:
    static constexpr int kSteps = 30;
    static constexpr float kSpeed = 15;

    engine::Ref<CustomPath> path;           // authored
    engine::Ref<engine::GameObject> mover;  // authored

    int Count() const { return _count; }
    void StepOnce();    // key A
    void MoveAlong();   // key M
    void StopMoving();  // key S

    void onUpdate() override;

private:
    void MoveFrom(int point);
    int _count = 0;
    engine::tween::TweenRef _tween;
};

}  // namespace JRB::ActionLib
