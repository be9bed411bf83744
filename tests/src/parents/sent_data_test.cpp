// The "What this game sends" page lists the analytics events from a table; every event the
// analytics code can send must be in it, or the page would tell parents less than is sent.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "src/analytics/GAManager.h"
#include "src/analytics/GAManagerCustom.h"
#include "src/parents/SentData.h"
#include "support/TestRuntime.h"

using namespace engine;
using namespace Game::Scripts::Parents;
using JRB::FirebaseLib::FA::GAManager;
using JRB::FirebaseLib::FA::GAManagerCustom;

namespace {

TEST(SentData, PatternsMatchWhatTheyDescribeAndNothingElse) {
    struct Case {
        const char* name;
        bool listed;
    };
    for (Case c : {Case{"play_level_7", true}, Case{"inter_show_vey_ads_", true}, Case{"level_3_apple_wrong", true},
                   Case{"menu_mute_background_music", true}, Case{"session_2_14", true}, Case{"play_level_", false},
                   Case{"play_level_x", false}, Case{"device_location", false}, Case{"level_3_Apple_wrong", false},
                   Case{"", false}})
        EXPECT_EQ(IsListedEvent(c.name), c.listed) << c.name;
}

TEST(SentData, EveryEventTheAnalyticsCodeSendsIsOnTheParentsPage) {
    testing_support::TestRuntime t{"sent"};
    Registrations::runAll(t.runtime);
    GAManager* ga = GAManager::Instance();
    ASSERT_TRUE(ga);
    ga->TrackPosInterAds("menu");
    ga->TrackShowInterAds("", "vey_ads");
    ga->TrackClickInterAds();
    ga->TrackDisplayRewardVideoAds("shop");
    ga->TrackShowRewardVideoAds("end", "admob");
    ga->TrackClickVideoRewardAds();
    ga->TrackPosRewardInterAds("x");
    ga->TrackShowRewardInterAds("y");
    ga->TrackShowIcons();
    ga->TrackClickIcons();
    ga->TrackShowNative();
    ga->TrackClickNative();
    auto* c = GAManagerCustom::Instance();
    c->TrackLevelStarted(7);
    c->TrackLevel(2);
    c->TrackSession(3, 14);
    c->TrackLevelEnd(5);
    c->TrackMuteBgMusic(true, "Menu");
    c->TrackMuteBgMusic(false, "GamePlay");
    c->TrackInterstitialAdShown("Finish");
    c->TrackPlayerClickPlayButton();
    c->TrackPlayerClickDropdownButton();
    c->TrackPlayerDropItemRight(3, "Apple");
    c->TrackPlayerDropItemWrong(3, "Apple");
    c->TrackSpawnCountOnLevel(4, 12);
    c->TrackItemBeforeClickBack(9, "Gift");
    c->TrackPlayerQuitAtLevel(10);
    t.frames(1);

    std::ifstream in(Application::persistentDataPath() + "/analytics_events.jsonl");
    std::string line;
    std::set<std::string> sent;
    while (std::getline(in, line)) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.value("type", "") == "event") sent.insert(j.value("name", ""));
    }
    EXPECT_GE(sent.size(), 26u) << "the stand-in wrote the events";
    for (const std::string& name : sent) EXPECT_TRUE(IsListedEvent(name)) << name << " is sent but not listed";
}

}  // namespace
