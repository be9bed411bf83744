#include <gtest/gtest.h>

#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Find.h"
#include "engine/core/Registrations.h"
#include "engine/ui/DrawOrder.h"
#include "src/frame/flow/GameManager.h"
#include "src/parents/ParentalGate.h"
#include "tests/src/ads/AdsTestSupport.h"

using namespace engine;

namespace {

struct BannerLayout : ads_test::AdsFixture {
    ScriptedInput input{t.runtime};
    void SetUp() override { Registrations::runAll(t.runtime); }
    // Every raycast target of the game (not of the advert) under the banner's strip at the bottom.
    std::vector<std::string> gameTargetsUnderTheStrip() {
        ui::DrawList list;
        ui::collectDrawList(list);
        std::vector<RaycastResult> hits;
        std::vector<std::string> out;
        float strip = 50.0f * float(Screen::height()) / 1080.0f;
        for (float y : {2.0f, strip / 2, strip - 2})
            for (float x = 2; x < float(Screen::width()); x += 24) {
                ui::raycastAll(list, {x, y}, hits);
                for (auto& h : hits)
                    if (h.gameObject->root()->name().rfind("Ad Network", 0) != 0) out.push_back(h.gameObject->name());
            }
        return out;
    }
};

TEST_F(BannerLayout, TheGameplaySceneShowsTheBannerAndLeavesItsStripFreeAndTheMenuHidesIt) {
    start();
    t.runtime.scenes().loadSceneNow("Menu");
    t.runtime.advance(6, 0.1);
    EXPECT_FALSE(net.bannerShown()) << "no banner on the main menu";
    for (const char* level : {"GAME1", "GAME2"}) {
        Game::Scripts::Manager::All::GameManager::Instance()->SetGameLevel(level);
        t.runtime.scenes().loadSceneNow("GamePlay");
        t.runtime.advance(2.5, 0.1);
        ASSERT_TRUE(net.bannerShown()) << level;
        ASSERT_EQ(admob().config.showBannerOnBottom, true);
        EXPECT_EQ(gameTargetsUnderTheStrip(), std::vector<std::string>{}) << level;
    }
    t.runtime.scenes().loadSceneNow("Menu");
    t.runtime.advance(0.5, 0.1);
    EXPECT_FALSE(net.bannerShown()) << "the menu hides the banner again";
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
    input.tap(ScriptedInput::Target::of(content));
    run(0.5);
    EXPECT_TRUE(log.contains("Ad network: click on the interstitial advert"));
    EXPECT_TRUE(Game::Scripts::Parents::ParentalGate::IsOpen()) << "leaving the app needs an adult";
    EXPECT_FALSE(log.contains("no link is opened")) << "nothing past the gate until an adult confirms";
    EXPECT_TRUE(log.contains("[Ads.Admob.Interstitial] Interstitial ad recorded a click."));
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
    input.tap(ScriptedInput::Target::of(menu));
    t.runtime.advance(1, 0.1);
    GameObject* home = findObject("Canvas/SelectGame/HOME2", true);
    ASSERT_TRUE(home);
    input.tap(ScriptedInput::Target::of(home));
    t.runtime.advance(0.5, 0.1);
    EXPECT_EQ(t.runtime.scenes().activeSceneName(), "Menu");
    EXPECT_TRUE(net.fullScreenShown()) << "the advert asked for by the home button survives the scene load";
    EXPECT_FALSE(net.bannerShown());
    ASSERT_TRUE(closeAdvert());
    EXPECT_FALSE(net.fullScreenShown());
}

}  // namespace
