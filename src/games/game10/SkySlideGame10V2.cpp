/*
 * While moving is set, shifts each child left by the frame's share of speed and wraps it round.
 */
#include "src/games/game10/SkySlideGame10V2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Game::Scripts::Gameplay::Game10V2 {

using namespace engine;

void SkySlideGame10V2::onUpdate() {
    _calm.set(moving);
    if (!moving) return;
    float step = speed * Time::deltaTime();
    for (int i = 0; i < gameObject()->childCount(); ++i) {
        RectTransform* rt = gameObject()->child(i)->rectTransform();
        if (!rt) continue;
        Vec2 p = rt->anchoredPosition();
        p.x -= step;
        // Adding two widths keeps the overshoot: with width 1920, a copy at -1925 goes to 1915.
        if (p.x <= -width) p.x += 2 * width;
        rt->setAnchoredPosition(p);
    }
}

}  // namespace Game::Scripts::Gameplay::Game10V2
