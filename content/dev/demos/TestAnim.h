#pragma once
// Test component: plays one animation, looping, whenever its key is pressed.
#include "engine/core/Input.h"
#include "src/interaction/AnimationSpineController.h"

namespace JRB::Animation {

class TestAnim : public engine::Component {
public:
    engine::Ref<AnimationSpineController> spineControl;
    AnimationSpineController::SpineAnim anim;
    int key = engine::Key::Space;

    void onStart() override;
    void onUpdate() override;
};

}  // namespace JRB::Animation
