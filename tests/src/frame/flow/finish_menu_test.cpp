// The finish menu's ways out and what comes with them, on the real gameplay scene: the interstitial a
// finished game asks for waits until the child leaves the menu; a house advert over the frozen
// game-select panel leaves the menu it opens on playable; the play-time limit ends at the finish
// menu, without an advert, and holds across a restart.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/services/ads/AdNetwork.h"
#include "engine/ui/Button.h"
#include "src/ads/AdsAdmob.h"
#include "src/ads/AdsManager.h"
#include "src/ads/ConstValue.h"
#include "src/ads/house/AdAsset.h"
#include "src/ads/house/AdsFormatBase.h"
#include "src/ads/house/InterstitialsAdsFormat.h"
#include "src/ads/house/VeyAdsManager.h"
#include "src/frame/flow/GameManager.h"
#include "src/frame/flow/LevelManager.h"
#include "src/parents/ParentsSettings.h"
#include "support/TestRuntime.h"

using namespace engine;
using Game::Scripts::Manager::All::GameManager;
using Game::Scripts::Manager::GAMEPLAY::LevelManager;
using Game::Scripts::Parents::ParentsSettings;
using JRB::Ads::Format::AdsFormatBase;

namespace {

// A house side with one advert, shown on the real interstitial screen (which freezes the game).
class ScreenHouse : public JRB::Ads::VeyAdsManager {
public:
    bool has = false;
    int shows = 0;
    void Setup() override { adsStats.ad_count = 100; }
    bool HasAdsFromServer() const override { return has; }
    bool ShowInterstitial(std::function<void(bool)> done) override {
        auto* screen = has ? InterAds() : nullptr;
        if (!screen) {
            if (done) done(false);
            return false;
        }
        ++shows;
        asset_ = std::make_unique<JRB::Ads::AdAsset>(Sprite::load("art/ui/btn_home.svg"),
                                                     Sprite::load("art/ui/panel_finish.svg"), std::string(),
                                                     "Zubby Paints", "https://example.org/app");
        screen->Show(asset_.get(), [done] {
            if (done) done(true);
        });
        return true;
    }

private:
    std::unique_ptr<JRB::Ads::AdAsset> asset_;
};

struct FinishMenu : ::testing::Test {
    std::unique_ptr<testing_support::TestRuntime> t;
    std::unique_ptr<ScriptedInput> input;
    ScreenHouse* house = nullptr;
    std::string dataDir = testing_support::makeTempDir("finish-menu");

