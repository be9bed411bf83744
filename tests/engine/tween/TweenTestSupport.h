#pragma once
// Shared bits of the tween tests: a component with a plain float to tween, and a frame counter.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace tween_test {

struct Fader : engine::Component {
    float alpha = 0;
};

inline engine::tween::TweenRef fade(Fader* f, float to, float duration) {
    return engine::tween::to(
        f, [f] { return f->alpha; }, [f](float v) { f->alpha = v; }, to, duration);
}

inline Fader* makeFader(const char* name, float alpha = 0) {
    auto* f = engine::GameObject::create(name)->addComponent<Fader>();
    f->alpha = alpha;
    return f;
}

}  // namespace tween_test
