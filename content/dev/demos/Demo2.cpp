/*
 * Sets the button sliding between two places and gives the pointer its transform rather than a
 * fixed position.
 */
#include "content/dev/demos/Demo2.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/interaction/TutorialManager.h"

namespace JRB::Tutorial {

namespace tw = engine::tween;

void Demo2::onStart() {
    if (!button || pos.size() < 2 || !pos[0] || !pos[1]) return;
    engine::Transform& t = button->transform();
    t.setPosition(pos[0]->transform().position());
    // Endless yoyo: odd passes run to pos[1], even ones back, so a round trip takes 4 s.
    tw::moveTo(&t, pos[1]->transform().position(), 2)->setLoops(-1, tw::LoopType::Yoyo);
    if (auto* tm = TutorialManager::Instance()) tm->StartPointer(&t, true);
    button->onClick.addListener([] {
        if (auto* tm = TutorialManager::Instance()) tm->Stop();
    });
}

}  // namespace JRB::Tutorial
