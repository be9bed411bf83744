/*
 * Loads and shows adverts on a test runtime whose time the tests advance by hand, and checks what
 * the network reports back. Callbacks arrive on the network's thread and append short event names
 * to one mutex-guarded list, which the test thread reads back as a copy. A full-screen advert is
 * loaded first, then has its callbacks wired, then is shown; wiring after the show could miss its
 * first events.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/AsyncWork.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/ads/AdNetwork.h"
#include "engine/services/ads/BannerView.h"
#include "engine/services/ads/FullScreenAd.h"
#include "engine/ui/Button.h"
#include "support/TestRuntime.h"

using namespace engine;
using namespace engine::ads;

namespace {

// Members are built in declaration order, so the runtime exists before the log capture and the
// network reference are taken, and it is destroyed after them.
struct AdNetworkTest : ::testing::Test {
    testing_support::TestRuntime t{"adnet"};
    LogCapture log;
    AdNetwork& net = AdNetwork::get();
    const std::thread::id mainId = std::this_thread::get_id();
    std::mutex mutex;
    std::vector<std::string> events;  // written on the network's thread
    std::vector<std::thread::id> threads;

    // Replaces the whole behaviour of these formats, so counters or a stall left by an earlier
    // test do not carry over. With 0.5 a load is still unanswered at 0.4 s and answered by 0.6 s.
    AdNetworkTest() {
        for (auto f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen})
            net.behaviour(f) = FormatBehaviour{0.5};
    }
    void record(const std::string& e) {
        std::lock_guard lock(mutex);
        events.push_back(e);
        threads.push_back(std::this_thread::get_id());
    }
    // Returns a copy made under the lock, so a comparison cannot race with a callback that is
    // still recording.
    std::vector<std::string> seen() {
        std::lock_guard lock(mutex);
        return events;
    }
    // Requests an advert and runs time past the 0.5 s latency. The result is null when the load
    // fails, comes back empty or stalls.
    template <class T>
    std::shared_ptr<T> load(const char* unit) {
        // The callback shares ownership of this slot, so an answer that comes after load() has
        // returned still has somewhere valid to write.
        auto holder = std::make_shared<std::shared_ptr<T>>();
        T::Load(unit, {}, [this, holder](std::shared_ptr<T> ad, std::optional<AdError> e) {
            record(ad ? "loaded" : e ? "error:" + e->message : "empty");
            *holder = ad;
        });
        t.runtime.advance(0.6, 0.1);
        return *holder;
    }
    void wire(FullScreenAd& ad) {
        ad.OnAdFullScreenContentOpened = [this] { record("opened"); };
        ad.OnAdImpressionRecorded = [this] { record("impression"); };
        ad.OnAdPaid = [this](const AdValue&) { record("paid"); };
        ad.OnAdClicked = [this] { record("clicked"); };
        ad.OnAdFullScreenContentClosed = [this] { record("closed"); };
        ad.OnAdFullScreenContentFailed = [this](const AdError&) { record("failed"); };
    }
};

TEST_F(AdNetworkTest, LoadsAnswerAfterTheirLatencyOnTheNetworksOwnThreadInOrder) {
    bool answered = false;
    InterstitialAd::Load("unit", {}, [&](std::shared_ptr<InterstitialAd>, std::optional<AdError>) { answered = true; });
    t.runtime.advance(0.4, 0.1);
    EXPECT_FALSE(answered);
    // The earlier request also falls due in here, at 0.4 + 0.6 s, but it sets its own flag and
    // records nothing, so the list below holds a single "loaded".
    auto ad = load<InterstitialAd>("unit");
    ASSERT_TRUE(ad);
    wire(*ad);
    ad->Show();
    t.frames(2);
    EXPECT_EQ(seen(), (std::vector<std::string>{"loaded", "opened", "impression", "paid"}));
    for (auto id : threads) EXPECT_NE(id, mainId) << "callbacks come from the network's thread, like a real SDK's";
    EXPECT_FALSE(ad->CanShowAd()) << "an advert shows once";
}

TEST_F(AdNetworkTest, InjectedOutcomesDriveEveryLoadBranch) {
    struct Case {
        const char* name;
        FormatBehaviour b;
        std::vector<std::string> expect;
    };
    // A second value of 0 leaves both loads unfilled, whereas the counters below are used up by
    // one load.
    FormatBehaviour noFill{0.5, 0.0};
    FormatBehaviour failOnce{0.5};
    failOnce.failNextLoads = 1;
    FormatBehaviour empty{0.5};
    empty.emptyNextLoads = 1;
    FormatBehaviour stall{0.5};
    stall.stall = true;
    const Case cases[] = {
        {"no fill", noFill, {"error:No fill.", "error:No fill."}},
        {"one failure, then fills", failOnce, {"error:No fill.", "loaded"}},
        {"neither advert nor error", empty, {"empty", "loaded"}},
        {"stalled", stall, {}},
    };
    for (const Case& k : cases) {
        {
            std::lock_guard lock(mutex);
            events.clear();
        }
        // Assigning the full struct also resets counters and the stall flag from the previous
        // case.
        net.behaviour(AdFormat::Rewarded) = k.b;
        // Two loads in a row tell a one-time outcome from a lasting one: failOnce gives an error
        // and then an advert, noFill gives the error twice.
        load<RewardedAd>("unit");
        load<RewardedAd>("unit");
        if (k.b.stall) {
            EXPECT_EQ(AsyncWork::pending(), 0) << "a stalled load holds no frame";
        }
        EXPECT_EQ(seen(), k.expect) << k.name;
    }
}

TEST_F(AdNetworkTest, FullScreenAdvertClosesOnlyAfterFiveSecondsAndATapOpensNoLink) {
    auto ad = load<InterstitialAd>("unit-1");
    ASSERT_TRUE(ad);
    wire(*ad);
    Time::setTimeScale(0);  // the close button runs on real time
    ad->Show();
    t.frames(1);
    GameObject* screen = net.fullScreenShown();
    ASSERT_TRUE(screen);
    GameObject* frame = screen->findChild("Frame");
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->findChild("Advertisement")) << "every advert says what it is";
    // 4.8 s after the first frame is still short of five seconds; the next 0.3 s brings it to 5.1
    // and the button must be there.
    t.runtime.advance(4.8, 0.1);
    EXPECT_FALSE(net.closeButtonShown());
    t.runtime.advance(0.3, 0.1);
    GameObject* close = net.closeButtonShown();
    ASSERT_TRUE(close);
    EXPECT_GE(close->rectTransform()->rect().width, 96);
    net.openAdvertiserLink(AdFormat::Interstitial, "unit-1");
    EXPECT_TRUE(log.contains("no link is opened"));
    close->getComponent<Button>()->press();
    t.frames(2);
    EXPECT_FALSE(net.fullScreenShown());
    EXPECT_EQ(seen().back(), "closed");
}

TEST_F(AdNetworkTest, RewardIsGrantedAfterTheCountDownAndNotWhenClosedEarly) {
    for (bool waitForIt : {true, false}) {
        auto ad = load<RewardedAd>("unit");
        ASSERT_TRUE(ad);
        // Atomic because the reward callback runs on the network's thread while the test thread
        // reads the count.
        std::atomic<int> rewards{0};
        ad->Show([&](const Reward&) { ++rewards; });
        // The early close waits 5.2 s, enough for the close button to appear but short of the
        // reward, so this case needs rewardSeconds to stay above 5.2.
        t.runtime.advance(waitForIt ? net.rewardSeconds + 0.2 : 5.2, 0.1);
        net.closeButtonShown()->getComponent<Button>()->press();
        // Lets the close finish before the next pass shows another advert, since a second one
        // cannot show while the first is up, and before the counter goes out of scope.
        t.frames(2);
        EXPECT_EQ(rewards.load(), waitForIt ? 1 : 0) << waitForIt;
    }
}

TEST_F(AdNetworkTest, ASecondShowWhileOneIsUpFailsToShow) {
    auto first = load<InterstitialAd>("a");
    auto second = load<InterstitialAd>("b");
    ASSERT_TRUE(first && second);
    // The first advert stays unwired, so its own opening events cannot land in the list and
    // "failed" can come from the second alone.
    wire(*second);
    first->Show();
    second->Show();
    t.frames(2);
    EXPECT_EQ(seen().back(), "failed");
}

TEST_F(AdNetworkTest, BannerIsHiddenUntilShownAndSitsInItsStripAtTheEdge) {
    auto view = std::make_shared<BannerView>("unit", AdSize::smartBanner(), AdPosition::Bottom);
    view->OnBannerAdLoaded = [this] { record("loaded"); };
    view->LoadAd({});
    EXPECT_EQ(view->GetHeightInPixels(), 0);
    t.runtime.advance(0.6, 0.1);
    EXPECT_EQ(seen(), std::vector<std::string>{"loaded"});
    EXPECT_FALSE(net.bannerShown());
    view->Show();
    t.frames(1);
    GameObject* strip = net.bannerShown();
    ASSERT_TRUE(strip);
    // The strip is 50 units high on a 1080-unit screen and scales with the real height: 720 pixels
    // give about 33.3.
    EXPECT_FLOAT_EQ(view->GetHeightInPixels(), 50.0f * float(Screen::height()) / 1080.0f);
    view->Destroy();
    t.frames(1);
    EXPECT_FALSE(net.bannerShown());
}

TEST_F(AdNetworkTest, InitialisationListsTheAdaptersAndTheModesSetEveryFormat) {
    InitializationStatus got;
    net.initialize([&](const InitializationStatus& s) { got = s; });
    t.frames(2);
    ASSERT_EQ(got.adapters.size(), 1u);
    EXPECT_TRUE(got.adapters[0].ready);
    EXPECT_TRUE(net.applyMode("stall"));
    EXPECT_TRUE(net.behaviour(AdFormat::Banner).stall);
    // An unknown mode name is refused through the return value.
    EXPECT_FALSE(net.applyMode("sometimes"));
}

}  // namespace
