#pragma once
// Full-screen adverts of the simulated ad network: interstitial, rewarded and app-open. Load one
// with the format's static `load`; the callback (on the network's worker thread) receives the
// advert, or an error, or (as some mediation paths do) neither. Set the events before showing;
// they too arrive on the network's worker thread. Main thread for everything else.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/services/ads/AdTypes.h"

namespace engine {
class GameObject;
}

namespace engine::ads {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd();

    // Events (set on the main thread; called on the network's worker thread).
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;
    std::function<void(const AdValue&)> OnAdPaid;

    AdFormat Format() const { return format_; }
    const std::string& UnitId() const { return unitId_; }
    const ResponseInfo& GetResponseInfo() const { return response_; }
    // Loaded, not yet shown and not destroyed: each advert shows once.
    bool CanShowAd() const { return !shown_ && !destroyed_; }
    void Destroy();
    bool IsOnScreen() const { return bool(screen_.get()); }
    GameObject* Screen() const { return screen_.get(); }

    // --- used by the advert's screen ---
    void ContentTapped();
    void ClosePressed();
    void CountdownDone();  // rewarded: the reward is earned

protected:
    FullScreenAd(AdFormat f, std::string unitId);
    bool Present();  // false: the show failed (event raised)
    std::function<void(const Reward&)> onReward_;

private:
    template <class T>
    friend struct Loader;
    AdFormat format_;
    std::string unitId_;
    ResponseInfo response_;
    bool shown_ = false, destroyed_ = false, rewarded_ = false;
    Ref<GameObject> screen_;
};

template <class T>
using LoadCallback = std::function<void(std::shared_ptr<T> ad, std::optional<AdError> error)>;

class InterstitialAd : public FullScreenAd {
public:
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback<InterstitialAd> callback);
    void Show() { Present(); }
    explicit InterstitialAd(std::string unitId) : FullScreenAd(AdFormat::Interstitial, std::move(unitId)) {}
};

class RewardedAd : public FullScreenAd {
public:
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback<RewardedAd> callback);
    // `onUserEarnedReward` on the network's worker thread once the count-down has run out.
    void Show(std::function<void(const Reward&)> onUserEarnedReward) {
        onReward_ = std::move(onUserEarnedReward);
        Present();
    }
    explicit RewardedAd(std::string unitId) : FullScreenAd(AdFormat::Rewarded, std::move(unitId)) {}
};

class AppOpenAd : public FullScreenAd {
public:
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback<AppOpenAd> callback);
    void Show() { Present(); }
    explicit AppOpenAd(std::string unitId) : FullScreenAd(AdFormat::AppOpen, std::move(unitId)) {}
};

}  // namespace engine::ads