    void SetUp() override {
        JRB::Ads::AdsManager::houseSourceFactory = [this](GameObject* g) {
            house = g->addComponent<ScreenHouse>();
            return house;
        };
        start();
    }
    void TearDown() override { JRB::Ads::AdsManager::houseSourceFactory = nullptr; }
    // A fresh runtime on the same data folder: a restart.
    void start() {
        input.reset();
        t.reset();
        RuntimeOptions o;
        o.dataDir = dataDir;
        t = std::make_unique<testing_support::TestRuntime>("finish-menu", o);
        input = std::make_unique<ScriptedInput>(t->runtime);
        Registrations::runAll(t->runtime);
        for (auto f :
             {ads::AdFormat::Banner, ads::AdFormat::Interstitial, ads::AdFormat::Rewarded, ads::AdFormat::AppOpen})
            ads::AdNetwork::get().behaviour(f) = ads::FormatBehaviour{0.1};
        JRB::Ads::AdsManager::Instance();
    }
    std::string scene() { return t->runtime.scenes().activeSceneName(); }
    GameObject* find(const std::string& path) { return findObject(path, true); }
    void tap(const std::string& path) {
        GameObject* g = find(path);
        ASSERT_TRUE(g) << path;
        input->tap(ScriptedInput::Target::of(g));
        t->frames(3);
    }
    void seconds(double s) { t->seconds(s); }
    bool advertUp() { return ads::AdNetwork::get().fullScreenShown() || AdsFormatBase::Shown(); }
    void closeAdvert() {
        seconds(5.2);
        GameObject* close = ads::AdNetwork::get().closeButtonShown();
        if (!close && AdsFormatBase::Shown()) close = AdsFormatBase::Shown()->CloseButtonIfCloseable();
        ASSERT_TRUE(close) << "an advert with its close button";
        close->getComponent<Button>()->press();
        t->frames(2);
    }
    void intoGame(Game::Scripts::Manager::All::LevelKey level) {
        t->runtime.scenes().loadSceneNow("Menu");
        t->frames(1);
        GameManager::SetNextGame(level);
        seconds(5.8);
        tap("Canvas/Play");
        seconds(0.4);
        ASSERT_EQ(scene(), "GamePlay");
        seconds(2.1);
    }
};

TEST_F(FinishMenu, TheInterstitialComesOnlyOnceTheChildLeavesTheFinishMenuThenTheNextGameLoads) {
    struct Case {
        const char* button;
        const char* leadsTo;  // scene after the advert and the load
        Game::Scripts::Manager::All::LevelKey level;
    };
    const Case cases[] = {{"Next", "GamePlay", "GAME3"}, {"Replay", "GamePlay", "GAME2"}, {"Home", "Menu", "HOME2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        intoGame("GAME2");
        seconds(31);  // past the spacing of the interstitials
        ASSERT_TRUE(JRB::Ads::AdsManager::Instance()->HasInters());
        LevelManager::Instance()->FinishGame();
        // The celebration and the menu run whole: nothing covers them, the game runs at full speed.
        for (int i = 0; i < 10; ++i) {
            seconds(1);
            ASSERT_FALSE(advertUp()) << "no advert " << i + 1 << " s after the finish";
            ASSERT_TRUE(find("Canvas/MenuFinish")->activeInHierarchy());
            ASSERT_EQ(Time::timeScale(), 1);
        }
        tap(std::string("Canvas/MenuFinish/") + c.button);
        EXPECT_TRUE(advertUp()) << "the advert comes as the menu is left";
        EXPECT_EQ(scene(), "GamePlay") << "and before the load";
        // A second press (the button itself: a tap would land on the advert) starts nothing more.
        find(std::string("Canvas/MenuFinish/") + c.button)->getComponent<Button>()->press();
        seconds(1);
        EXPECT_EQ(scene(), "GamePlay");
        closeAdvert();
        seconds(0.4);
        EXPECT_EQ(scene(), c.leadsTo);
        EXPECT_EQ(GameManager::Instance()->GameLevel(), c.level);
        EXPECT_FALSE(advertUp()) << "one advert, not two";
    }
}

TEST_F(FinishMenu, WithNoAdvertReadyTheFinishMenuLeavesAtOnce) {
    ads::AdNetwork::get().applyMode("stall");
    intoGame("GAME2");
    LevelManager::Instance()->FinishGame();
    seconds(2);
    tap("Canvas/MenuFinish/Next");
    EXPECT_FALSE(advertUp());
    seconds(0.35);
    EXPECT_EQ(scene(), "GamePlay");
    EXPECT_EQ(GameManager::Instance()->GameLevel(), "GAME3");
}

// The panel freezes the game (time scale 0); a house advert shown by its home button must not bring
// that 0 back over the menu it opens.
TEST_F(FinishMenu, AHouseAdvertOnTheHomeButtonLeavesTheMenuPlayable) {
    ads::AdNetwork::get().applyMode("stall");
    house->has = true;
    SettingsStore::setInt(JRB::Ads::ConstValue::ShowAdCountKey, 2);  // the third advert is the house's
    intoGame("GAME2");
    tap("Canvas/BtnGame/Menu");
    ASSERT_EQ(Time::timeScale(), 0);
    tap("Canvas/SelectGame/HOME2");
    ASSERT_EQ(house->shows, 1);
    ASSERT_TRUE(AdsFormatBase::Shown());
    EXPECT_EQ(Time::timeScale(), 0) << "the advert freezes the menu under it";
    closeAdvert();
    EXPECT_EQ(scene(), "Menu");
    EXPECT_EQ(Time::timeScale(), 1);
    seconds(5.8);
    tap("Canvas/Play");
    seconds(0.4);
    EXPECT_EQ(scene(), "GamePlay") << "Play takes the press and the game loads";
    EXPECT_EQ(GameManager::Instance()->GameLevel(), "GAME1");
}

TEST_F(FinishMenu, ThePlayTimeLimitEndsAtTheFinishMenuWithoutAnAdvertAndHoldsAcrossARestart) {
    ParentsSettings::Get().SetPlayLimitMinutes(10);
    intoGame("GAME2");
    seconds(10 * 60 + 1);
    ASSERT_TRUE(ParentsSettings::Get().PlayTimeUp());
    EXPECT_EQ(scene(), "GamePlay") << "the running game is not cut off";
    ASSERT_TRUE(JRB::Ads::AdsManager::Instance()->HasInters());
    LevelManager::Instance()->FinishGame();
    t->frames(2);
    EXPECT_TRUE(find("Canvas/MenuFinish")->activeInHierarchy()) << "the reward and the finish menu first";
    seconds(LevelManager::kGoodNightAfter + 0.1);
    EXPECT_EQ(scene(), "GoodNight") << "then good night, with no press";
    EXPECT_FALSE(advertUp()) << "and no advert";
    const double played = ParentsSettings::Get().PlayedSeconds();

    // A restart the same day opens on the good-night screen, the count going on.
    t->runtime.raiseApplicationQuit();
    start();
    t->runtime.scenes().loadSceneNow("Startup");
    seconds(1);
    EXPECT_EQ(scene(), "GoodNight");
    EXPECT_GE(ParentsSettings::Get().PlayedSeconds(), played);
    EXPECT_TRUE(ParentsSettings::Get().PlayTimeUp());

    // The count belongs to its day: one kept from another day starts from 0.
    SettingsStore::setString(ParentsSettings::kPlayDayKey, "2000-01-01");
    start();
    EXPECT_EQ(ParentsSettings::Get().PlayedSeconds(), 0);
    t->runtime.scenes().loadSceneNow("Startup");
    seconds(1);
    EXPECT_EQ(scene(), "Menu");
}

// Up during the game-select panel: the running game resumes, another one is good night.
TEST_F(FinishMenu, WithThePlayTimeUpThePanelResumesTheGameButOpensNoOther) {
    ParentsSettings::Get().SetPlayLimitMinutes(10);
    intoGame("GAME2");
    seconds(10 * 60 + 1);
    tap("Canvas/BtnGame/Menu");
    tap("Canvas/SelectGame/GAME2");
    EXPECT_EQ(scene(), "GamePlay");
    EXPECT_EQ(Time::timeScale(), 1);
    tap("Canvas/BtnGame/Menu");
    tap("Canvas/SelectGame/GAME5");
    t->frames(2);
    EXPECT_EQ(scene(), "GoodNight");
}

}  // namespace
