#pragma once
// The ad-network wrapper: keeps one loaded advert of each format (banner, interstitial, rewarded,
// app-open), reloads after use or failure on a growing delay, waits for the network before a load,
// shows adverts on request and brings every SDK callback to the main thread. Created and set up by
// the facade (AdsManager) on its own object.
//
// Threads: the SDK calls back on its own thread. Every handler is queued whole through
// SafeCallback, so flags, counters, adverts, the time scale and new requests are only ever touched
// on the main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/services/ads/BannerView.h"
#include "engine/services/ads/FullScreenAd.h"
#include "engine/ui/Multicast.h"
#include "src/ads/AdmobConfig.h"
#include "src/ads/SafeCallBack.h"

namespace JRB::Ads {

class AdsAdmob : public SafeCallBack {
public:
    static constexpr int kRetryCount = 14;
    static constexpr int retryTimes[kRetryCount] = {0, 2, 5, 10, 20, 60, 60, 120, 120, 240, 240, 400, 400, 600};

    // Tests and the command line: read "Admob config ios" instead of the Android asset.
    static bool UseIosConfig;

    void Setup();
    // Whether the settings' `network` can serve adverts here (one log line when not).
    static bool NetworkAvailable(const std::string& network, const std::string& asset);
    const AdmobConfig& Config() const { return config; }
    bool Configured() const { return _configured; }

    bool HasInter();
    bool HasRewardVideo();
    // True when a loaded advert was asked to show; its callback follows when it closes (true) or
    // fails to show (false), and `onShown` runs once it is really on screen. False: nothing was
    // loaded; `callback(false)` has been invoked and a load requested.
    bool ShowInterstitial(std::function<void(bool)> callback, std::function<void()> onShown = {});
    // True when a loaded advert was asked to show (`onShown` once it is on screen). False: nothing
    // was loaded (`onClosed` invoked, a load requested), or adverts are blocked (`onSuccess`
    // invoked: the reward comes without an advert).
    bool ShowRewardVideo(std::function<void()> onSuccess, std::function<void()> onClosed,
                         std::function<void()> onShown = {});
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    float BannerHeight() const;
    // Whether the banner is on screen now: shown, loaded, and not set aside for a full-screen
    // advert, the parental gate or the parents' panel.
    bool BannerVisible() const;
    bool IsInternetAvailable() const;
    bool IsAOAAvailable() const;
    void ShowAppOpenAd(std::function<void()> onSuccess, std::function<void()> onClosed);
    void DestroyInter();
    void HandleAdPaidEvent(const engine::ads::AdValue& args, const std::string& unitID);
    engine::ads::AdRequest CreateAdRequest() const { return {}; }

    void Log(const std::string& adType, const std::string& msg) const;
    static void LogError(const std::string& adType, const std::string& msg);

    void RequestBanner();
    void RequestInterstitial();
    void RequestRewardVideo();
    void LoadAppOpenAd();

    engine::Multicast<> OnRewardAdLoaded;

    std::shared_ptr<engine::ads::BannerView> bannerView;
    std::shared_ptr<engine::ads::InterstitialAd> inter;
    std::shared_ptr<engine::ads::RewardedAd> rewardVideo;
    std::shared_ptr<engine::ads::AppOpenAd> appOpenAd;
    std::function<void()> onRewardSuccess, onRewardClose, onAOASuccess, onAOAFailed;
    std::function<void(bool)> onInterSuccess;
    bool isRequestingBanner = false, isRequestingInter = false, isRequestingRewardVideo = false;
    bool waitToShowBanner = false;
    bool isBannerShowing = false;
    int retryBanner = 0, retryInters = 0, retryRewardItem = 0;
    AdmobConfig config;

    void onUpdate() override;

private:
    // Puts the banner view and the screen strip the scene leaves free for it in line with what
    // is asked and what covers the screen.
    void SyncBanner();
    float _reservedFor = 0;
    std::shared_ptr<engine::ads::FullScreenAd> _shownAd;  // the full-screen advert last put up
    // Returns an SDK callback that, called on any thread, queues `handler` with its arguments.
    template <class... Args, class F>
    std::function<void(Args...)> queued(F handler) {
        auto q = safeCallback;
        return [q, handler](Args... args) { q->post([handler, args...] { handler(args...); }); };
    }
    void Request(const char* title, bool enabled, bool& requesting, int& retry, const char* text,
                 void (AdsAdmob::*load)());
    engine::Routine WaitInternetThen(std::string title, void (AdsAdmob::*load)());
    void LoadBanner();
    void LoadInterstitial();
    void LoadRewardVideo();
    void OnInterLoaded(std::shared_ptr<engine::ads::InterstitialAd> ad, std::optional<engine::ads::AdError> error);
    void OnRewardLoaded(std::shared_ptr<engine::ads::RewardedAd> ad, std::optional<engine::ads::AdError> error);
    void SubscribeInter(engine::ads::InterstitialAd& ad);
    void SubscribeReward(engine::ads::RewardedAd& ad);
    void SubscribeBanner(engine::ads::BannerView& view);
    // A failed interstitial or rewarded load: retried on the delay table while requestOnLoadFailed.
    void LoadFailed(bool& requesting, int& retry, void (AdsAdmob::*request)());

    bool _configured = false;
    std::function<void()> _onShown;  // the facade's bookkeeping of the advert being put up
};

}  // namespace JRB::Ads
