#include "content/dev/demos/MoveFollowPathDemo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "src/kit/TweenManager.h"

namespace JRB::ActionLib {

using JRB::Common::TweenManager;

void MoveFollowPathDemo::onUpdate() {
    if (engine::Input::getKeyDown('a')) StepOnce();
    if (engine::Input::getKeyDown('m')) MoveAlong();
    if (engine::Input::getKeyDown('s')) StopMoving();
}

void MoveFollowPathDemo::StepOnce() {
    if (!path || !mover) return;
    count_ = count_ >= kSteps ? 0 : count_ + 1;
    mover->transform().setPosition(path->GetPos(float(count_) / kSteps));
}

void MoveFollowPathDemo::MoveAlong() {
    if (!path || !mover) return;
    StopMoving();
    MoveFrom(0);
}

void MoveFollowPathDemo::MoveFrom(int point) {
    if (!path || !mover || point >= kSteps) return;
    count_ = point;
    tween_ = TweenManager::TweenMoveVelocity(&mover->transform(), path->GetPos(float(point + 1) / kSteps), kSpeed);
    if (!tween_) return;
    own(tween_);
    tween_->onComplete([this, point] {
        count_ = point + 1;
        MoveFrom(point + 1);
    });
}

void MoveFollowPathDemo::StopMoving() {
    if (tween_) TweenManager::KillTween(tween_);
    tween_ = {};
}

}  // namespace JRB::ActionLib
