#include "src/frame/flow/RestingScreen.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Game::Scripts::UI {

void RestingScreen::onEnable() {
    engine::Calm& calm = engine::Runtime::current().calm();
    if (calm.restSeconds() <= 0) calm.setRestSeconds(kRestSeconds);
    if (!_permit) calm.allowRest(1);
    _permit = true;
    // A screen that has just appeared counts its idle time from now, like a touch.
    calm.wake(engine::Time::unscaledTime());
}

void RestingScreen::onDisable() {
    if (_permit) engine::Runtime::current().calm().allowRest(-1);
    _permit = false;
}

}  // namespace Game::Scripts::UI
