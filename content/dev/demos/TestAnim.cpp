/*
 * Finds the controller on its own object at start, then replays the chosen animation at each key
 * press, doing nothing without one.
 */
#include "content/dev/demos/TestAnim.h"

#include "engine/core/GameObject.h"

namespace JRB::Animation {

void TestAnim::onStart() {
    spineControl = gameObject()->getComponent<AnimationSpineController>();
    if (auto* c = spineControl.get()) c->InitValue(nullptr);
}

void TestAnim::onUpdate() {
    if (!engine::Input::getKeyDown(key)) return;
    if (auto* c = spineControl.get()) c->PlayAnimation(anim, true, false, {});
}

}  // namespace JRB::Animation
