// The "What this game sends" page lists the analytics events from a table; every event the
// analytics code can send must be in it, or the page would tell parents less than is sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/backend/sdl/SdlText.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "src/ads/house/DataPost.h"
#include "src/analytics/GAManager.h"
#include "src/analytics/GAManagerCustom.h"
#include "src/parents/ParentsPanel.h"
#include "src/parents/SentData.h"
#include "support/TestRuntime.h"

using namespace engine;
using namespace Game::Scripts::Parents;
using JRB::FirebaseLib::FA::GAManager;
using JRB::FirebaseLib::FA::GAManagerCustom;

namespace {

// Holds the parents' page about sent data to what the code really sends. One side comes from
// running it: every tracking call below writes an event to a file, and the device record is built
// as JSON. The other side is the tables the page is drawn from, matched through IsListedEvent() or
// compared name by name. The last test draws the page's texts at window size and checks that they
// fit, are large enough and show all the names in the tables.
TEST(SentData, PatternsMatchWhatTheyDescribeAndNothingElse) {
    struct Case {
        const char* name;
        bool listed;
    };
    // A number place takes digits, so play_level_7 is listed while play_level_ and play_level_x
    // are not. Letter case matters as well: level_3_apple_wrong is listed, but not with a capital
    // A.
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
    // The check sees just the events sent here, so a new tracking method needs a call of its own
    // in this list.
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
    // Passed with a capital although the patterns accept lower case, so the name has to be lowered
    // before it is sent.
    c->TrackPlayerDropItemWrong(3, "Apple");
    c->TrackSpawnCountOnLevel(4, 12);
    c->TrackItemBeforeClickBack(9, "Gift");
    c->TrackPlayerQuitAtLevel(10);
    t.frames(1);

    std::ifstream in(Application::persistentDataPath() + "/analytics_events.jsonl");
    std::string line;
    std::set<std::string> sent;
    while (std::getline(in, line)) {
        // Parsing without exceptions: a line that is not valid JSON comes back as discarded and is
        // skipped.
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.value("type", "") == "event") sent.insert(j.value("name", ""));
    }
    // There are 26 tracking calls above, 12 on the first manager and 14 on the custom one, and
    // each must give a name of its own. Without this, an empty file would let the loop below
    // succeed with nothing checked.
    EXPECT_GE(sent.size(), 26u) << "the stand-in wrote the events";
    for (const std::string& name : sent) EXPECT_TRUE(IsListedEvent(name)) << name << " is sent but not listed";
}

}  // namespace

namespace {

// The record the house-ad server gets has exactly the members the parents' page lists, in order.
TEST(SentData, TheDeviceRecordSendsWhatThePageLists) {
    testing_support::TestRuntime t{"sent-record"};
    // A record that does not parse comes back as a discarded value, which the object check then
    // reports.
    auto record = nlohmann::json::parse(JRB::Ads::DataPost("NL", "NH").ToJson(), nullptr, false);
    ASSERT_TRUE(record.is_object());
    std::vector<std::string> sent, listed;
    for (auto it = record.begin(); it != record.end(); ++it) sent.push_back(it.key());
    for (const SentField& f : kDeviceRecord) {
        listed.push_back(std::string(f.name));
        // line is an index into the plain lines. The cast turns a negative index into a huge one,
        // so it fails here as well.
        EXPECT_LT(size_t(f.line), kDeviceRecordLines.size()) << f.name << " has a plain line";
    }
    // Sorting both lists makes the comparison about names alone. A name missing on either side, or
    // listed twice, still makes them differ.
    std::sort(sent.begin(), sent.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(sent, listed);
    // These two values are fixed in the page's wording, so changing them in the record means
    // changing the page too.
    EXPECT_EQ(record.value("gender", ""), "m") << "the page says the fixed values plainly";
    EXPECT_EQ(record.value("year_of_birth", ""), "2020");
}

// Every text of the page, as drawn in a 1280x720 window, fits its box and is large enough to read;
// every name the tables hold is on one of its pages.
TEST(SentData, TheSendsPageFitsA1280x720WindowAndListsEveryName) {
    testing_support::TestRuntime t{"sent-page"};
    Registrations::runAll(t.runtime);
    // Created straight from its template, without opening the panel first.
    GameObject* page = t.runtime.templates().instantiate(ParentsPanel::kSendsTemplateName);
    ASSERT_TRUE(page);
    t.frames(1);
    auto offscreen = SdlOffscreen::create();  // starts the font library
    ASSERT_TRUE(offscreen);
    RenderStats stats;
    SdlTextCache texts(nullptr, stats);
    // Two thirds: a text of size 30 on the canvas is 20 pixels high in the window.
    const float k = 720.0f / 1080.0f;  // window pixels per canvas unit
    std::string all;
    int measured = 0;
    // A std::function, because the lambda has to call itself for the children.
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        if (auto* text = g->getComponent<Text>(); text && !text->text().empty()) {
            all += text->text() + "\n";
            const Vec2 box = text->rectTransform()->sizeDelta();
            TextStyle st;
            // Font size is rounded to the nearest pixel. Size 19 gives 12.67 and so 13, the
            // smallest allowed, while 18 gives 12 and fails.
            st.pixelSize = int(std::lround(text->fontSize * k));
            st.wrapWidth = int(box.x * k);
            st.bold = text->bold;
            const TextPicture& pic = texts.get(text->runs(), st);
            // A fatal assertion leaves just this call of the lambda: the children of this object
            // are skipped, but the walk goes on with its siblings.
            ASSERT_TRUE(pic.picture.made) << g->name();
            EXPECT_GE(st.pixelSize, 13) << g->name() << ": too small to read";
            // The picture has padding on both sides, which is taken off before comparing. One
            // pixel is allowed for rounding: a box 50 units high is cut to 33 pixels, so up to 34
            // pass.
            EXPECT_LE(pic.picture.height - 2 * pic.padding, int(box.y * k) + 1)
                << g->name() << " overflows: " << text->text();
            EXPECT_LE(pic.picture.width - 2 * pic.padding, int(box.x * k) + 1) << g->name();
            ++measured;
        }
        for (auto& c : g->children()) walk(c.get());
    };
    // Every page, shown or not.
    walk(page);
    // Makes sure the walk found real texts, since the size checks say nothing when none is
    // measured.
    EXPECT_GT(measured, 20);
    // Looks in the text gathered from all pages, so a name counts wherever it stands.
    for (const SentField& f : kDeviceRecord) EXPECT_NE(all.find(std::string(f.name)), std::string::npos) << f.name;
    for (const SentEvent& e : kAnalyticsEvents)
        EXPECT_NE(all.find(std::string(e.pattern)), std::string::npos) << e.pattern;
    EXPECT_EQ(all.find("Unknow\""), std::string::npos) << "no raw placeholder values in the plain lines";
    GameObject::destroy(page);
    t.frames(1);
}

}  // namespace
