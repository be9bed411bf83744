#include "src/games/game10_first/BackgroundScroll.h"

#include <cmath>

#include "engine/core/Time.h"

namespace Game::Scripts::Gameplay::Game10 {

void BackgroundScroll::onUpdate() {
    _calm.set(_rawImage && _speedX != 0);
    if (!_rawImage || _speedX == 0) return;
    engine::Rect r = _rawImage->uvRect;
    // Kept within one period, so a long journey never loses float precision.
    r.x = std::fmod(r.x + _speedX * engine::Time::deltaTime(), 1.0f);
    _rawImage->uvRect = r;
}

}  // namespace Game::Scripts::Gameplay::Game10
