/*
 * Plays a rewarded video: ShowRewardVideo resets the close callback and controls, stores the
 * screen shape, then runs Play and the base class's BeginShow in that order.
 */
#include "src/ads/crosspromo/RewardedVideo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace JRB::CrossPromoIAA {

using namespace engine;

// The index must be 0, 1 or 2, for show, click and close.
const char* RewardedVideo::EventName(int which) const {
    static const char* names[] = {"Show_Rewarded_Pebbleton", "Click_Rewarded_Pebbleton", "Close_Rewarded_Pebbleton"};
    return names[which];
}

void RewardedVideo::ShowRewardVideo(std::function<void()> onInterSuccess_, CurrentResolution currentResolution_) {
    PauseSounds();
    // Without this, the callback of an earlier show would run again on the next close.
    OnAdClosed.removeAllListeners();
    if (onInterSuccess_) OnAdClosed.addListener(std::move(onInterSuccess_));
    if (buttonClose) buttonClose->interactable = false;
    if (fillCloseButton) fillCloseButton->setFillAmount(0);
    _shape = currentResolution_;
    Play();
    BeginShow();
}

void RewardedVideo::Play() {
    if (videoImage) videoImage->gameObject()->setActive(true);
    if (!videoPlayer) {
        Log::warning("Null video");
        return;
    }
    PrepareVideo(_shape, true);
}

}  // namespace JRB::CrossPromoIAA
