/*
 * Checks the facade that chooses between network and house adverts, together with the stored
 * counters and the spacing clock it keeps. A full-screen show raises the show counter and moves
 * nextTimeInter forward, and interstitials stay unavailable until that time has passed. A house
 * advert raises a second counter as well, and both feed the choice of the next source. Tests let
 * run() bring the loads in, then step single frames after a show, because a network advert is
 * counted when it reports being on screen and not when it is asked for.
 */
#include <gtest/gtest.h>

#include "engine/core/SettingsStore.h"
#include "engine/core/Time.h"
#include "src/ads/Bootstrap.h"
#include "src/ads/ConstValue.h"
#include "tests/src/ads/AdsTestSupport.h"

using namespace JRB::Ads;
using engine::SettingsStore;
using engine::Time;

namespace {

struct AdsManagerTest : ads_test::AdsFixture {
    int S() const { return SettingsStore::getInt(ConstValue::ShowAdCountKey); }
    int V() const { return SettingsStore::getInt(ConstValue::ShowVeyAdCountKey); }
    // Puts the stored counters at a chosen point of the cycle, so a case need not show adverts to
    // get there.
    void counters(int s, int v, int c) {
        SettingsStore::setInt(ConstValue::ShowAdCountKey, s);
        SettingsStore::setInt(ConstValue::ShowVeyAdCountKey, v);
        SettingsStore::setInt(ConstValue::ClickVeyAdCountKey, c);
    }
};

TEST_F(AdsManagerTest, NothingToShowAnswersFalseAtOnceAndMovesNothing) {
    inter().stall = true;
    rewarded().stall = true;
    start();
    run(1);
    std::vector<bool> heard;
    ads->ShowInterstitial([&](bool ok) { heard.push_back(ok); });
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(S(), 0);
    EXPECT_EQ(ads->nextTimeInter, 0);
    bool closed = false, success = false;
    ads->ShowRewardVideo([&] { success = true; }, [&] { closed = true; });
    // The reverse of the blocked-ads case in the AdMob tests, where success runs and closed does
    // not.
    EXPECT_TRUE(closed);
    EXPECT_FALSE(success) << "nothing available grants no reward";
}

TEST_F(AdsManagerTest, NetworkInterstitialIsCountedAndAnswersTrueWhenItCloses) {
    start();
    run(1);
    ASSERT_TRUE(ads->HasInters());
    std::vector<bool> heard;
    ads->ShowInterstitial([&](bool ok) { heard.push_back(ok); });
    EXPECT_TRUE(net.fullScreenShown());
    EXPECT_EQ(S(), 0) << "counted once the network says it is on screen";
    t.frames(1);
    // Read between the two frames because nextTimeInter is the clock at the opening plus the
    // interval; a reading taken one frame later would not match exactly.
    double openedAt = Time::time();
    t.frames(1);
    EXPECT_TRUE(heard.empty()) << "the answer comes when the advert closes";
    EXPECT_EQ(S(), 1);
    EXPECT_DOUBLE_EQ(ads->nextTimeInter, openedAt + ads->inter_interval);
    run(4.5);
    EXPECT_FALSE(net.closeButtonShown()) << "an advert cannot be closed in its first 5 s";
    ASSERT_TRUE(closeAdvert());
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_FALSE(net.fullScreenShown());
    EXPECT_TRUE(log.contains("[Ads.Admob.Interstitial] Interstitial ad closed."));
}

TEST_F(AdsManagerTest, SpacingClockBlocksUntilPastNextTimeInterAndRewardedUsesItsOwnInterval) {
    start();
    run(1);
    // Puts the deadline at the present moment to test the limit itself: the clock must be past it,
    // not just equal to it.
    ads->nextTimeInter = Time::time();
    EXPECT_FALSE(ads->HasInters()) << "a read at exactly nextTimeInter is false";
    run(0.1);
    EXPECT_TRUE(ads->HasInters());

    // The two intervals differ so that a mix-up shows: the deadline below must be 7 s after the
    // opening, not 30.
    ads->inter_interval = 30;
    ads->rv_interval = 7;
    bool success = false, closed = false;
    ads->ShowRewardVideo([&] { success = true; }, [&] { closed = true; });
    t.frames(1);
    double at = Time::time();
    t.frames(1);
    EXPECT_DOUBLE_EQ(ads->nextTimeInter, at + 7);
    EXPECT_EQ(S(), 1) << "a rewarded video counts as a full-screen show";
    run(net.rewardSeconds + 0.2);
    EXPECT_TRUE(success) << "the reward comes after the count-down";
    // Reward and close are separate callbacks. Both run for a video watched to the end, the reward
    // first.
    EXPECT_FALSE(closed);
    ASSERT_TRUE(closeAdvert());
    EXPECT_TRUE(closed);
}

TEST_F(AdsManagerTest, EveryThirdFullScreenAdvertComesFromTheHouseWhileTheServerAllows) {
    struct Case {
        const char* name;
        int s, v, c, adCount;
        bool house;
    };
    // The show about to happen is number s + 1. With s = 2 it is the third, so the house is due;
    // with s = 3 it is the fourth, which opens a new cycle. With s = 5 it is the sixth and would
    // be due, but v = 3 has already reached adCount = 3, so the network serves it.
    const Case cases[] = {
        {"third of a cycle", 2, 0, 0, 3, true},
        {"first of a cycle", 3, 1, 0, 3, false},
        {"a house advert was tapped", 2, 0, 1, 3, false},
        {"server limit reached", 5, 3, 0, 3, false},
    };
    for (const Case& k : cases) {
        start();
        house->fromServer = true;
        house->setAdCount(k.adCount);
        // The show count, the stored counters and the spacing clock are set afresh here, so no
        // case depends on the one before.
        house->shows = 0;
        counters(k.s, k.v, k.c);
        ads->nextTimeInter = 0;
        run(1);  // the network has an interstitial loaded
        ads->ShowInterstitial();
        t.frames(2);  // a network advert is counted once it reports being on screen
        EXPECT_EQ(house->shows, k.house ? 1 : 0) << k.name;
        EXPECT_EQ(net.fullScreenShown() != nullptr, !k.house) << k.name;
        EXPECT_EQ(S(), k.s + 1) << k.name;
        EXPECT_EQ(V(), k.v + (k.house ? 1 : 0)) << k.name;
        // Leaves no network advert on screen for the next case's fullScreenShown() check.
        if (!k.house) closeAdvert();
    }
}

TEST_F(AdsManagerTest, HouseTriedWhenTheNetworkHasNothingAndAFailedHouseShowMovesNothing) {
    inter().stall = true;
    start();
    house->defaultAd = true;
    run(1);
    ASSERT_TRUE(ads->HasInters()) << "a default house advert makes an interstitial possible";
    ads->ShowInterstitial();
    EXPECT_EQ(house->shows, 1);
    EXPECT_EQ(S(), 1);
    EXPECT_EQ(V(), 1);

    // The first show moved the deadline. Back at 0, the false below comes from the failed house
    // show and not from the spacing clock, and the last check can tell that the failure left the
    // deadline alone.
    ads->nextTimeInter = 0;
    house->canShow = false;
    std::vector<bool> heard;
    ads->ShowInterstitial([&](bool ok) { heard.push_back(ok); });
    EXPECT_EQ(heard, std::vector<bool>{false}) << "one false, from the house side";
    EXPECT_EQ(S(), 1);
    EXPECT_EQ(V(), 1);
    EXPECT_EQ(ads->nextTimeInter, 0);
}

TEST_F(AdsManagerTest, RewardedAvailabilityGoesToTheFacadeOnTheMainThread) {
    int available = 0;
    start();
    // Attached before any time is run, so it hears the first rewarded load arrive.
    ads->OnRewardAvailable = [&] { ++available; };
    run(1);
    EXPECT_EQ(available, 1);
    EXPECT_TRUE(ads->HasRewardVideo());
}

TEST_F(AdsManagerTest, BootstrapCreatesTheFacadeUnderItsOwnPersistentObject) {
    auto* boot = engine::GameObject::create("Ads")->addComponent<Bootstrap>();
    ASSERT_TRUE(AdsManager::Instance());
    // A non-null Instance() alone would prove little, since it can also create the facade without
    // a bootstrap; the parent shows who made it.
    EXPECT_EQ(AdsManager::Instance()->gameObject()->parent(), boot->gameObject());
}

}  // namespace
