/*
 * Hands out one persistent canvas and forwards each show request to the matching screen on it. The
 * screen shape is measured when the object registers, and that stored value goes along with every
 * request, so the screens can pick pictures or clips that fit.
 */
#include "src/ads/crosspromo/CrossPromoIAA.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "src/frame/flow/Singleton.h"

namespace JRB::CrossPromoIAA {

using namespace engine;

CurrentResolution CrossPromoIAA::Classify(float aspect) {
    if (aspect >= 2.0f) return CurrentResolution::LongScreen;
    if (aspect >= 1.7f) return CurrentResolution::NormalScreen;
    // Tests run from widest to narrowest: 2400x1080 (2.22) is long, 1920x1080 (1.78) normal, 4:3
    // (1.33) tablet.
    return CurrentResolution::TabletScreen;
}

CrossPromoIAA* CrossPromoIAA::Instance() {
    if (CrossPromoIAA* live = Game::Singleton<CrossPromoIAA>::Instance()) return live;
    auto& rt = Runtime::current();
    if (!rt.templates().has(kTemplateName)) {
        Log::error(std::string("CrossPromoIAA: no template \"") + kTemplateName + "\"");
        // Callers must expect null here; nothing is remembered, so the next call tries again.
        return nullptr;
    }
    GameObject* canvas = rt.templates().instantiate(kTemplateName);
    if (!canvas) return nullptr;
    rt.scenes().dontDestroyOnLoad(canvas);
    auto* made = canvas->getComponent<CrossPromoIAA>();
    if (!made) Log::error("CrossPromoIAA: the template has no CrossPromoIAA");
    return made;
}

void CrossPromoIAA::OnRegistered() {
    // Without a main camera the shape stays NormalScreen.
    if (Camera* cam = Camera::main()) currentResolution = Classify(cam->aspect());
}

void CrossPromoIAA::ShowIntertitials(std::function<void()> onInterSuccess_) {
    if (!interstitials) return;
    // Closing a screen deactivates its object, so it is switched on again before each show.
    interstitials->gameObject()->setActive(true);
    interstitials->ShowIntertitials(std::move(onInterSuccess_), currentResolution);
}

void CrossPromoIAA::ShowRewardedVideo(std::function<void()> onRewardedClose_) {
    if (!rewardedVideo) return;
    rewardedVideo->gameObject()->setActive(true);
    rewardedVideo->ShowRewardVideo(std::move(onRewardedClose_), currentResolution);
}

}  // namespace JRB::CrossPromoIAA
