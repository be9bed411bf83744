#include "src/frame/effects/FxBong.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventTrigger.h"
#include "src/frame/effects/SpawnManager.h"

namespace Game::Scripts::FX {

using namespace engine;

void FxBong::onCreate() {
    auto* trigger = gameObject()->getComponent<EventTrigger>();
    if (!trigger) trigger = gameObject()->addComponent<EventTrigger>();
    trigger->addListener(EventTriggerType::PointerClick, this, [this](PointerEventData&) { ClickDestroy(); });
}

// Drifts up and away; the top of the view is y 5, so y 10 is well out of sight.
void FxBong::onEnable() { tween::moveYTo(&transform(), 10, 10); }

void FxBong::onDisable() { tween::kill(&transform()); }

void FxBong::ClickDestroy() {
    gameObject()->setActive(false);
    Vec3 p = transform().position();
    if (auto* s = Manager::GAMEPLAY::SpawnManager::Instance()) s->SpawnBlastFx({p.x, p.y, 0});
}

}  // namespace Game::Scripts::FX
