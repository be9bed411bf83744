/*
 * Takes a tween from the current engine's pool and fills in its end value, and turns a null target
 * into a logged warning.
 */
#include "engine/tween/KindSupport.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenEngine.h"

namespace engine::tween::detail {

bool present(const void* target, const char* what) {
    if (target) return true;
    Log::warning(std::string("Tween: ") + what + " on a missing target");
    return false;
}

TweenRef make(const KindOps& ops, Object* target, float duration, const float* end) {
    Tween* t = TweenEngine::current().make(&ops, target, duration);
    // The start value, where the kind reads one, waits for begin().
    for (int i = 0; i < ops.dims; ++i) t->b_[i] = end[i];
    return t->ref();
}

}  // namespace engine::tween::detail
