// Component's tween members. Core only declares them (with tween::TweenRef forward-declared): the
// tween layer, which sits above core, defines them, so core includes nothing above itself.
#include "engine/core/Component.h"
#include "engine/tween/Tweens.h"

namespace engine {

tween::TweenRef Component::sequence() { return tween::sequence()->setOwner(this); }
tween::TweenRef Component::own(tween::TweenRef t) { return t->setOwner(this); }

}  // namespace engine
