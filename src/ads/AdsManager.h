#pragma once
// The ads facade as the game calls it. This is a stand-in until the advertising system lands:
// it offers the operations the game flow uses and answers that nothing can be shown (no
// interstitial is ever ready, banner calls do nothing). The ads work replaces this file.
#include <functional>

#include "engine/core/Component.h"

namespace JRB::Ads {

class AdsManager : public engine::Component {
public:
    // Created on first use, on a persistent object named "AdsManager".
    static AdsManager* Instance();

    // Always false here: no advert source exists yet.
    bool HasInters() const { return false; }
    // Nothing can be shown: the callback (if any) hears false at once.
    void ShowInterstitial(std::function<void(bool)> onShowAdFinished = {});
    void ShowBanner() {}
    void HideBanner() {}

    void onCreate() override;
    void onDestroy() override;
};

}  // namespace JRB::Ads
