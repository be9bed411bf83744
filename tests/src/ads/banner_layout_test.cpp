/*
 * Plays the real scenes with a simulated banner up and checks that the game and the adverts keep
 * out of each other's way. Each test starts the ads, loads a scene by name, lets time pass and
 * then compares what the network shows with the screen area left to the scene. The strip's height
 * and the scene's rectangle have to agree, and the space is given back whenever the banner is
 * hidden. Taps go through scripted pointer input, so they land on whatever really lies on top.
 * GameManager comes with the Menu scene, which is why tests that pick a level load Menu first.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backend/headless/ScriptedInput.h"
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/Registrations.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/ScreenSpace.h"
#include "src/frame/flow/GameManager.h"
#include "src/frame/flow/QuitConfirm.h"
#include "src/interaction/TutorialManager.h"
#include "src/parents/ParentalGate.h"
#include "tests/src/ads/AdsTestSupport.h"

using namespace engine;

namespace {

// Adds pointer input, the game's registrations and two layout probes to the shared ads fixture.
// The registrations run in SetUp, before a test asks for a scene by name.
struct BannerLayout : ads_test::AdsFixture {
    ScriptedInput input{t.runtime};
    void SetUp() override { Registrations::runAll(t.runtime); }
    float strip() { return admob().BannerHeight(); }
    // Every raycast target of the game (not of the advert) under the banner's strip at the bottom.
    std::vector<std::string> gameTargetsUnderTheStrip() {
        ui::DrawList list;
        ui::collectDrawList(list);
        std::vector<RaycastResult> hits;
        std::vector<std::string> out;
        // Samples three rows: just above the screen's bottom edge, the middle and just below the
        // strip's top. A strip of 100 gives y = 1, 50 and 99. Columns lie 24 apart, so a narrower
        // target could slip between two of them.
        for (float y : {1.0f, strip() / 2, strip() - 1})
            for (float x = 2; x < float(Screen::width()); x += 24) {
                ui::raycastAll(list, {x, y}, hits);
                // Hits are told apart by the name of their root object: rfind at position 0 tests
                // for a prefix, so everything below a root named "Ad Network..." counts as the
                // advert's and is left out.
                for (auto& h : hits)
                    if (h.gameObject->root()->name().rfind("Ad Network", 0) != 0) out.push_back(h.gameObject->name());
            }
        return out;
    }
    // The tutorial hand, when it is up, lies wholly in the part of the screen the scene keeps.
    void expectHintAboveTheStrip(const std::string& level, double at) {
        auto* tm = JRB::Tutorial::TutorialManager::Instance();
        // No visible hand is no failure, since the hint comes and goes. That is why the checks
        // that really ran are counted in hintsSeen.
        if (!tm || !tm->IsShown() || !tm->imageTrans) return;
        ++hintsSeen;
        const Rect hand = ui::screenRect(*tm->imageTrans);
        const Rect scene = Screen::sceneRect();
        // One unit of slack on both edges absorbs rounding in the layout.
        EXPECT_GE(hand.y, scene.y - 1) << level << " at " << at << " s: the hand reaches under the banner";
        EXPECT_LE(hand.yMax(), scene.yMax() + 1) << level << " at " << at << " s";
    }
    // Set back to 0 for each level, then used to tell whether the hand was checked there at all.
    int hintsSeen = 0;
};

// Each game with the banner up, through its first turns and the hint's idle time: no control or
// object of the game takes a press over the strip, the hand never reaches into it, and nothing of
// the game is drawn there.
TEST_F(BannerLayout, EveryGameIsLaidOutAboveTheBannerAndTheMenuHidesIt) {
    start();
    t.runtime.scenes().loadSceneNow("Menu");
    t.runtime.advance(6, 0.1);
    EXPECT_FALSE(net.bannerShown()) << "no banner on the main menu";
    EXPECT_EQ(Screen::sceneRect().height, float(Screen::height())) << "the menu keeps the whole screen";
    int gamesWithHints = 0;
    for (const char* level :
         {"GAME1", "GAME2", "GAME3", "GAME4", "GAME5", "GAME6", "GAME7", "GAME8", "GAME9", "GAME10"}) {
        SCOPED_TRACE(level);
        hintsSeen = 0;
        // The level is chosen before the GamePlay scene is loaded, so that the scene is built for
        // it.
        Game::Scripts::Manager::All::GameManager::Instance()->SetGameLevel(
            Game::Scripts::Manager::All::LevelKey(level));
        t.runtime.scenes().loadSceneNow("GamePlay");
        t.runtime.advance(2.5, 0.1);
        ASSERT_TRUE(net.bannerShown());
        ASSERT_EQ(admob().config.showBannerOnBottom, true);
        ASSERT_GT(strip(), 0);
        EXPECT_FLOAT_EQ(Screen::sceneRect().y, strip()) << "the scene starts on the banner's top edge";
        // Checks at 2.5, 3.0 and so on up to 15.5, which makes 27 looks at each game, long enough
        // for the idle hint to appear in many of them.
        for (double at = 2.5; at < 16; at += 0.5) {
            EXPECT_EQ(gameTargetsUnderTheStrip(), std::vector<std::string>{}) << " at " << at << " s";
            expectHintAboveTheStrip(level, at);
            t.runtime.advance(0.5, 0.1);
        }
        // The strip's left end holds only the banner's own slate: no picture of the game.
        auto picture = SdlOffscreen::create();
        ASSERT_TRUE(picture);
        picture->draw();
        std::vector<uint8_t> rgba;
        int width = 0, height = 0;
        picture->pixels(rgba, width, height);
        ASSERT_EQ(height, Screen::height());
        int foreign = 0;
        // Picture rows count from the top while the layout counts from the bottom, so the strip is
        // the last rows. With a height of 1080 and a strip of 100 this reads rows 981 to 1079, and
        // leaves out the edge row 980, where the two may blend.
        for (int y = height - int(strip()) + 1; y < height; ++y)
            for (int x = 0; x < 300; x += 3) {
                // Four bytes a pixel, row after row: the offset is (y * width + x) * 4.
                const uint8_t* p = rgba.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
                // The banner's slate is 2f 3a 4a. Each channel may be off by 3, so red passes from
                // 44 to 50, and one channel further off is enough to count the pixel as foreign.
                if (std::abs(p[0] - 0x2f) > 3 || std::abs(p[1] - 0x3a) > 3 || std::abs(p[2] - 0x4a) > 3) ++foreign;
            }
        EXPECT_EQ(foreign, 0) << "pixels of the game drawn over the banner";
        if (hintsSeen > 0) ++gamesWithHints;
    }
    // Guards against an empty success: if the hand never came up, expectHintAboveTheStrip would
    // have returned early each time and proved nothing.
    EXPECT_GE(gamesWithHints, 5) << "the hint's idle time passed in most games";
    t.runtime.scenes().loadSceneNow("Menu");
    t.runtime.advance(0.5, 0.1);
    EXPECT_FALSE(net.bannerShown()) << "the menu hides the banner again";
    EXPECT_EQ(Screen::sceneRect().height, float(Screen::height())) << "and gives the scene the whole screen back";
}

// The banner steps aside for the parents' corner and for every advert, and comes back after.
TEST_F(BannerLayout, NoBannerOverTheParentalGateAnAdvertOrTheQuitQuestion) {
    start();
    t.runtime.scenes().loadSceneNow("Menu");
    t.runtime.advance(1, 0.1);
    Game::Scripts::Manager::All::GameManager::Instance()->SetGameLevel("GAME1");
    t.runtime.scenes().loadSceneNow("GamePlay");
    t.runtime.advance(2.5, 0.1);
    ASSERT_TRUE(net.bannerShown());
    // The action is empty because only the open gate matters here; the test closes the gate
    // instead of passing it.
    Game::Scripts::Parents::ParentalGate::RunIfAdult([] {});
    t.runtime.advance(0.2, 0.1);
    EXPECT_FALSE(net.bannerShown()) << "the gate has the whole screen";
    // Hiding the banner is not enough: the space reserved for it must go too, or the gate would be
    // laid out above an empty strip.
    EXPECT_EQ(Screen::reservedBottom(), 0.0f);
    Game::Scripts::Parents::ParentalGate::Current()->Close();
    t.runtime.advance(0.2, 0.1);
    EXPECT_TRUE(net.bannerShown()) << "back with the game";
    ads->ShowInterstitial();
    t.runtime.advance(0.2, 0.1);
    ASSERT_TRUE(net.fullScreenShown());
    EXPECT_FALSE(net.bannerShown()) << "no banner beside an advert";
    EXPECT_EQ(Screen::reservedBottom(), 0.0f);
    ASSERT_TRUE(closeAdvert());
    t.runtime.advance(0.2, 0.1);
    EXPECT_TRUE(net.bannerShown());
    // The same call opens the question and, made a second time below, closes it again, as pressing
    // the key twice does.
    Game::Scripts::Manager::All::QuitConfirm::OnEscape();
    t.runtime.advance(0.2, 0.1);
    ASSERT_TRUE(Game::Scripts::Manager::All::QuitConfirm::IsOpen());
    EXPECT_FALSE(net.bannerShown()) << "no banner under the question before quitting";
    Game::Scripts::Manager::All::QuitConfirm::OnEscape();
    t.runtime.advance(0.2, 0.1);
    EXPECT_FALSE(Game::Scripts::Manager::All::QuitConfirm::IsOpen());
    EXPECT_TRUE(net.bannerShown());
}

}  // namespace

namespace {

TEST_F(BannerLayout, ATapOnAnAdvertOpensTheParentalGateAndNoLink) {
    start();
    run(1);
    ads->ShowInterstitial();
    engine::GameObject* screen = net.fullScreenShown();
    ASSERT_TRUE(screen);
    engine::GameObject* content = screen->findChild("Frame")->findChild("Content");
    ASSERT_TRUE(content);
    // The tap is aimed at the advert's content and not at its frame. The network still records the
    // click; what has to wait for an adult is leaving the app.
    input.tap(ScriptedInput::Target::of(content));
    run(0.5);
    EXPECT_TRUE(log.contains("Ad network: click on the interstitial advert"));
    EXPECT_TRUE(Game::Scripts::Parents::ParentalGate::IsOpen()) << "leaving the app needs an adult";
    EXPECT_FALSE(log.contains("no link is opened")) << "nothing past the gate until an adult confirms";
    EXPECT_TRUE(log.contains("[Ads.Admob.Interstitial] Interstitial ad recorded a click."));
    // The gate's close button lies clear of the advert's, which shows once the advert may close.
    run(6);
    auto* gate = Game::Scripts::Parents::ParentalGate::Current();
    ASSERT_TRUE(gate && gate->_btnClose);
    ASSERT_TRUE(net.closeButtonShown());
    const Rect a = ui::screenRect(*gate->_btnClose->rectTransform());
    const Rect b = ui::screenRect(*net.closeButtonShown()->rectTransform());
    // Two rectangles overlap only if they do so on both axes. The comparisons are strict, so
    // buttons that merely share an edge pass: with one ending at x = 50 and the other starting
    // there, 50 < 50 is false.
    const bool overlap = a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    EXPECT_FALSE(overlap) << "one close button on top of the other";
}

}  // namespace

namespace {

TEST_F(BannerLayout, HomeFromTheGameSelectPanelShowsAnInterstitialThatStaysOverTheMenu) {
    start();
    t.runtime.scenes().loadSceneNow("Menu");  // the game manager comes with it
    t.runtime.advance(1, 0.1);
    Game::Scripts::Manager::All::GameManager::Instance()->SetGameLevel("GAME1");
    t.runtime.scenes().loadSceneNow("GamePlay");
    t.runtime.advance(2.5, 0.1);
    GameObject* menu = findObject("Canvas/BtnGame/Menu", true);
    ASSERT_TRUE(menu);
    // Opens the panel that holds the home button. The second that follows lets the panel come up
    // before the button is looked for and tapped.
    input.tap(ScriptedInput::Target::of(menu));
    t.runtime.advance(1, 0.1);
    GameObject* home = findObject("Canvas/SelectGame/HOME2", true);
    ASSERT_TRUE(home);
    input.tap(ScriptedInput::Target::of(home));
    // The tap asks for the advert and for the Menu scene at once. Half a second covers both, so
    // the checks see the state after the old scene is gone.
    t.runtime.advance(0.5, 0.1);
    EXPECT_EQ(t.runtime.scenes().activeSceneName(), "Menu");
    EXPECT_TRUE(net.fullScreenShown()) << "the advert asked for by the home button survives the scene load";
    EXPECT_FALSE(net.bannerShown());
    ASSERT_TRUE(closeAdvert());
    // Closing must really remove the advert, since it outlived the scene that asked for it.
    EXPECT_FALSE(net.fullScreenShown());
}

}  // namespace
