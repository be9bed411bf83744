/*
 * Drives the ad wrapper against a simulated ad network and checks what it asks for, what it logs
 * and what it answers its callers. A test sets faults on one format's simulated loads (failing,
 * empty, stalled or failing to show), starts the wrapper, then lets time pass with run(). The
 * retry delays are read back per format and compared as whole lists, so an extra, missing or early
 * request shows up as a wrong list. Faults on loads are set before start(), because starting
 * already issues the first requests.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/Time.h"
#include "src/frame/connectivity/InternetManager.h"
#include "tests/src/ads/AdsTestSupport.h"

using namespace JRB::Ads;
using engine::ads::AdFormat;

namespace {

using AdsAdmobTest = ads_test::AdsFixture;

TEST_F(AdsAdmobTest, FailedLoadsRetryOnTheGrowingDelaysCappedAt600AndASuccessResetsThem) {
    // The request at delay 0 and the fourteen retries after it all fail, so the sixteenth entry of
    // the delay list, the third 600, belongs to the load that fills.
    inter().failNextLoads = 15;
    start();
    // The delays add up to 3477 seconds. The last 10 leave room for the time that sixteen loads
    // themselves take, so the final one has filled before the checks.
    run(0 + 2 + 5 + 10 + 20 + 60 + 60 + 120 + 120 + 240 + 240 + 400 + 400 + 600 + 600 + 600 + 10);  // and latencies
    EXPECT_EQ(delays("Interstitial"),
              (std::vector<int>{0, 2, 5, 10, 20, 60, 60, 120, 120, 240, 240, 400, 400, 600, 600, 600}));
    EXPECT_EQ(log.count("[Ads.Admob.Interstitial] OnAdFailedToLoad: No fill."), 15);
    EXPECT_TRUE(admob().HasInter()) << "the sixteenth load filled";
    EXPECT_EQ(admob().retryInters, 0);
    // Empties the log so that the delays read below cover only the requests made after the
    // success, not the sixteen before it.
    log.clear();
    ads->ShowInterstitial();
    ASSERT_TRUE(closeAdvert());
    // The impression and the close each ask for the next advert: at once, after a success.
    EXPECT_EQ(delays("Interstitial"), (std::vector<int>{0, 0}));
}

TEST_F(AdsAdmobTest, OfflineTheLoadsWaitOnATimerThatLeavesTheFramesCalmAndStartWhenTheNetworkIsBack) {
    // Set before start(), so that the very first load meets the missing network. The override is
    // static and is dropped with -1 at the end, or it would reach into the next test.
    engine::Application::forceReachability(int(engine::NetworkReachability::NotReachable));
    start();
    run(0.5);
    EXPECT_TRUE(log.contains("[Ads.Admob.Interstitial] Request: Waiting for internet..."));
    run(30);
    // Half a minute of waiting must leave the runtime calm. A wait that polled on every frame
    // would show up here as a reason for being busy.
    EXPECT_TRUE(t.runtime.calm().calm()) << "busy: " << t.runtime.calm().reason();
    EXPECT_FALSE(admob().HasInter());
    EXPECT_FALSE(log.contains("[Ads.Admob.Interstitial] Request starting..."));
    engine::Application::forceReachability(int(engine::NetworkReachability::ViaLocalAreaNetwork));
    // The wait looks at the network only at intervals, so a whole interval plus a small margin has
    // to pass before the request is sure to start.
    run(JRB::Common::InternetManager::kWaitCheckSeconds + 0.1);
    EXPECT_TRUE(log.contains("[Ads.Admob.Interstitial] Request starting..."));
    run(0.5);
    EXPECT_TRUE(admob().HasInter());
    EXPECT_TRUE(admob().HasRewardVideo());
    engine::Application::forceReachability(-1);
}

TEST_F(AdsAdmobTest, ALoadWithNeitherAdvertNorErrorIsAFailedLoadAndRetried) {
    inter().emptyNextLoads = 1;
    rewarded().emptyNextLoads = 1;
    start();
    run(0.5);
    EXPECT_TRUE(log.contains("[Ads.Admob.Interstitial] Interstitial ad failed to load."));
    EXPECT_TRUE(log.contains("[Ads.Admob.RewardedVideo] Rewarded ad failed to load."));
    // Covers the 2 second delay and the second load, but ends well before a further retry at 5
    // seconds could join the lists.
    run(2.5);
    EXPECT_EQ(delays("Interstitial"), (std::vector<int>{0, 2}));
    EXPECT_EQ(delays("RewardedVideo"), (std::vector<int>{0, 2}));
    EXPECT_TRUE(admob().HasInter());
    EXPECT_TRUE(admob().HasRewardVideo());
    EXPECT_FALSE(admob().isRequestingInter);
}

TEST_F(AdsAdmobTest, WithoutRequestOnLoadFailedOnlyTheBannerRetries) {
    banner().failNextLoads = 2;
    inter().failNextLoads = 1;
    start();
    // Switched off after the first requests went out but before their failures are handled, so the
    // interstitial keeps its single entry of 0.
    admob().config.requestOnLoadFailed = false;
    ads->ShowBanner();
    // The banner needs 0 + 2 + 5 = 7 seconds of delays for its third load, which leaves one second
    // for the loads themselves.
    run(8);
    EXPECT_EQ(delays("Banner"), (std::vector<int>{0, 2, 5}));
    EXPECT_EQ(delays("Interstitial"), std::vector<int>{0}) << "no second interstitial request";
    EXPECT_TRUE(net.bannerShown()) << "the banner asked for before it loaded is shown once loaded";
    EXPECT_GT(ads->GetBannerHeight(), 0);
    ads->HideBanner();
    run(0.2);
    EXPECT_FALSE(net.bannerShown());
    ads->ShowBanner();
    run(0.2);
    EXPECT_TRUE(net.bannerShown()) << "hide then show brings the same banner back";
}

TEST_F(AdsAdmobTest, ShowWithNothingLoadedAnswersFalseAndStartsALoad) {
    inter().stall = true;
    start();
    run(0.5);
    std::vector<bool> heard;
    // The callback hears false during the call itself: no time passes between the show and the
    // check of `heard`.
    EXPECT_FALSE(admob().ShowInterstitial([&](bool ok) { heard.push_back(ok); }));
    EXPECT_EQ(heard, std::vector<bool>{false}) << "nothing was on screen";
    EXPECT_TRUE(log.contains("[Ads.Admob.Interstitial] Show failed: ad not ready. Invoke callback."));
    EXPECT_TRUE(admob().isRequestingInter);
}

TEST_F(AdsAdmobTest, AnInterstitialThatFailsToShowAnswersFalseAndLoadsTheNext) {
    inter().failShow = true;
    start();
    run(0.5);
    std::vector<bool> heard;
    ads->ShowInterstitial([&](bool ok) { heard.push_back(ok); });
    // The failure to show arrives later, during run(). Clearing here leaves only that failure and
    // the request that follows it in the log.
    log.clear();
    run(0.5);
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(engine::SettingsStore::getInt("show_ads_count"), 0) << "nothing was on screen to count";
    EXPECT_EQ(ads->nextTimeInter, 0);
    EXPECT_TRUE(log.contains("Interstitial ad failed to show with error: "));
    EXPECT_EQ(delays("Interstitial"), std::vector<int>{0});
    // One load from start() and one after the failed show.
    EXPECT_EQ(net.loadsStarted(AdFormat::Interstitial), 2);
}

TEST_F(AdsAdmobTest, BlockedAdsNeverLoadAndARewardComesWithoutAnAdvert) {
    start();
    admob().config.isBlockAds = true;
    EXPECT_FALSE(admob().HasInter());
    bool success = false, closed = false;
    // With ads blocked the return value says that no advert was shown, while the reward is still
    // granted. The close callback stays silent because nothing was opened.
    EXPECT_FALSE(admob().ShowRewardVideo([&] { success = true; }, [&] { closed = true; }));
    EXPECT_TRUE(success);
    EXPECT_FALSE(closed);
}

TEST_F(AdsAdmobTest, EveryPlatformsAssetMakesChildDirectedRequests) {
    for (bool ios : {false, true}) {
        testing_support::TestRuntime rt{"ads-platform"};
        // The platform and the house source are chosen before Instance() is called on this pass's
        // fresh runtime, so that the manager is built with them.
        AdsAdmob::UseIosConfig = ios;
        AdsManager::houseSourceFactory = nullptr;
        AdsManager* m = AdsManager::Instance();
        ASSERT_TRUE(m->AdmobControl()->Configured()) << ios;
        const auto& rc = engine::ads::AdNetwork::get().requestConfiguration();
        EXPECT_TRUE(rc.tagForChildDirectedTreatment) << ios;
        EXPECT_TRUE(rc.tagForUnderAgeOfConsent) << ios;
        EXPECT_EQ(rc.maxAdContentRating, engine::ads::MaxAdContentRating::G) << ios;
        EXPECT_NE(m->AdmobControl()->Config().interID.find(ios ? "ios" : "android"), std::string::npos);
    }
}

TEST_F(AdsAdmobTest, TestIdsFollowTheFormatSwitch) {
    AdmobConfig c;
    c.useTestID = true;
    // The test id depends on the format's own switch too: with the interstitial off, the id is
    // empty even though test ids are on.
    c.useInterstitialAd = true;
    EXPECT_EQ(c.InterID(), "sim-test-android/interstitial");
    c.useInterstitialAd = false;
    EXPECT_EQ(c.InterID(), "");
    EXPECT_EQ(ToAdSize(BannerSizeOp::MediumRectangle_300x250), ToAdSize(BannerSizeOp::SmartBanner));
}

TEST(AdsAdmobSetup, AMissingSettingsAssetLeavesTheWrapperOffWithOneErrorLine) {
    engine::RuntimeOptions o;
    // A fresh temporary folder holds no settings asset, so the lookup must fail. The log capture
    // starts before Instance() because the error line is written while the manager is made.
    o.resourcesDir = testing_support::makeTempDir("ads-nores");
    testing_support::TestRuntime t{"ads-nores", o};
    engine::LogCapture log;
    AdsManager* m = AdsManager::Instance();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Create <color=yellow>Admob config android</color> SO"));
    EXPECT_FALSE(m->HasInters());
    std::vector<bool> heard;
    // Even a wrapper that is off answers its caller with false, so a game that waits for the
    // callback can go on.
    m->ShowInterstitial([&](bool ok) { heard.push_back(ok); });
    m->ShowBanner();
    t.frames(3);
    EXPECT_EQ(heard, std::vector<bool>{false});
}

}  // namespace
