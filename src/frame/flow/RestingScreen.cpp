#include "src/frame/flow/RestingScreen.h"

#include "engine/core/Runtime.h"

namespace Game::Scripts::UI {

void RestingScreen::onEnable() {
    engine::Calm& calm = engine::Runtime::current().calm();
    if (calm.restSeconds() <= 0) calm.setRestSeconds(kRestSeconds);
    if (!_permit) calm.allowRest(1);
    _permit = true;
}

void RestingScreen::onDisable() {
    if (_permit) engine::Runtime::current().calm().allowRest(-1);
    _permit = false;
}

}  // namespace Game::Scripts::UI
