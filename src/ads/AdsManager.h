#pragma once
// The one door through which the game reaches advertising. It owns the two advert sources on its
// own persistent object, the ad-network wrapper (AdsAdmob) and the house-ad manager
// (VeyAdsManager), decides which serves each full-screen request, spaces interstitials apart on
// the scaled game clock and keeps three counters in the settings store ("show_ads_count",
// "show_vey_ads_count", "click_vey_ads_count"). Main thread only.
//
// Source choice for a full-screen request: the house source when it has adverts from the server,
// no house advert was ever tapped, show_ads_count % 3 == 2 and show_vey_ads_count is below the
// server's ad_count; otherwise the network, falling back to the house when the network has nothing
// loaded. The counters and the spacing clock move only when an advert is really put on screen.
#include <functional>

#include "engine/core/Component.h"
#include "src/frame/flow/Singleton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace JRB::Ads {

class AdsAdmob;
class VeyAdsManager;

class AdsManager : public Game::SceneSingleton<AdsManager> {
public:
    // Created on first use, on a persistent object named "AdsManager".
    static AdsManager* Instance();
    // Tests: how the house source is made (default: a plain VeyAdsManager on the given object).
    static std::function<VeyAdsManager*(engine::GameObject*)> houseSourceFactory;

    void Preload() {}
    void Preload(engine::Transform* parent);

    // Whether an interstitial may be shown now; reading it can start a network load.
    bool HasInters();
    bool HasRewardVideo();
    bool HasRewardInter();
    void ShowInterstitial(std::function<void(bool)> onShowAdFinished = {});
    void ShowRewardVideo(std::function<void()> onSuccess = {}, std::function<void()> onClosed = {});
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    float GetBannerHeight() const;
    void AddNextTimeInter(float time);

    static void Log(const std::string& title, const std::string& msg, bool enableLog);
    static void LogError(const std::string& title, const std::string& msg);

    AdsAdmob* AdmobControl() const { return admobControl; }
    VeyAdsManager* VeyAdsControl() const { return veyAdsControl; }

    std::function<void()> OnRewardAvailable;
    float inter_interval = 0;
    float rv_interval = 0;
    double nextTimeInter = 0;

    void onDestroy() override;

private:
    void SetUp();
    // Shared by both full-screen kinds: which source, and the bookkeeping of a shown advert.
    bool HouseFirst() const;
    void CountShown(bool house, float interval);

    AdsAdmob* admobControl = nullptr;
    VeyAdsManager* veyAdsControl = nullptr;
    int _rewardListener = 0;
};

}  // namespace JRB::Ads
