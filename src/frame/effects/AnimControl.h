#pragma once
// A character's animation switch: maps a StateAnim to one of five authored animations and plays
// it looping.
#include "engine/core/Component.h"
#include "src/frame/types/GameEnums.h"
#include "src/interaction/AnimationSpineController.h"

namespace Game::Scripts::Anim {

class AnimControl : public engine::Component {
public:
    using SpineAnim = JRB::Animation::AnimationSpineController::SpineAnim;
    SpineAnim RUN{"run", {}}, JUMP{"jump", {}}, IDLE{"idle", {}}, EXCITED{"excited", {}}, LAC_DAU{"head_shake", {}};
    engine::Ref<JRB::Animation::AnimationSpineController> _animationSpineController;

    void SetAnimationState(Manager::All::StateAnim state);

    void onStart() override;
};

}  // namespace Game::Scripts::Anim
