/*
 * Runs the common life of a full-screen promotion. BeginShow reports the impression, freezes the
 * game and starts the fill that unlocks the close button; the player then leaves through
 * CloseInterstitials or OnOpenLink, and both undo the freeze and the paused sounds. Analytics hang
 * on the three multicast events wired in onCreate, so raising an event is what sends it.
 */
#include "src/ads/crosspromo/CrossPromoScreen.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/services/AnalyticsService.h"
#include "src/ads/crosspromo/PromotedApp.h"

namespace JRB::CrossPromoIAA {

using namespace engine;

void CrossPromoScreen::onCreate() {
    if (buttonClose) buttonClose->onClick.addListener(this, [this] { CloseInterstitials(); });
    if (openLink) openLink->onClick.addListener(this, [this] { OnOpenLink(); });
    OnAdDidRecordImpression.addListener(this, [this] { OnAdRecordImpression(); });
    OnAdClosed.addListener(this, [this] { OnAdClose(); });
    OnAdClicked.addListener(this, [this] { OnAdClick(); });
}

void CrossPromoScreen::PauseSounds() {
    // The scene is searched only while the list is empty; later shows reuse it, and entries are
    // checked for null because a source may be gone by then.
    if (audioSources.empty())
        for (AudioSource* s : findObjectsOfType<AudioSource>(true)) audioSources.emplace_back(s);
    for (auto& s : audioSources)
        if (s && s->isPlaying()) s->pause();
}

void CrossPromoScreen::ResumeSounds() {
    for (auto& s : audioSources)
        if (s) s->unPause();
}

void CrossPromoScreen::Send(int which) {
    // Offline events are dropped, not queued for later.
    if (Application::internetReachability() == NetworkReachability::NotReachable) return;
    const char* name = EventName(which);
    Runtime::current().service<AnalyticsService>().logEvent(name, {AnalyticsParameter(name, 1)});
}

void CrossPromoScreen::OnAdRecordImpression() { Send(0); }
void CrossPromoScreen::OnAdClick() { Send(1); }
void CrossPromoScreen::OnAdClose() { Send(2); }

void CrossPromoScreen::BeginShow() {
    OnAdDidRecordImpression.invoke();
    // One screen holds at most one freeze, however often BeginShow runs, so the single unfreeze in
    // Thaw balances it.
    if (!_frozen) Time::freeze();
    _frozen = true;
    startRoutine(CloseFill());
}

Routine CrossPromoScreen::CloseFill() {
    _fillT = 0;
    // Game time stands still during the show, so both this wait and the fill below use real time.
    co_await WaitSecondsRealtime(kFillDelay);
    while (_fillT < kFillSeconds) {
        _fillT += float(Time::unscaledDeltaTime());
        // At 2.5 s the fill is 0.5; the last step may overshoot, say 5.02 s, and is capped at 1.
        if (fillCloseButton) fillCloseButton->setFillAmount(std::min(1.0f, _fillT / kFillSeconds));
        if (_fillT >= kFillSeconds) break;
        co_await nextFrame();
    }
    if (buttonClose) buttonClose->interactable = true;
}

void CrossPromoScreen::PrepareVideo(CurrentResolution shape, bool playWhenReady) {
    if (!videoPlayer) return;
    // Long screens share the phone clip.
    const std::string& clip = shape == CurrentResolution::TabletScreen ? videoClipTablet : videoClipPhone;
    VideoPlayer* player = videoPlayer.get();
    player->stop();
    player->url = Application::assetPath(clip);
    player->isLooping = true;
    Ref<RawImage> image = videoImage;
    player->prepareCompleted = [player, image, playWhenReady] {
        // Image and size are checked when the video is ready, not when it was requested, and a
        // zero height would break the division. A 1920x1080 clip gives 2208 by 1242.
        if (image && player->width() > 0 && player->height() > 0) {
            image->setTexture(player->texture());
            // as wide as the widest phone screen, the video's own shape
            const float aspect = float(player->width()) / float(player->height());
            image->rectTransform()->setSizeDelta({2208.0f, 2208.0f / aspect});
        }
        if (playWhenReady) player->play();
    };
    player->errorReceived = [](const std::string& why) { Log::warning("CrossPromo video: " + why); };
    // Comes last, so both handlers are in place before preparation can finish or fail.
    player->prepare();
}

void CrossPromoScreen::Thaw() {
    // Clearing the flag in the same step makes a second call harmless.
    if (std::exchange(_frozen, false)) Time::unfreeze();
}

void CrossPromoScreen::Hide() { gameObject()->setActive(false); }

void CrossPromoScreen::CloseInterstitials() {
    ResumeSounds();
    Thaw();
    OnAdClosed.invoke();
    Hide();
}

// A tap on the link counts as a close and a click, both sent before the app is opened. The screen
// is hidden and the game unfrozen first, so neither depends on how the opening ends.
void CrossPromoScreen::OnOpenLink() {
    ResumeSounds();
    OnAdClosed.invoke();
    OnAdClicked.invoke();
    const std::string package = packageName;
    Hide();
    Thaw();
    JRB::Ads::CrossPromo::OpenPromotedApp(package, {}, PlayStoreUrl);
}

}  // namespace JRB::CrossPromoIAA
