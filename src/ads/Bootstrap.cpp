/*
 * Marks its object persistent before parenting the facade to it, so both outlive a scene change.
 */
#include "src/ads/Bootstrap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "src/ads/AdsManager.h"

namespace JRB::Ads {

void Bootstrap::onCreate() {
    engine::Runtime::current().scenes().dontDestroyOnLoad(gameObject());
    AdsManager::Instance()->Preload(&transform());
}

}  // namespace JRB::Ads
