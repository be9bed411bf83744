// "CrossPromoDemo": the gameplay backdrop with the self-contained cross-promotion unit opened on
// it, to look at both screens in a window or in headless screenshots (nothing in the game opens
// them). The interstitial opens at 0.5 s; when it is closed the rewarded video opens; when that is
// closed the interstitial opens again.
#include "content/kit/Kit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registrations.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "src/ads/crosspromo/CrossPromoIAA.h"

namespace content::dev {

using namespace engine;
using JRB::CrossPromoIAA::CrossPromoIAA;

namespace {

class CrossPromoDemo : public Component {
public:
    void onStart() override { startRoutine(begin()); }

private:
    Routine begin() {
        co_await WaitSecondsRealtime(0.5);
        showInterstitial();
    }
    void showInterstitial() {
        if (auto* unit = CrossPromoIAA::Instance()) unit->ShowIntertitials([this] { showVideo(); });
    }
    void showVideo() {
        if (auto* unit = CrossPromoIAA::Instance()) unit->ShowRewardedVideo([this] { showInterstitial(); });
    }
};

void build(Scene&) {
    kit::camera();
    GameObject* canvas = kit::canvas();
    kit::fullScreenImage(canvas, "Background", "art/ui/background_gameplay.svg");
    canvas->addComponent<CrossPromoDemo>();
}

void registerScene(Runtime& rt) { rt.scenes().registerScene("CrossPromoDemo", build); }

}  // namespace

}  // namespace content::dev

ENGINE_REGISTER(content::dev::registerScene);
