/*
 * Simulates an ad network's decisions, timing and callbacks for the advert classes. An advert asks
 * decideLoad for an outcome and schedules its answer with after; the input-phase hook runs that
 * step once it is due, and the step passes the app's callbacks to deliver, which queues them for a
 * pool worker. The timer lists, the random generator and the on-screen records are used without
 * locks, so they belong to the main thread; only the outbox is shared with workers.
 */
#include "engine/services/ads/AdNetwork.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "engine/core/AsyncWork.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/services/ads/AdScreens.h"
#include "engine/services/ads/BannerView.h"
#include "engine/services/ads/FullScreenAd.h"

namespace engine::ads {

const char* adFormatName(AdFormat f) {
    switch (f) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::AppOpen:
            return "app_open";
    }
    return "?";
}

const char* contentRatingName(MaxAdContentRating r) {
    switch (r) {
        case MaxAdContentRating::Unspecified:
            return "unspecified";
        case MaxAdContentRating::G:
            return "G";
        case MaxAdContentRating::PG:
            return "PG";
        case MaxAdContentRating::T:
            return "T";
        case MaxAdContentRating::MA:
            return "MA";
    }
    return "?";
}

// Callbacks waiting for the network's thread. One drainer at a time keeps them in order even when
// two pool workers pick up delivery jobs.
struct AdNetwork::Outbox {
    std::mutex queueMutex, deliveryMutex;
    std::deque<std::function<void()>> items;
    // Releases queueMutex before calling each callback, so a callback may raise further ones
    // through deliver. deliveryMutex stays held throughout, which keeps a second worker from
    // overtaking.
    void drain() {
        std::lock_guard serial(deliveryMutex);
        for (;;) {
            std::function<void()> next;
            {
                std::lock_guard lock(queueMutex);
                if (items.empty()) return;
                next = std::move(items.front());
                items.pop_front();
            }
            next();
        }
    }
};

AdNetwork::AdNetwork() : outbox_(std::make_shared<Outbox>()) {
    loadSettings();
    hook_ = Runtime::current().addHook(FramePhase::Input, [this] { runDue(); });
    timed_.reserve(16);
    dueNow_.reserve(16);
}

AdNetwork::~AdNetwork() {
    if (Runtime::exists()) Runtime::current().removeHook(hook_);
}

AdNetwork& AdNetwork::get() { return Runtime::current().service<AdNetwork>(); }

void AdNetwork::loadSettings() {
    auto j = Resources::loadJson(kSettingsName);
    if (!j || !j->is_object()) return;  // defaults: every format fills after half a second
    rng_.seed(unsigned(j->value("seed", 1)));
    closeDelaySeconds = std::max(0.0, j->value("closeDelaySeconds", closeDelaySeconds));
    rewardSeconds = std::max(0.0, j->value("rewardSeconds", rewardSeconds));
    for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
        auto it = j->find(adFormatName(f));
        if (it == j->end() || !it->is_object()) continue;
        FormatBehaviour& b = behaviour(f);
        // The catch is per format: a value of the wrong type ends this block only. Fields read
        // before it keep their new values, and the other formats still load.
        try {
            b.latencySeconds = std::max(0.0, it->value("latencySeconds", b.latencySeconds));
            b.fillRate = std::clamp(it->value("fillRate", b.fillRate), 0.0, 1.0);
            b.failNextLoads = std::max(0, it->value("failNextLoads", 0));
            b.emptyNextLoads = std::max(0, it->value("emptyNextLoads", 0));
            b.stall = it->value("stall", false);
            b.failShow = it->value("failShow", false);
        } catch (const std::exception& e) {
            Log::error(std::string("Ad network simulation: bad settings for ") + adFormatName(f) + ": " + e.what());
        }
    }
}

bool AdNetwork::applyMode(const std::string& mode) {
    FormatBehaviour b;
    // Every format takes over the interstitial latency, and the fresh struct clears leftover
    // counters and flags. An unknown word returns before the loop, leaving all as it was.
    b.latencySeconds = behaviour(AdFormat::Interstitial).latencySeconds;
    if (mode == "nofill")
        b.fillRate = 0;
    else if (mode == "empty")
        b.emptyNextLoads = 1 << 30;
    else if (mode == "stall")
        b.stall = true;
    else if (mode == "failshow")
        b.failShow = true;
    else if (mode != "fill")
        return false;
    for (auto& f : behaviour_) f = b;
    return true;
}

void AdNetwork::initialize(std::function<void(const InitializationStatus&)> onComplete) {
    initialized_ = true;
    if (!onComplete) return;
    InitializationStatus status;
    status.adapters.push_back({kAdapterName, true, "Simulated network, test adverts only"});
    deliver([onComplete, status] { onComplete(status); });
}

