// What adverts a family meets depends on where the game runs from: the build tree lays the
// development settings (the simulated ad network, the development house-ad server) over the
// shipped ones; the installed game reads only the shipped settings, which name no network and no
// house-ad server, so it shows no advert at all. Played through the real flow on the headless
// runtime, from the build tree's own share/zubby, once as the build tree and once as installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/AppDescription.h"
#include "app/InstallLayout.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "engine/core/SettingsStore.h"
#include "engine/services/ads/AdNetwork.h"
#include "engine/ui/Button.h"
#include "src/ads/AdsAdmob.h"
#include "src/ads/AdsManager.h"
#include "src/ads/ConstValue.h"
#include "src/ads/house/AdsFormatBase.h"
#include "src/ads/house/VeyAdsConfig.h"
#include "src/ads/house/VeyAdsManager.h"
#include "src/frame/flow/GameManager.h"
#include "src/frame/flow/LevelManager.h"
#include "support/TestRuntime.h"

using namespace engine;
using Game::Scripts::Manager::All::GameManager;
using Game::Scripts::Manager::GAMEPLAY::LevelManager;

namespace {

struct Seen {
    bool fullScreen = false, banner = false, houseSetUp = false;
};

// Plays the menu, one finish menu and its Next, watching every frame for an advert.
Seen play(bool installed) {
    zubby::InstallLayout layout{std::string(ZUBBY_BINARY_DIR) + "/share/zubby", installed};
    testing_support::TestRuntime t("installed-adverts", zubby::runtimeOptions(&layout));
    Registrations::runAll(t.runtime);
    ScriptedInput input(t.runtime);
    Seen seen;
    auto watch = [&](double seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            t.frames(1);
            auto& net = ads::AdNetwork::get();
            seen.fullScreen |= net.fullScreenShown() || JRB::Ads::Format::AdsFormatBase::Shown();
            seen.banner |= net.bannerShown() != nullptr;
            if (GameObject* close = net.closeButtonShown()) close->getComponent<Button>()->press();
        }
    };
    auto* ads = JRB::Ads::AdsManager::Instance();
    seen.houseSetUp = !ads->VeyAdsControl()->HasAds() && JRB::Ads::VeyAdsManager::Config() &&
                      !JRB::Ads::VeyAdsManager::Config()->URL().empty();
    t.runtime.scenes().loadSceneNow("Menu");
    watch(5.8);
    input.tap(ScriptedInput::Target::of(findObject("Canvas/Play", true)));
    watch(33);  // into the game, past the interstitials' spacing
    EXPECT_EQ(t.runtime.scenes().activeSceneName(), "GamePlay");
    LevelManager::Instance()->FinishGame();
    watch(2);
    input.tap(ScriptedInput::Target::of(findObject("Canvas/MenuFinish/Next", true)));
    watch(8);
    EXPECT_EQ(GameManager::Instance()->GameLevel(), "GAME2");
    return seen;
}

TEST(InstalledAdvertsTest, TheInstalledGameShowsNoSimulatedAdvertAndTheBuildTreeDoes) {
    // No server answers there: the build tree's house side is set up and simply finds none.
    ::setenv(JRB::Ads::VeyAdsConfig::UrlOverrideEnv, "http://127.0.0.1:9/api/v1", 1);
    {
        SCOPED_TRACE("build tree");
        LogCapture log;
        Seen s = play(false);
        EXPECT_TRUE(s.fullScreen) << "the simulated network's interstitial";
        EXPECT_TRUE(s.banner) << "and its banner";
        EXPECT_TRUE(s.houseSetUp) << "the development house-ad server is named";
        EXPECT_FALSE(log.contains("no network adverts"));
    }
    {
        SCOPED_TRACE("installed");
        LogCapture log;
        Seen s = play(true);
        EXPECT_FALSE(s.fullScreen);
        EXPECT_FALSE(s.banner);
        EXPECT_FALSE(s.houseSetUp);
        EXPECT_TRUE(log.contains("Ads: no ad network named in \"Admob config android\": no network adverts"));
        EXPECT_TRUE(log.contains("Ads: no house-ad server named in \"VeyAds config\": no house adverts"));
    }
    ::unsetenv(JRB::Ads::VeyAdsConfig::UrlOverrideEnv);
}

// A maker's settings that name the simulated network, or the development server and its override,
// still show nothing once installed.
TEST(InstalledAdvertsTest, AnInstalledGameRefusesTheDevelopmentToolsEvenWhenNamed) {
    zubby::InstallLayout layout{std::string(ZUBBY_BINARY_DIR) + "/share/zubby", true};
    testing_support::TestRuntime t("installed-refuses", zubby::runtimeOptions(&layout));
    LogCapture log;
    EXPECT_FALSE(JRB::Ads::AdsAdmob::NetworkAvailable("simulated", "Admob config android"));
    EXPECT_TRUE(log.contains("the simulated ad network is a development tool"));
    EXPECT_FALSE(JRB::Ads::AdsAdmob::NetworkAvailable("a-real-network", "Admob config android"));
    EXPECT_TRUE(log.contains("no ad network \"a-real-network\" on this platform"));

    JRB::Ads::VeyAdsConfig c;
    c.useDevServer = true;
    ::setenv(JRB::Ads::VeyAdsConfig::UrlOverrideEnv, "http://127.0.0.1:9/api/v1", 1);
    EXPECT_EQ(c.URL(), "") << "neither the development server nor the override";
    c.serverUrl = "https://ads.example.org/api/v1/";
    EXPECT_EQ(c.URL(), "https://ads.example.org/api/v1") << "the server the maker names";
    ::unsetenv(JRB::Ads::VeyAdsConfig::UrlOverrideEnv);
}

}  // namespace
