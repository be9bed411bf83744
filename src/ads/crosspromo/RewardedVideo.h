#pragma once
// The cross-promotion rewarded video: an authored video over the frozen game, closable once its
// fill completes. There is no reward decision: the caller's callback runs on every close.
#include <functional>

#include "src/ads/crosspromo/CrossPromoScreen.h"

namespace JRB::CrossPromoIAA {

class RewardedVideo : public CrossPromoScreen {
public:
    void ShowRewardVideo(std::function<void()> onInterSuccess_, CurrentResolution currentResolution_);
    void Play();
    void SetVideoClip(const std::string&) {}  // the clips are authored

protected:
    const char* EventName(int which) const override;

private:
    CurrentResolution _shape = CurrentResolution::NormalScreen;
};

}  // namespace JRB::CrossPromoIAA
