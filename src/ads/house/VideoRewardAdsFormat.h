#pragma once
// The house rewarded video: plays the advert's video with a 30-second real-time count-down.
// The close button does nothing for the first 5 seconds, then asks for confirmation (pausing the
// count-down and the video); after the count-down the banner shows and closing earns the reward.
// A video that cannot be prepared (not a video, cut off) closes the screen at once without a
// reward, as if no advert had been ready.
#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/video/VideoPlayer.h"
#include "src/ads/house/AdsFormatBase.h"
#include "src/ads/house/StopRewardAdsPopup.h"
#include "src/toolkit/KeepRatio.h"
#include "src/toolkit/Timer.h"

namespace JRB::Ads {
class AdAsset;
}

namespace JRB::Ads::Format {

enum class RewardVideoState : int32_t { UnCloseable = 0, Closeable = 1, Complete = 2 };

class VideoRewardAdsFormat : public AdsFormatBase {
public:
    static constexpr int closeTime = 30;
    static constexpr float animTime = 0.15f;

    engine::Ref<JRB::Common::KeepRatio> bannerVideo_KeepRatio;
    engine::Ref<engine::VideoPlayer> bannerVideo_VideoPlayer;  // its object also has a Button
    engine::Ref<JRB::Common::KeepRatio> bannerImage_KeepRatio;
    engine::Ref<engine::Image> bannerImage_Image;
    engine::Ref<engine::Button> downloadBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::RectTransform> close_Cover;
    engine::Ref<engine::Text> close_RemainText;
    engine::Ref<engine::Text> close_RewardText;
    engine::Ref<engine::Image> close_XIcon;
    engine::Ref<StopRewardAdsPopup> stopAdsPopup;
    engine::Vec2 remainSize{530, 95};
    engine::Vec2 rewardSize{400, 95};

    void Show(const AdAsset* asset, std::function<void(bool)> onComplete);
    engine::Routine PlayVideo(std::string videoPath);
    void PauseAds();
    void ResumeAds();
    void CloseAdsUnit(bool isSuccess);
    void Callback_OpenStore() override;
    void Callback_OnClickCloseAds();
    void Callback_OnClickStopImmediately();
    void Callback_OnClickResumeAds();

    RewardVideoState State() const { return state; }
    engine::GameObject* CloseButtonIfCloseable() const override {
        return state == RewardVideoState::Complete && closeBtn ? closeBtn->gameObject() : nullptr;
    }
    JRB::Common::Timer* CloseAdsTimer() const { return closeAdsTimer.get(); }

    void onUpdate() override;
    void onDestroy() override;

private:
    bool _closeForBadVideo = false;
    std::function<void(bool)> onVideoRewardSuccess;
    bool isInit = false;
    RewardVideoState state = RewardVideoState::UnCloseable;
    std::unique_ptr<JRB::Common::Timer> closeAdsTimer;
    engine::RoutineHandle prepareVidCorou;
};

}  // namespace JRB::Ads::Format
