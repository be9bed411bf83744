/*
 * Loads a banner advert and keeps its on-screen strip in step with the view's flags. A filled
 * load, Show, Hide and Destroy each set flags and then call UpdateStrip, which builds, toggles or
 * removes the strip and tells the network what is showing. Nothing appears until a load has filled
 * and Show has been called, in either order. The view must be owned by a shared_ptr, because
 * pending loads hold it weakly and building the strip uses shared_from_this.
 */
#include "engine/services/ads/BannerView.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/services/ads/AdNetwork.h"
#include "engine/services/ads/AdScreens.h"

namespace engine::ads {

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : unitId_(std::move(unitId)), size_(size), position_(position) {}

BannerView::~BannerView() {
    if (Runtime::exists()) Destroy();
}

void BannerView::LoadAd(const AdRequest&) {
    if (destroyed_) return;
    AdNetwork& net = AdNetwork::get();
    net.noteLoad(AdFormat::Banner);
    AdNetwork::LoadOutcome outcome = net.decideLoad(AdFormat::Banner);
    // Starting a load makes earlier pending ones stale: with load 1 waiting, load 2 raises the
    // count to 2 and load 1's step returns early. A stalled load does this too.
    int generation = ++generation_;
    if (outcome == AdNetwork::LoadOutcome::Stall) return;
    std::weak_ptr<BannerView> weak = weak_from_this();
    AdNetwork* netp = &net;
    net.after(net.behaviour(AdFormat::Banner).latencySeconds, [weak, netp, outcome, generation] {
        auto self = weak.lock();
        if (!self || self->destroyed_ || generation != self->generation_) return;
        if (outcome == AdNetwork::LoadOutcome::Fill) {
            self->loaded_ = true;
            self->UpdateStrip();
            if (auto cb = self->OnBannerAdLoaded) netp->deliver(cb);
        } else {
            // A banner has no "empty" answer: nothing filled is an error.
            if (auto cb = self->OnBannerAdLoadFailed) netp->deliver([cb] { cb(AdError{3, "No fill."}); });
        }
    });
}

void BannerView::Show() {
    if (destroyed_) return;
    visible_ = true;
    UpdateStrip();
}

void BannerView::Hide() {
    visible_ = false;
    UpdateStrip();
}

void BannerView::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    loaded_ = false;
    visible_ = false;
    UpdateStrip();
}

float BannerView::GetHeightInPixels() const {
    if (!loaded_ || destroyed_) return 0;
    // Scales from the 1080-tall reference: a height of 50 on a 2160-pixel screen gives 100.
    return float(size_.height) * float(Screen::height()) / 1080.0f;
}

void BannerView::ContentTapped() {
    AdNetwork& net = AdNetwork::get();
    net.openAdvertiserLink(AdFormat::Banner, unitId_);
    if (auto cb = OnAdClicked) net.deliver(cb);
}

void BannerView::UpdateStrip() {
    bool want = loaded_ && visible_ && !destroyed_;
    GameObject* strip = strip_.get();
    if (want && !strip) {
        strip = buildBannerStrip(shared_from_this());
        strip_ = strip;
    }
    if (strip) {
        if (destroyed_) {
            GameObject::destroy(strip);
            strip_.reset();
            strip = nullptr;
        } else {
            strip->setActive(want);
        }
    }
    if (auto* net = Runtime::current().findService<AdNetwork>()) net->setBanner(this, want ? strip : nullptr);
    // Once per view, not per load: hiding, showing or reloading raises no second impression. Both
    // handlers go in one delivery, so the impression comes before the paid event.
    if (want && !impression_) {
        impression_ = true;
        AdNetwork& net = AdNetwork::get();
        net.deliver([impression = OnAdImpressionRecorded, paid = OnAdPaid] {
            if (impression) impression();
            if (paid) paid(AdValue{300, "USD", 1});
        });
    }
}

}  // namespace engine::ads
