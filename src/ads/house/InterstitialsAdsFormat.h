#pragma once
// The house interstitial: icon, title and banner of one advert; the banner and the download
// button open the store (behind the parental gate); the close button works once its 5-second
// real-time count-down has run out.
#include <functional>
#include <memory>

#include "engine/ui/Button.h"
#include "src/ads/house/AdsFormatBase.h"
#include "src/toolkit/KeepRatio.h"
#include "src/toolkit/Timer.h"

namespace JRB::Ads {
class AdAsset;
}

namespace JRB::Ads::Format {

class InterstitialsAdsFormat : public AdsFormatBase {
public:
    static constexpr int closeTime = 5;

    engine::Ref<JRB::Common::KeepRatio> bannerImage;  // its object also has an Image and a Button
    engine::Ref<engine::Button> downloadBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Text> closeText;
    engine::Ref<engine::Text> closeTimeText;
    engine::Ref<engine::GameObject> checkMarkCloseObj;
    engine::Color closeTextColor{1, 1, 1, 0.5f};

    void Show(const AdAsset* asset, std::function<void()> onComplete);
    void Callback_OpenStore() override;
    void Callback_CloseAds();

    bool IsCloseable() const { return isCloseable; }
    engine::GameObject* CloseButtonIfCloseable() const override {
        return isCloseable && closeBtn ? closeBtn->gameObject() : nullptr;
    }
    JRB::Common::Timer* CloseAdsTimer() const { return closeAdsTimer.get(); }

    void onDestroy() override;

private:
    std::function<void()> onInterSuccess;
    bool isInit = false;
    bool isCloseable = false;
    std::unique_ptr<JRB::Common::Timer> closeAdsTimer;
};

}  // namespace JRB::Ads::Format
