// "HouseAds": shows the house-advert screens on their own, for screenshots and for trying them in a
// window: the house-ad manager fetches from the development server (scripts/play starts one), then
// the interstitial shows; once its count-down allows, it closes and the rewarded video follows.
//   zubby --headless --scene HouseAds --frames 20000 --screenshots out/ --every 1   (quits after the video)
#include <chrono>
#include <functional>

#include "content/kit/Kit.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registrations.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "src/ads/house/InterstitialsAdsFormat.h"
#include "src/ads/house/VeyAdsManager.h"
#include "src/ads/house/VideoRewardAdsFormat.h"

namespace content::dev {

using namespace engine;
using JRB::Ads::VeyAdsManager;

namespace {

class HouseAdsDemo : public Component {
public:
    // "HouseAdsPortrait": the portrait screens, drawn in the middle of the landscape window.
    bool portrait = false;
    void onStart() override { startRoutine(portrait ? runPortrait() : run()); }

private:
    // The house-ad manager on its persistent object, set up; `ready` holds once it has an advert
    // (or 20 s of wall clock have passed: headless frames run far faster than the network answers).
    VeyAdsManager* startManager(std::function<bool()>& ready) {
        GameObject* host = GameObject::create("AdsManager");
        Runtime::current().scenes().dontDestroyOnLoad(host);
        VeyAdsManager* manager = host->addComponent<VeyAdsManager>();
        manager->Setup();
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        ready = [manager, giveUp] { return manager->HasAds() || std::chrono::steady_clock::now() > giveUp; };
        return manager;
    }

    Routine runPortrait() {
        std::function<bool()> hasAds;
        VeyAdsManager* manager = startManager(hasAds);
        GameObject* host = manager->gameObject();
        WaitUntil ready(hasAds);
        co_await ready;
        JRB::Ads::AdAsset* asset = manager->GetAdAsset();
        if (!asset) co_return;
        GameObject* inter = Runtime::current().templates().instantiate(VeyAdsManager::InterPortrait, host);
        inter->getComponent<JRB::Ads::Format::InterstitialsAdsFormat>()->Show(asset, {});
        co_await WaitSecondsRealtime(6.0);
        inter->setActive(false);
        GameObject* video = Runtime::current().templates().instantiate(VeyAdsManager::VideoPortrait, host);
        video->getComponent<JRB::Ads::Format::VideoRewardAdsFormat>()->Show(asset, {});
        co_await WaitSecondsRealtime(6.0);
        Application::quit();
    }

    Routine run() {
        std::function<bool()> hasAds;
        VeyAdsManager* manager = startManager(hasAds);
        WaitUntil ready(hasAds);
        co_await ready;
        Log::info(std::string("HouseAds: ") + (manager->HasAds() ? "showing the interstitial" : "no advert came"));
        bool closed = false;
        bool* closedFlag = &closed;
        if (!manager->ShowInterstitial([closedFlag](bool) { *closedFlag = true; })) co_return;
        // Close as a child would, once the count-down has run out.
        JRB::Ads::Format::InterstitialsAdsFormat* screen = manager->InterAds();
        WaitUntil closeable([screen] { return screen->IsCloseable(); });
        co_await closeable;
        co_await WaitSecondsRealtime(1.0);
        screen->Callback_CloseAds();
        Log::info("HouseAds: showing the rewarded video");
        manager->ShowRewardVideo([] { Log::info("HouseAds: reward earned"); },
                                 [] { Log::info("HouseAds: video closed"); });
        co_await WaitSecondsRealtime(10.0);
        Application::quit();
    }
};

void build(Scene&, bool portrait) {
    kit::camera();
    GameObject* canvas = kit::canvas();
    kit::fullScreenImage(canvas, "Background", "art/ui/background_gameplay.svg");
    canvas->addComponent<HouseAdsDemo>()->portrait = portrait;
}

void registerScene(Runtime& rt) {
    rt.scenes().registerScene("HouseAds", [](Scene& s) { build(s, false); });
    rt.scenes().registerScene("HouseAdsPortrait", [](Scene& s) { build(s, true); });
}
ENGINE_REGISTER(registerScene);

}  // namespace

}  // namespace content::dev
