/*
 * Gives the pointer two positions read once at start; the button is optional, and without one no
 * click here ends the slide.
 */
#include "content/dev/demos/Demo3.h"

#include "engine/core/GameObject.h"
#include "src/interaction/TutorialManager.h"

namespace JRB::Tutorial {

void Demo3::onStart() {
    if (pos.size() < 2 || !pos[0] || !pos[1]) return;
    if (auto* tm = TutorialManager::Instance())
        tm->StartPointer(pos[0]->transform().position(), pos[1]->transform().position(), true);
    if (button)
        button->onClick.addListener([] {
            if (auto* tm = TutorialManager::Instance()) tm->Stop();
        });
}

}  // namespace JRB::Tutorial
