#pragma once
// Shared by the files that define tween kinds: making a tween of a kind and refusing a missing
// target with one warning.
#include "engine/tween/Tween.h"

namespace engine::tween::detail {

// False, with a warning naming the tween, when the target is missing.
bool present(const void* target, const char* what);
// A tween of this kind on the target, ending at `end` (ops.dims floats).
TweenRef make(const KindOps& ops, Object* target, float duration, const float* end);

}  // namespace engine::tween::detail
