/*
 * Makes its object clickable: creation adds a click listener, reusing an EventTrigger already
 * present, and a click hides the object, then asks the SpawnManager, if one exists, for a blast at
 * the same x and y with z 0.
 */
#include "src/frame/FxBong.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "src/frame/SpawnManager.h"

namespace Game::Scripts::FX {

using namespace engine;

void FxBong::onCreate() {
    auto* trigger = gameObject()->getComponent<EventTrigger>();
    if (!trigger) trigger = gameObject()->addComponent<EventTrigger>();
    trigger->addListener(EventTriggerType::PointerClick, [this](PointerEventData&) { ClickDestroy(); });
}

void FxBong::onEnable() {}

void FxBong::onDisable() {}

void FxBong::ClickDestroy() {
    gameObject()->setActive(false);
    Vec3 p = transform().position();
    if (auto* s = Manager::GAMEPLAY::SpawnManager::Instance()) s->SpawnBlastFx({p.x, p.y, 0});
}

}  // namespace Game::Scripts::FX
