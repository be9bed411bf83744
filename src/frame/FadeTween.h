#pragma once
// Alpha tweens on canvas graphics, made from the library's generic value tween so any graphic
// (image, text) fades the same way.
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace Game {

inline engine::tween::TweenRef FadeGraphic(engine::Graphic* g, float alpha, float duration) {
    if (!g) return engine::tween::floatTo(0, 0, duration, [](float) {});
    return engine::tween::to(
        g, [g] { return g->alpha(); }, [g](float a) { g->setAlpha(a); }, alpha, duration);
}

}  // namespace Game
