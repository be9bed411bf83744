/*
 * Loads full-screen adverts and takes each one through its single showing. A load gets its outcome
 * from the network at once and answers after the format's latency, with the advert, an error or
 * neither. Present builds the screen, registers the advert with the network and queues the opening
 * events; the screen then reports taps, the end of the count-down and closing back to the same
 * object. Handlers are copied when an event is queued and go out through AdNetwork::deliver, so
 * replacing one later does not alter events already queued.
 */
#include "engine/services/ads/FullScreenAd.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/ads/AdNetwork.h"
#include "engine/services/ads/AdScreens.h"

namespace engine::ads {

template <class T>
struct Loader {
    static void load(AdFormat format, const std::string& unitId, LoadCallback<T> callback) {
        AdNetwork& net = AdNetwork::get();
        // Counted before the callback check, so a load without a callback is still noted.
        net.noteLoad(format);
        if (!callback) return;
        AdNetwork::LoadOutcome outcome = net.decideLoad(format);
        if (outcome == AdNetwork::LoadOutcome::Stall) return;  // never answers
        double latency = net.behaviour(format).latencySeconds;
        AdNetwork* netp = &net;
        // unitId and callback are captured by copy because the answer comes after the caller's
        // arguments may be gone.
        net.after(latency, [netp, outcome, format, unitId, callback] {
            std::shared_ptr<T> ad;
            std::optional<AdError> error;
            if (outcome == AdNetwork::LoadOutcome::Fill) {
                ad = std::make_shared<T>(unitId);
                ad->response_.responseId = "sim-" + std::to_string(netp->nextResponseId());
                ad->response_.adapterClassName = AdNetwork::kAdapterName;
            } else if (outcome == AdNetwork::LoadOutcome::Error) {
                error = AdError{3, "No fill."};
            }
            (void)format;
            netp->deliver([callback, ad, error] { callback(ad, error); });
        });
    }
};

void InterstitialAd::Load(const std::string& unitId, const AdRequest&, LoadCallback<InterstitialAd> callback) {
    Loader<InterstitialAd>::load(AdFormat::Interstitial, unitId, std::move(callback));
}

void RewardedAd::Load(const std::string& unitId, const AdRequest&, LoadCallback<RewardedAd> callback) {
    Loader<RewardedAd>::load(AdFormat::Rewarded, unitId, std::move(callback));
}

void AppOpenAd::Load(const std::string& unitId, const AdRequest&, LoadCallback<AppOpenAd> callback) {
    Loader<AppOpenAd>::load(AdFormat::AppOpen, unitId, std::move(callback));
}

FullScreenAd::FullScreenAd(AdFormat f, std::string unitId) : format_(f), unitId_(std::move(unitId)) {}

FullScreenAd::~FullScreenAd() = default;

void FullScreenAd::Destroy() {
    destroyed_ = true;
    if (GameObject* g = screen_.get()) GameObject::destroy(g);
    screen_.reset();
    // An advert can outlive the runtime, so the network is looked up only if there still is one.
    if (Runtime::exists())
        if (auto* net = Runtime::current().findService<AdNetwork>()) net->clearFullScreen(this);
}

bool FullScreenAd::Present() {
    AdNetwork& net = AdNetwork::get();
    std::string why;
    if (destroyed_)
        why = "The ad has been destroyed.";
    else if (shown_)
        why = "The ad has already been shown.";
    else if (net.fullScreenShown())
        why = "Another full-screen ad is being shown.";
    else if (net.behaviour(format_).failShow)
        why = "Simulated failure to show.";
    // A refusal leaves shown_ as it was: an advert turned away because another is on screen can be
    // shown later.
    if (!why.empty()) {
        if (auto cb = OnAdFullScreenContentFailed) net.deliver([cb, why] { cb(AdError{1, why}); });
        return false;
    }
    shown_ = true;
    // Needs a shared_ptr owner, which the loader provides through make_shared; without one this
    // throws.
    auto self = shared_from_this();
    screen_ = buildFullScreen(self, net.closeDelaySeconds, net.rewardSeconds);
    net.setFullScreen(self);
    // A made-up eCPM for the paid event: 1500 micros (0.0015 USD), estimated.
    net.deliver([opened = OnAdFullScreenContentOpened, impression = OnAdImpressionRecorded, paid = OnAdPaid] {
        // One job for all three, so they arrive in this order.
        if (opened) opened();
        if (impression) impression();
        if (paid) paid(AdValue{1500, "USD", 1});
    });
    return true;
}

void FullScreenAd::ContentTapped() {
    AdNetwork& net = AdNetwork::get();
    net.openAdvertiserLink(format_, unitId_);
    if (auto cb = OnAdClicked) net.deliver(cb);
}

void FullScreenAd::CountdownDone() {
    // The reward is given once, even if the count-down reports its end again.
    if (rewarded_) return;
    rewarded_ = true;
    if (auto cb = onReward_) AdNetwork::get().deliver([cb] { cb(Reward{"coins", 1}); });
}

void FullScreenAd::ClosePressed() {
    // With screen_ empty, a second press or one after Destroy raises no second Closed event.
    if (!screen_.get()) return;
    GameObject::destroy(screen_.get());
    screen_.reset();
    AdNetwork& net = AdNetwork::get();
    auto keep = shared_from_this();  // the network lets go of it below
    net.clearFullScreen(this);
    if (auto cb = OnAdFullScreenContentClosed) net.deliver(cb);
}

}  // namespace engine::ads