// Stall wins over the counters, and those win over the fill rate. With failNextLoads 1 and
// emptyNextLoads 2, four loads give Error, Empty, Empty and then a fill-rate decision; a stalled
// load uses up no counter.
AdNetwork::LoadOutcome AdNetwork::decideLoad(AdFormat f) {
    FormatBehaviour& b = behaviour(f);
    if (b.stall) return LoadOutcome::Stall;
    if (b.failNextLoads > 0) {
        --b.failNextLoads;
        return LoadOutcome::Error;
    }
    if (b.emptyNextLoads > 0) {
        --b.emptyNextLoads;
        return LoadOutcome::Empty;
    }
    // A rate of 1 takes no draw, so the generator's sequence moves only for lower rates. Draws lie
    // in [0, 1), so a rate of 0 never fills.
    if (b.fillRate >= 1) return LoadOutcome::Fill;
    std::uniform_real_distribution<double> d(0, 1);
    return d(rng_) < b.fillRate ? LoadOutcome::Fill : LoadOutcome::Error;
}

void AdNetwork::after(double seconds, std::function<void()> step) {
    timed_.push_back({Time::unscaledTime() + seconds, nextOrder_++, std::move(step)});
}

void AdNetwork::runDue() {
    if (timed_.empty()) return;
    double now = Time::unscaledTime() + 1e-9;
    dueNow_.clear();
    // Due steps are moved out before any runs, because a step may call after, which pushes to
    // timed_ and could invalidate this iterator. A step added with zero delay therefore waits for
    // the next runDue.
    for (auto it = timed_.begin(); it != timed_.end();) {
        if (it->due <= now) {
            dueNow_.push_back(std::move(*it));
            it = timed_.erase(it);
        } else {
            ++it;
        }
    }
    // timed_ is in scheduling order, not due order: a 0.5 s step added at 10.0 sits before a 0.1 s
    // step added at 10.2, yet the second is due first, at 10.3 against 10.5. Equal times fall back
    // to the order number.
    std::sort(dueNow_.begin(), dueNow_.end(),
              [](const Timed& a, const Timed& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (auto& t : dueNow_) t.step();  // a step may schedule more: it lands in timed_
    dueNow_.clear();
}

void AdNetwork::deliver(std::function<void()> callback) {
    if (!callback) return;
    {
        std::lock_guard lock(outbox_->queueMutex);
        outbox_->items.push_back(std::move(callback));
    }
    // Each callback brings its own job, so one pushed just after another drain found the queue
    // empty is still picked up. The captured pointer keeps the queue alive if the network goes
    // first.
    auto outbox = outbox_;
    // With no worker to be had, the callbacks still arrive: on the main thread, at the next drain.
    AsyncWork::run([outbox] { outbox->drain(); }, [outbox](const std::string&) { outbox->drain(); });
}

void AdNetwork::openAdvertiserLink(AdFormat f, const std::string& unitId) {
    std::string what = std::string("the ") + adFormatName(f) + " advert of " + unitId;
    Log::info("Ad network: click on " + what);
    auto leave = [what] { Log::info("Ad network: " + what + " is a test advert: no link is opened"); };
    if (clickThroughGate)
        clickThroughGate(leave);
    else
        leave();
}

GameObject* AdNetwork::fullScreenShown() const { return fullScreen_ ? fullScreen_->Screen() : nullptr; }

GameObject* AdNetwork::closeButtonShown() const {
    GameObject* screen = fullScreenShown();
    auto* s = screen ? screen->getComponent<AdScreen>() : nullptr;
    GameObject* close = s ? s->closeButton.get() : nullptr;
    return close && close->activeInHierarchy() ? close : nullptr;
}

GameObject* AdNetwork::bannerShown() const { return bannerStrip_.get(); }

void AdNetwork::setFullScreen(std::shared_ptr<FullScreenAd> ad) { fullScreen_ = std::move(ad); }

void AdNetwork::clearFullScreen(const FullScreenAd* ad) {
    if (fullScreen_.get() == ad) fullScreen_.reset();
}

// Null clears the record only when it comes from the current view, so hiding an old banner leaves
// its successor's strip registered.
void AdNetwork::setBanner(BannerView* view, GameObject* strip) {
    if (strip) {
        banner_ = view;
        bannerStrip_ = strip;
    } else if (banner_ == view) {
        banner_ = nullptr;
        bannerStrip_.reset();
    }
}

}  // namespace engine::ads
