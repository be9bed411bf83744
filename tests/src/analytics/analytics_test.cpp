/*
 * Exercises two tracking managers against the analytics service of a test runtime. A tracking call
 * builds an event name, which can end up as a coloured log line, as a record held by the service
 * and as a line in its event file, so the tests look at all three. The advertising manager obeys
 * two switches, debug for the log and sendTracking for the service, while the custom manager keeps
 * working when those are off. The last tests cover how the settings asset is loaded and what
 * happens when it is absent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/AnalyticsService.h"
#include "src/analytics/GAManager.h"
#include "src/analytics/GAManagerCustom.h"
#include "support/TestRuntime.h"

using namespace JRB::FirebaseLib::FA;
using engine::AnalyticsService;
using engine::LogCapture;

namespace {

// Reads the event file back one line per element. A file that cannot be opened gives an empty
// vector, so the callers' size check fails before they index into it.
std::vector<std::string> fileLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

class AnalyticsTest : public ::testing::Test {
protected:
    testing_support::TestRuntime t{"analytics"};
    AnalyticsService& service() { return t.runtime.service<AnalyticsService>(); }
};

TEST_F(AnalyticsTest, LevelStartGoesToTheLogAndTheEventFile) {
    // The capture has to exist before the tracking call, since it is what the log checks read
    // afterwards.
    LogCapture log;
    GAManagerCustom::Instance()->TrackLevelStarted(7);
    EXPECT_TRUE(log.contains("<color=yellow>GA log:</color> play_level_7"));
    auto lines = fileLines(service().filePath());
    ASSERT_EQ(lines.size(), 1u);
    // The name is searched with its JSON key and quotes, so a longer name such as play_level_70
    // would not pass.
    EXPECT_NE(lines[0].find("\"name\":\"play_level_7\""), std::string::npos) << lines[0];
}

TEST_F(AnalyticsTest, GameEventNames) {
    auto* ga = GAManagerCustom::Instance();
    struct Case {
        std::function<void()> send;
        std::string name;
    };
    // Text arguments are lowercased on their way into the name: "GiftBox" at level 8 gives
    // level_8_giftbox_back. The mute flag picks the word, so true gives mute and false gives
    // unmute. Numbers keep the order of the arguments, as in session_2_3.
    const std::vector<Case> cases = {
        {[&] { ga->TrackLevelStarted(7); }, "play_level_7"},
        {[&] { ga->TrackLevel(4); }, "level_4"},
        {[&] { ga->TrackSession(2, 3); }, "session_2_3"},
        {[&] { ga->TrackLevelEnd(9); }, "done_level_9"},
        {[&] { ga->TrackMuteBgMusic(true, "Menu"); }, "menu_mute_background_music"},
        {[&] { ga->TrackMuteBgMusic(false, "GamePlay"); }, "gameplay_unmute_background_music"},
        {[&] { ga->TrackInterstitialAdShown("Finish"); }, "finish_show_ads_inter"},
        {[&] { ga->TrackPlayerClickPlayButton(); }, "mainmenu_play_button_clicked"},
        {[&] { ga->TrackPlayerClickDropdownButton(); }, "mainmenu_dropdown_button_clicked"},
        {[&] { ga->TrackPlayerDropItemRight(3, "Apple"); }, "level_3_apple_correct"},
        {[&] { ga->TrackPlayerDropItemWrong(3, "Apple"); }, "level_3_apple_wrong"},
        {[&] { ga->TrackSpawnCountOnLevel(5, 12); }, "level_5_12_spawn"},
        {[&] { ga->TrackItemBeforeClickBack(8, "GiftBox"); }, "level_8_giftbox_back"},
        {[&] { ga->TrackPlayerQuitAtLevel(10); }, "quit_level_10"},
    };
    // Names are collected while sending and compared as one list at the end, which also catches an
    // event that is sent twice, lost or out of order.
    std::vector<std::string> expected;
    for (auto& c : cases) {
        c.send();
        expected.push_back(c.name);
    }
    EXPECT_EQ(service().eventNames(), expected);
}

TEST_F(AnalyticsTest, AdvertisingEventNames) {
    auto* ga = GAManager::Instance();
    struct Case {
        std::function<void()> send;
        std::string name;
    };
    // In the two show events that take two arguments, the second argument directly follows the
    // prefix, as in inter_show_vey_ads_. The prefixes inter, rv and ri keep the ad kinds apart, so
    // pos_end alone would not tell which kind was meant.
    const std::vector<Case> cases = {
        {[&] { ga->TrackPosInterAds("home"); }, "inter_pos_home"},
        {[&] { ga->TrackShowInterAds("", "vey_ads"); }, "inter_show_vey_ads_"},
        {[&] { ga->TrackClickInterAds(); }, "inter_click"},
        {[&] { ga->TrackDisplayRewardVideoAds("shop"); }, "rv_display_shop"},
        {[&] { ga->TrackShowRewardVideoAds("", "vey_ads"); }, "rv_show_vey_ads_"},
        {[&] { ga->TrackClickVideoRewardAds(); }, "rv_click"},
        {[&] { ga->TrackPosRewardInterAds("end"); }, "ri_pos_end"},
        {[&] { ga->TrackShowRewardInterAds("end"); }, "ri_show_end"},
        {[&] { ga->TrackShowIcons(); }, "icons_display"},
        {[&] { ga->TrackClickIcons(); }, "icons_click"},
        {[&] { ga->TrackShowNative(); }, "native_display"},
        {[&] { ga->TrackClickNative(); }, "native_click"},
    };
    std::vector<std::string> expected;
    for (auto& c : cases) {
        c.send();
        expected.push_back(c.name);
    }
    EXPECT_EQ(service().eventNames(), expected);
}

TEST_F(AnalyticsTest, SwitchesOfTheSettingsAsset) {
    struct Case {
        bool debug, sendTracking;
        bool logged, sent;
    };
    // The four rounds cover every combination of the switches. In each, logged equals debug and
    // sent equals sendTracking, which shows that neither switch affects the other.
    for (const Case c : {Case{true, true, true, true}, Case{true, false, true, false}, Case{false, true, false, true},
                         Case{false, false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.debug) + "/" + std::to_string(c.sendTracking));
        // A new runtime for each round starts its service without records, so the count below
        // belongs to this round alone. It must come before Instance is called, because the
        // switches are set on the manager that serves this runtime.
        testing_support::TestRuntime rt{"analytics-switch"};
        auto* ga = GAManager::Instance();
        ga->debug = c.debug;
        ga->sendTracking = c.sendTracking;
        LogCapture log;
        ga->TrackClickIcons();
        ga->SetUserProperties("kid_age", "4");
        EXPECT_EQ(log.contains("<color=yellow>GA log:</color> icons_click"), c.logged);
        EXPECT_EQ(log.contains("<color=blue>GA properties:</color> kid_age_4"), c.logged);
        auto& s = rt.runtime.service<AnalyticsService>();
        // The click event and the user property each leave a record, hence 2 when sending is on.
        EXPECT_EQ(s.records().size(), c.sent ? 2u : 0u);
        // With both switches off, the manager may not write anything at all, not just leave out
        // the two expected lines.
        if (!c.logged && !c.sent) {
            EXPECT_TRUE(log.lines().empty());
        }
    }
}

TEST_F(AnalyticsTest, CustomManagerStillSendsWhenTheAdvertisingSwitchesAreOff) {
    auto* ga = GAManager::Instance();
    ga->debug = false;
    ga->sendTracking = false;
    LogCapture log;
    ga->TrackShowIcons();
    GAManagerCustom::Instance()->TrackLevelStarted(2);
    // The exact list proves both halves: icons_display was held back by the advertising switch and
    // play_level_2 passed in spite of it.
    EXPECT_EQ(service().eventNames(), std::vector<std::string>{"play_level_2"});
    EXPECT_FALSE(log.contains("icons_display"));
    EXPECT_TRUE(log.contains("<color=yellow>GA log:</color> play_level_2"));
}

TEST_F(AnalyticsTest, RevenueEventCarriesItsParameters) {
    // The values mix a 64-bit integer, a plain int and strings, so the event shows that the types
    // survive up to the file.
    GAManager::Instance()->LogEvent("paid_ad_impression", std::vector<Parameter>{{"valuemicros", int64_t(1250)},
                                                                                 {"currency", "USD"},
                                                                                 {"precision", 1},
                                                                                 {"adunitid", "unit"},
                                                                                 {"network", "sim"}});
    ASSERT_EQ(service().records().size(), 1u);
    EXPECT_EQ(service().records()[0].parameters.size(), 5u);
    auto lines = fileLines(service().filePath());
    ASSERT_EQ(lines.size(), 1u);
    // A number is written bare and a string in quotes; 1250 in quotes would fail here.
    EXPECT_NE(lines[0].find("\"valuemicros\":1250"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("\"currency\":\"USD\""), std::string::npos) << lines[0];
}

TEST_F(AnalyticsTest, SettingsAssetIsLoadedAndCollectionSwitchedOn) {
    // Switched off first, so that the true seen after Preload can only come from Preload itself.
    service().setAnalyticsCollectionEnabled(false);
    LogCapture log;
    GAManager::Preload();
    EXPECT_TRUE(service().collectionEnabled());
    EXPECT_FALSE(log.contains("Missing GA setting"));
    EXPECT_TRUE(GAManager::Instance()->debug);
    EXPECT_TRUE(GAManager::Instance()->sendTracking);
}

TEST_F(AnalyticsTest, MissingSettingsAssetIsReportedOnceAndDefaultsServe) {
    engine::RuntimeOptions opts;
    // An empty directory takes the place of the resources, so the settings asset cannot be found
    // in this runtime.
    opts.resourcesDir = testing_support::makeTempDir("no-resources");
    testing_support::TestRuntime rt{"analytics-missing", opts};
    LogCapture log;
    GAManager::Instance()->TrackClickIcons();
    GAManager::Instance()->TrackClickNative();
    // Two events but one message: the fallback settings are kept after the first miss. Both events
    // still reach the service, so the defaults have sending on.
    EXPECT_EQ(log.count("Missing GA setting SO in Resources folder"), 1);
    EXPECT_EQ(rt.runtime.service<AnalyticsService>().records().size(), 2u);
    std::filesystem::remove_all(opts.resourcesDir);
}

}  // namespace
