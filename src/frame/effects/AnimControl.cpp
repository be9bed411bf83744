/*
 * Fetches the spine controller from its own object at start and forwards each state to it as a
 * looping animation. While that reference is empty, a state change has no effect and is not
 * remembered.
 */
#include "src/frame/effects/AnimControl.h"

#include "engine/core/GameObject.h"

namespace Game::Scripts::Anim {

using Manager::All::StateAnim;

void AnimControl::onStart() {
    _animationSpineController = gameObject()->getComponent<JRB::Animation::AnimationSpineController>();
    if (auto* c = _animationSpineController.get()) c->InitValue(nullptr);
}

void AnimControl::SetAnimationState(StateAnim state) {
    const SpineAnim* anim = nullptr;
    switch (state) {
        case StateAnim::EXCITED:
            anim = &EXCITED;
            break;
        case StateAnim::LACDAU:
            anim = &LAC_DAU;
            break;
        case StateAnim::RUN:
            anim = &RUN;
            break;
        case StateAnim::JUMP:
            anim = &JUMP;
            break;
        case StateAnim::IDLE:
            anim = &IDLE;
            break;
        default:
            // An unmapped state leaves the controller untouched; returning here also keeps anim
            // from being null below.
            return;
    }
    if (auto* c = _animationSpineController.get()) c->PlayAnimation(*anim, true, false, {});
}

}  // namespace Game::Scripts::Anim
