#pragma once
// Alpha tween on a canvas graphic that keeps its place in a sequence even when the authored
// graphic is missing (an empty tween of the same length stands in).
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Graphic.h"

namespace Game {

inline engine::tween::TweenRef FadeGraphic(engine::Graphic* g, float alpha, float duration) {
    if (!g) return engine::tween::floatTo(0, 0, duration, [](float) {});
    return engine::tween::fadeTo(g, alpha, duration);
}

}  // namespace Game
