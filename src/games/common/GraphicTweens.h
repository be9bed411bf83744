#pragma once
// Alpha tweens on UI graphics, for the games' fades until the tween library has its own.
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace Game::Scripts::Common {

inline engine::tween::TweenRef FadeTo(engine::Graphic* g, float alpha, float duration) {
    engine::Ref<engine::Graphic> ref = g;
    return engine::tween::to(
        g, [ref] { return ref ? ref->alpha() : 0.0f; },
        [ref](float a) {
            if (ref) ref->setAlpha(a);
        },
        alpha, duration);
}

}  // namespace Game::Scripts::Common
