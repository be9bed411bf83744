#pragma once
// The cross-promotion interstitial: an authored picture (six shows in ten) or an authored video,
// over the frozen game, closable once its fill completes.
#include <functional>
#include <vector>

#include "src/ads/crosspromo/ConfigInterstitials.h"
#include "src/ads/crosspromo/CrossPromoScreen.h"

namespace JRB::CrossPromoIAA {

class Interstitials : public CrossPromoScreen {
public:
    static constexpr float kPictureShare = 0.6f;  // a draw up to this shows a picture

    std::vector<engine::Ref<engine::Image>> AspectImages;  // by CurrentResolution
    std::vector<ConfigInterstitials> configInterstitials;  // by CurrentResolution
    CurrentResolution currentResolution = CurrentResolution::NormalScreen;
    bool imageInter = false;

    void ShowIntertitials(std::function<void()> onInterSuccess_, CurrentResolution currentResolution_);
    void ResetDefault();

    void onCreate() override;

protected:
    const char* EventName(int which) const override;
};

}  // namespace JRB::CrossPromoIAA
