/*
 * Shows a prompt with a short count-down, then runs a stored callback. The popup is built and
 * wired on first request; OpenDialog stores the callback, shows the box and starts the timer. The
 * callback is reached only through the timer's OnDone, so the run button stops the timer with true
 * to get there, while the close button stops it with false.
 */
#include "src/ads/house/RewardInterstitialPopup.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSlot.h"
#include "engine/tween/Tweens.h"

namespace JRB::Ads::Format {

// The slot holds a Ref for the current runtime. While it resolves, the same popup is returned;
// otherwise a new one is made. A failed attempt stores nothing, so the next call tries again.
RewardInterstitialPopup* RewardInterstitialPopup::Instance() {
    using Slot = engine::RuntimeSlot<engine::Ref<RewardInterstitialPopup>>;
    engine::Ref<RewardInterstitialPopup>& slot =
        *Slot::get([] { Slot::set(std::make_unique<engine::Ref<RewardInterstitialPopup>>()); });
    if (RewardInterstitialPopup* p = slot.get()) return p;
    engine::GameObject* g = engine::Runtime::current().templates().instantiate(TemplateName);
    RewardInterstitialPopup* p = g ? g->getComponent<RewardInterstitialPopup>() : nullptr;
    if (!p) {
        engine::Log::error(std::string("Missing template: ") + TemplateName);
        return nullptr;
    }
    engine::Runtime::current().scenes().dontDestroyOnLoad(g);
    p->SetUp();
    slot = p;
    return p;
}

void RewardInterstitialPopup::SetUp() {
    if (_blockArea) _blockArea->setActive(false);
    if (_dialog) _dialog->setActive(false);
    if (_closeBtn) {
        _closeBtn->onClick.removeAllListeners();
        _closeBtn->onClick.addListener(this, [this] { Callback_OnClickCloseBtn(); });
    }
    if (_runAdsBtn) {
        _runAdsBtn->onClick.removeAllListeners();
        _runAdsBtn->onClick.addListener(this, [this] { Callback_OnClickRunAdsBtn(); });
    }
    timer = std::make_unique<JRB::Common::Timer>(this);
    timer->OnTimeChange = [this](int t) { Event_OnTimeChange(t); };
    timer->OnDone = [this] {
        Close();
        if (_onShowAds) _onShowAds();
    };
}

// Open on its own shows the box without a count-down and leaves the stored callback as it was.
void RewardInterstitialPopup::OpenDialog(std::function<void()> onShowAds, const std::string& bannerName) {
    _onShowAds = std::move(onShowAds);
    Open(bannerName);
    if (timer) timer->Start(5, true);
}

void RewardInterstitialPopup::Open(const std::string& bannerName) {
    if (_blockArea) _blockArea->setActive(true);
    if (_dialog) _dialog->setActive(true);
    if (_bannerTrans) {
        _bannerTrans->setActive(true);
        // Just the child whose name equals bannerName stays visible; an unmatched name hides them
        // all.
        for (auto& child : _bannerTrans->children()) child->setActive(child->name() == bannerName);
    }
    if (_dialog) {
        // A tween left from an earlier opening would fight over the scale, so it goes before the
        // restart at 0.7.
        engine::tween::kill(&_dialog->transform());
        _dialog->transform().setLocalScale({0.7f, 0.7f, 1});
        own(engine::tween::scaleTo(&_dialog->transform(), {1, 1, 1}, 0.2f))->setEase(engine::tween::Ease::OutBack);
    }
}

// Leaves the timer alone: the button handlers stop it themselves after this call.
void RewardInterstitialPopup::Close() {
    if (_blockArea) _blockArea->setActive(false);
    if (_dialog) _dialog->setActive(false);
    if (_bannerTrans) _bannerTrans->setActive(false);
}

void RewardInterstitialPopup::Callback_OnClickCloseBtn() {
    Close();
    if (timer) timer->Stop(false);
}

void RewardInterstitialPopup::Callback_OnClickRunAdsBtn() {
    Close();
    if (timer) timer->Stop(true);
}

void RewardInterstitialPopup::Event_OnTimeChange(int time) {
    if (_runAdsText) _runAdsText->setText("Video starting in " + std::to_string(time) + "...");
}

void RewardInterstitialPopup::onDestroy() {}

}  // namespace JRB::Ads::Format
