#include "src/ads/AdsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace JRB::Ads {

namespace {
engine::Ref<AdsManager> g_instance;
}

AdsManager* AdsManager::Instance() {
    if (AdsManager* m = g_instance.get(); m && !m->destroyRequested()) return m;
    engine::GameObject* g = engine::GameObject::create("AdsManager");
    engine::Runtime::current().scenes().dontDestroyOnLoad(g);
    auto* m = g->addComponent<AdsManager>();
    g_instance = m;
    return m;
}

void AdsManager::onCreate() {
    if (!g_instance) g_instance = this;
}

void AdsManager::onDestroy() {
    if (g_instance.get() == this) g_instance.reset();
}

void AdsManager::ShowInterstitial(std::function<void(bool)> onShowAdFinished) {
    if (onShowAdFinished) onShowAdFinished(false);
}

}  // namespace JRB::Ads
