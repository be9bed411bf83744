/*
 * Sets the alpha hit threshold once, at creation, so the Image must already be on the object;
 * without one, only a warning is logged.
 */
#include "src/kit/AlphaHit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace JRB::Common {

void AlphaHit::onCreate() {
    if (auto* image = gameObject()->getComponent<engine::Image>())
        image->alphaHitTestMinimumThreshold = kThreshold;
    else
        engine::Log::warning("AlphaHit on " + gameObject()->name() + ": no image on the object");
}

}  // namespace JRB::Common
