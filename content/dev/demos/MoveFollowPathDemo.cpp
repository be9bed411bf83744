/*
 * Turns three keys into moves along a path, by single jumps or by a chain of tweens. Both share
 * _count, the last point reached, so stepping after a stop goes on from there.
 */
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
    // After 29 comes 30, the path's end at 30/30 = 1; the next press wraps to 0.
    _count = _count >= kSteps ? 0 : _count + 1;
    mover->transform().setPosition(path->GetPos(float(_count) / kSteps));
}

void MoveFollowPathDemo::MoveAlong() {
    if (!path || !mover) return;
    // Ends a running chain first; otherwise two would move the same object.
    StopMoving();
    MoveFrom(0);
}

void MoveFollowPathDemo::MoveFrom(int point) {
    // Point 30 has no successor, so the chain ends here.
    if (!path || !mover || point >= kSteps) return;
    _count = point;
    _tween = TweenManager::TweenMoveVelocity(&mover->transform(), path->GetPos(float(point + 1) / kSteps), kSpeed);
    if (!_tween) return;
    own(_tween);
    _tween->onComplete([this, point] {
        _count = point + 1;
        MoveFrom(point + 1);
    });
}

void MoveFollowPathDemo::StopMoving() {
    if (_tween) TweenManager::KillTween(_tween);
    _tween = {};
}

}  // namespace JRB::ActionLib
