#pragma once
// A banner view of the simulated ad network: a strip across the top or bottom edge of the screen,
// labelled "Advertisement". Create, LoadAd, Show / Hide, Destroy on the main thread; events arrive
// on the network's worker thread. A view is hidden until Show; one shown before it has loaded
// appears once loaded.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/services/ads/AdTypes.h"

namespace engine {
class GameObject;
}

namespace engine::ads {

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    BannerView(std::string unitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    std::function<void()> OnBannerAdLoaded;
    std::function<void(const AdError&)> OnBannerAdLoadFailed;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;
    std::function<void(const AdValue&)> OnAdPaid;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();
    // Height of the strip in screen pixels; 0 before it has loaded.
    float GetHeightInPixels() const;

    const AdSize& Size() const { return size_; }
    AdPosition Position() const { return position_; }
    bool IsLoaded() const { return loaded_; }
    bool IsVisible() const { return visible_; }

    void ContentTapped();  // used by the strip

private:
    void UpdateStrip();
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    bool loaded_ = false, visible_ = false, destroyed_ = false, impression_ = false;
    int generation_ = 0;  // a newer LoadAd makes older answers stale
    Ref<GameObject> strip_;
};

}  // namespace engine::ads
