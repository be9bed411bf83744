/*
 * Hands the shared pointer the button's position, read once at start, and lets a click on the
 * button stop it.
 */
#include "content/dev/demos/Demo1.h"

#include "engine/core/GameObject.h"
#include "src/interaction/TutorialManager.h"

namespace JRB::Tutorial {

void Demo1::onStart() {
    if (!button) return;
    if (auto* tm = TutorialManager::Instance()) tm->StartPointer(button->transform().position(), true);
    button->onClick.addListener([] {
        if (auto* tm = TutorialManager::Instance()) tm->Stop();
    });
}

}  // namespace JRB::Tutorial
