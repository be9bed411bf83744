/*
 * Runs one rewarded video from opening to result. Show resets the screen, starts the count-down
 * and launches PlayVideo; the timer's hooks then move state from UnCloseable to Closeable to
 * Complete, and the close button acts on that state. Finishing, stopping early and a failed video
 * all end in CloseAdsUnit, which passes true or false to the callback stored by Show. The reward
 * depends on the count-down reaching its end, not on the video doing so.
 */
#include "src/ads/house/VideoRewardAdsFormat.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "src/ads/ConstValue.h"
#include "src/ads/house/AdAsset.h"
#include "src/ads/house/VeyAdsLog.h"
#include "src/ads/house/VeyAdsNetworking.h"

namespace JRB::Ads::Format {

void VideoRewardAdsFormat::Show(const AdAsset* asset, std::function<void(bool)> onComplete) {
    // The wiring is done on the first Show and kept for later ones; everything after this block
    // runs on each Show.
    if (!isInit) {
        isInit = true;
        engine::Button* videoBtn =
            bannerVideo_VideoPlayer ? bannerVideo_VideoPlayer->gameObject()->getComponent<engine::Button>() : nullptr;
        engine::Button* resume = stopAdsPopup ? stopAdsPopup->ResumeBtn() : nullptr;
        engine::Button* stop = stopAdsPopup ? stopAdsPopup->StopBtn() : nullptr;
        for (engine::Button* b : {videoBtn, downloadBtn.get(), closeBtn.get(), resume, stop})
            if (b) b->onClick.removeAllListeners();
        if (videoBtn) videoBtn->onClick.addListener(this, [this] { Callback_OpenStore(); });
        if (downloadBtn) downloadBtn->onClick.addListener(this, [this] { Callback_OpenStore(); });
        if (closeBtn) closeBtn->onClick.addListener(this, [this] { Callback_OnClickCloseAds(); });
        if (resume) resume->onClick.addListener(this, [this] { Callback_OnClickResumeAds(); });
        if (stop) stop->onClick.addListener(this, [this] { Callback_OnClickStopImmediately(); });
        if (stopAdsPopup) stopAdsPopup->ClosePopUp();
        closeAdsTimer = std::make_unique<JRB::Common::Timer>(this);
        // Puts back what OnDone changed in an earlier show: the cover's size, the banner, and
        // which of the two texts is visible.
        closeAdsTimer->OnStart = [this] {
            PauseGame();
            if (close_XIcon) close_XIcon->setAlpha(0.33f);
            if (bannerImage_Image) bannerImage_Image->gameObject()->setActive(false);
            if (close_Cover) close_Cover->setSize(remainSize);
            if (close_RemainText) {
                close_RemainText->gameObject()->setActive(true);
                close_RemainText->setAlpha(1);
            }
            if (close_RewardText) {
                close_RewardText->gameObject()->setActive(false);
                close_RewardText->setAlpha(0);
            }
        };
        closeAdsTimer->OnTimeChange = [this](int t) {
            if (close_RemainText) close_RemainText->setText(std::to_string(t) + " Seconds Remaining");
            // t is the number of seconds left, so with closeTime 30 this matches at 25, five
            // seconds into the count-down. From then on the close button opens the confirmation
            // popup instead of being ignored.
            if (t == closeTime - 5) {
                if (close_XIcon) close_XIcon->setAlpha(1);
                state = RewardVideoState::Closeable;
            }
        };
        closeAdsTimer->OnDone = [this] {
            if (engine::VideoPlayer* p = bannerVideo_VideoPlayer.get(); p && p->isPlaying()) p->pause();
            if (bannerImage_Image) {
                bannerImage_Image->gameObject()->setActive(true);
                TweenChangeAlphaImage(bannerImage_Image.get(), 0, 1, 0.25f, true);
            }
            // The cover goes from 530 to 400 wide with the default sizes, while the two texts
            // cross-fade over the same 0.15 seconds.
            if (close_Cover)
                own(engine::tween::sizeTo(close_Cover.get(), rewardSize, animTime))
                    ->setUpdate(true)
                    ->setEase(engine::tween::Ease::Linear);
            if (close_RewardText) {
                // OnStart left this text inactive at alpha 0, so it has to be activated for the
                // fade to be seen.
                close_RewardText->gameObject()->setActive(true);
                own(engine::tween::fadeTo(close_RewardText.get(), 1, animTime))
                    ->setUpdate(true)
                    ->setEase(engine::tween::Ease::Linear);
            }
            if (close_RemainText)
                own(engine::tween::fadeTo(close_RemainText.get(), 0, animTime))
                    ->setUpdate(true)
                    ->setEase(engine::tween::Ease::Linear);
            // Set without waiting for the tweens, so a press on the close button during the
            // animation already earns the reward.
            state = RewardVideoState::Complete;
        };
    }
    // An earlier show may have ended in Complete; without this reset the first press on the close
    // button would pay out at once.
    state = RewardVideoState::UnCloseable;
    // A flag left set would make onUpdate close the new show straight away.
    _closeForBadVideo = false;
    urlGame = asset ? asset->UrlGame() : std::string();
    if (stopAdsPopup) stopAdsPopup->ClosePopUp();
    gameObject()->setActive(true);

    // Without an asset the images and the name are left as they are, and the count-down still
    // starts.
    if (asset) {
        if (bannerImage_Image) bannerImage_Image->setSprite(asset->Banner());
        if (bannerImage_KeepRatio) {
            if (asset->Banner()) bannerImage_KeepRatio->Size(asset->Banner()->pixelSize());
            bannerImage_KeepRatio->Resize();
        }
        if (iconImage) iconImage->setSprite(asset->Icon());
        if (nameText) nameText->setText(asset->NameGame());
    }
    closeAdsTimer->Start(closeTime, true);
    onVideoRewardSuccess = std::move(onComplete);
    // A PlayVideo routine still waiting from an earlier Show would otherwise go on to drive the
    // same player alongside the new one.
    if (prepareVidCorou) stopRoutine(prepareVidCorou);
    prepareVidCorou = startRoutine(PlayVideo(asset ? asset->FullPathVideoClip() : std::string()));
    TrackingShowAds(false, "");
}

// The path is taken by value because the routine outlives the call in Show, whose temporary string
// would be gone after the first suspension.
engine::Routine VideoRewardAdsFormat::PlayVideo(std::string videoPath) {
    engine::VideoPlayer* player = bannerVideo_VideoPlayer.get();
    if (!player) co_return;
    player->stop();
    player->url = videoPath;
    // The size limits are set before prepare is called; with no config the player keeps the limits
    // it has.
    if (const VeyAdsConfig* config = VeyAdsNetworking::Config()) {
        player->maxWidth = config->maxVideoWidth;
        player->maxHeight = config->maxVideoHeight;
    }
    player->prepare();
    // Failure has to end the wait too, or a video that never becomes prepared would keep the
    // routine here and the screen would not be closed early.
    engine::WaitUntil prepared([player] { return player->isPrepared() || player->hasFailed(); });
    co_await prepared;
    if (player->hasFailed()) {
        // The player has logged why; the screen goes as if no advert had been ready. Closed from
        // the next update, not from inside this routine, whose host the close deactivates.
        _closeForBadVideo = true;
        co_return;
    }
    player->play();
    if (bannerVideo_KeepRatio) {
        // The ratio comes from the player's own dimensions, read once preparation has succeeded.
        bannerVideo_KeepRatio->Size({float(player->width()), float(player->height())});
        bannerVideo_KeepRatio->Resize();
    }
}

void VideoRewardAdsFormat::PauseAds() {
    if (closeAdsTimer) closeAdsTimer->PauseClock = true;
    if (bannerVideo_VideoPlayer) bannerVideo_VideoPlayer->pause();
}

void VideoRewardAdsFormat::ResumeAds() {
    if (closeAdsTimer) closeAdsTimer->PauseClock = false;
    // A video still being prepared is not started here; PlayVideo does that when it is ready.
    if (bannerVideo_VideoPlayer && bannerVideo_VideoPlayer->isPrepared()) bannerVideo_VideoPlayer->play();
}

// The callback comes last, when the game has resumed and the screen is hidden. It is moved into a
// local first, so it can call Show again, which stores a new callback, without replacing the
// function that is running. An empty callback is skipped.
void VideoRewardAdsFormat::CloseAdsUnit(bool isSuccess) {
    ResumeGame();
    if (bannerVideo_VideoPlayer) bannerVideo_VideoPlayer->stop();
    if (closeAdsTimer && closeAdsTimer->IsRunning) closeAdsTimer->Stop(false);
    gameObject()->setActive(false);
    if (auto done = std::move(onVideoRewardSuccess)) done(isSuccess);
}

void VideoRewardAdsFormat::Callback_OpenStore() { OpenStoreBehindGate(false); }

void VideoRewardAdsFormat::Callback_OnClickCloseAds() {
    // With the default 30 seconds, a press at 27 remaining does nothing, one at 20 pauses the
    // advert and asks for confirmation, and one after the end closes with the reward.
    switch (state) {
        case RewardVideoState::UnCloseable:
            return;
        case RewardVideoState::Closeable:
            PauseAds();
            if (stopAdsPopup) stopAdsPopup->OpenPopup();
            return;
        case RewardVideoState::Complete:
            CloseAdsUnit(true);
            return;
    }
}

void VideoRewardAdsFormat::Callback_OnClickStopImmediately() { CloseAdsUnit(false); }

void VideoRewardAdsFormat::Callback_OnClickResumeAds() {
    if (stopAdsPopup) stopAdsPopup->ClosePopUp();
    ResumeAds();
}

void VideoRewardAdsFormat::onUpdate() {
    if (!_closeForBadVideo) return;
    // Cleared before closing, so the failure is reported once and a Show made from the callback
    // starts with a clean flag.
    _closeForBadVideo = false;
    CloseAdsUnit(false);
}

// Covers the screen being destroyed while an advert is up, when CloseAdsUnit has not run and the
// game would stay paused.
void VideoRewardAdsFormat::onDestroy() { ResumeGame(); }

}  // namespace JRB::Ads::Format
