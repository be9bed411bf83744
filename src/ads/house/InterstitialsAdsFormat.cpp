/*
 * Runs the interstitial from showing to closing. Show() fills in the advert and starts the
 * count-down, whose callbacks freeze the game at the start and unlock the close button at the end.
 * Callback_CloseAds() then restores the game, hides the screen and runs the completion given to
 * Show(). The screen can be shown repeatedly: wiring is done once, the rest on each call.
 */
#include "src/ads/house/InterstitialsAdsFormat.h"

#include "engine/core/GameObject.h"
#include "src/ads/house/AdAsset.h"

namespace JRB::Ads::Format {

void InterstitialsAdsFormat::Show(const AdAsset* asset, std::function<void()> onComplete) {
    // Buttons and timer are wired on the first show only; repeating it would rebuild the timer and
    // its callbacks each time.
    if (!isInit) {
        isInit = true;
        engine::Button* bannerBtn = bannerImage ? bannerImage->gameObject()->getComponent<engine::Button>() : nullptr;
        // Clears listeners set up elsewhere, so that a tap runs just the handlers added below. Any
        // of the buttons may be absent.
        for (engine::Button* b : {bannerBtn, downloadBtn.get(), closeBtn.get()})
            if (b) b->onClick.removeAllListeners();
        if (bannerBtn) bannerBtn->onClick.addListener(this, [this] { Callback_OpenStore(); });
        if (downloadBtn) downloadBtn->onClick.addListener(this, [this] { Callback_OpenStore(); });
        if (closeBtn) closeBtn->onClick.addListener(this, [this] { Callback_CloseAds(); });
        closeAdsTimer = std::make_unique<JRB::Common::Timer>(this);
        closeAdsTimer->OnStart = [this] {
            PauseGame();
            if (closeText) closeText->setColor(closeTextColor);
            if (closeTimeText) closeTimeText->gameObject()->setActive(true);
            if (checkMarkCloseObj) checkMarkCloseObj->setActive(false);
        };
        closeAdsTimer->OnTimeChange = [this](int t) {
            if (closeTimeText) closeTimeText->setText(std::to_string(t));
        };
        closeAdsTimer->OnDone = [this] {
            if (closeText) closeText->setColor(engine::Color::white());
            if (closeTimeText) closeTimeText->gameObject()->setActive(false);
            if (checkMarkCloseObj) checkMarkCloseObj->setActive(true);
            isCloseable = true;
        };
    }
    // A reused screen still holds true from its last count-down and would otherwise be closeable
    // at once.
    isCloseable = false;
    // Without an advert the address is emptied, so the store button cannot open the page of the
    // previous one.
    urlGame = asset ? asset->UrlGame() : std::string();
    gameObject()->setActive(true);

    if (asset) {
        if (iconImage) iconImage->setSprite(asset->Icon());
        if (nameText) nameText->setText(asset->NameGame());
        if (bannerImage) {
            if (auto* img = bannerImage->gameObject()->getComponent<engine::Image>()) img->setSprite(asset->Banner());
            // The size must be set before Resize(), which fits the banner by it.
            if (asset->Banner()) bannerImage->Size(asset->Banner()->pixelSize());
            bannerImage->Resize();
        }
    }
    closeAdsTimer->Start(closeTime, true);
    onInterSuccess = std::move(onComplete);
    TrackingShowAds(true, "");
}

void InterstitialsAdsFormat::Callback_OpenStore() { OpenStoreBehindGate(true); }

void InterstitialsAdsFormat::Callback_CloseAds() {
    // Taps during the count-down are ignored.
    if (!isCloseable) return;
    // The game is restored and the screen hidden before the completion runs, so that code finds
    // the game going again.
    ResumeGame();
    gameObject()->setActive(false);
    // The completion is moved into a local first, so it may call Show() and store a new one
    // without replacing the function that is running.
    if (auto done = std::move(onInterSuccess)) done();
}

// Covers a screen destroyed while still up, which would otherwise leave the game frozen; after a
// normal close it does nothing.
void InterstitialsAdsFormat::onDestroy() { ResumeGame(); }

}  // namespace JRB::Ads::Format
