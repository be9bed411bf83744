/*
 * Runs the house-advert manager against a real in-process server and checks what it shows, what it
 * leaves on disk, what the server counts and whether the game's time comes back. HouseRun stands
 * for one launch of the game over a data directory; a second one over the same directory sees what
 * the first saved. A DevServer is created before the HouseRun that uses it, so the address
 * override is in place when Setup() runs. Downloads and reports are waited for with until(), while
 * count-downs are stepped with t.seconds().
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "content/kit/Kit.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registrations.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/Time.h"
#include "src/ads/ConstValue.h"
#include "src/ads/house/DefaultAssetsStore.h"
#include "src/ads/house/InterstitialsAdsFormat.h"
#include "src/ads/house/VeyAdsManager.h"
#include "src/ads/house/VeyAdsNetworking.h"
#include "src/ads/house/VideoRewardAdsFormat.h"
#include "src/parents/ParentalGate.h"
#include "src/toolkit/FileLib.h"
#include "support/HostilePictures.h"
#include "tests/src/ads/house/HouseAdTestSupport.h"

using namespace JRB::Ads;
using namespace testing_support;
using house_ads::Misbehaviour;
namespace fs = std::filesystem;

namespace {

// Used by position: a title's index is also taken as the advert's place in ListAdAssets() and as
// the number of its video file, so the order has to follow the server's catalogue.
const char* kTitles[] = {"Zubby Paints", "Moffle's Music Band", "Tizzy's Garden"};

// The runtime is the first member, so it exists before the manager is created and goes away after
// the other members. The update listener holds this pointer, so a HouseRun has to stay where it
// was built.
struct HouseRun {
    TestRuntime t;
    VeyAdsManager* manager = nullptr;
    int updates = 0;
    std::string dir;

    explicit HouseRun(const std::string& dataDir)
        : t("veyads",
            [&] {
                engine::RuntimeOptions o;
                o.dataDir = dataDir;
                return o;
            }()),
          dir(dataDir) {
        engine::Registrations::runAll(t.runtime);
        engine::GameObject* g = engine::GameObject::create("AdsManager");
        engine::Runtime::current().scenes().dontDestroyOnLoad(g);
        manager = g->addComponent<VeyAdsManager>();
        // The listener is added before Setup(), so an update raised from there on is counted.
        manager->UpdateAdsAssets().addListener([this] { ++updates; });
        manager->Setup();
    }
    bool until(const std::function<bool()>& f, double s = 15) { return runUntil(t.runtime, f, s); }
    std::string file(const std::string& shortPath) const { return dir + "/" + shortPath; }
};

std::string readAll(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Looks for the names of unfinished writes: ".tmp" anywhere in the name or ".next" at its end.
// Only the directory itself is searched, not its subdirectories.
bool halfWrittenLeft(const std::string& dir) {
    for (auto& e : fs::directory_iterator(dir)) {
        std::string n = e.path().filename().string();
        if (n.find(".tmp") != std::string::npos || n.ends_with(".next")) return true;
    }
    return false;
}

// A default advert on disk as a finished earlier run leaves it: `app`'s pictures, and its video
// cut to `videoFraction` of its length.
void seedDefault(const std::string& dir, const std::string& app, const std::string& title, double videoFraction = 1) {
    // This runtime makes dir the data directory while the files and settings are written. It ends
    // with the function, before the run under test starts over the same directory.
    TestRuntime t("seed", [&] {
        engine::RuntimeOptions o;
        o.dataDir = dir;
        return o;
    }());
    std::string src = std::string(ZUBBY_SOURCE_DIR) + "/tools/house-ad-server/files/";
    std::string video = readAll(src + "video_" + app + ".mp4");
    // Keeps the leading part of the file: with 0.5, a video of 1000 bytes becomes its first 500.
    // The file is still there but cannot be played to its end.
    video.resize(size_t(double(video.size()) * videoFraction));
    engine::Files::writeBytesAtomic(dir + "/temp_video_0.mp4", std::vector<uint8_t>(video.begin(), video.end()));
    std::string error;
    // The pictures are passed as bytes but the video as a name inside the data directory, which is
    // why the video had to be written there first.
    ASSERT_TRUE(DefaultAssetsStore::Replace(
        *engine::Files::readBytes(src + "icon_" + app + ".png"),
        *engine::Files::readBytes(src + "banner_" + app + ".png"), "temp_video_0.mp4", title,
        "https://play.google.com/store/apps/details?id=zubby.pebbleton." + app, error))
        << error;
}

// A list of thousands of adverts (under the reply's size limit) is cut to the setting's number with
// one line, so the downloads and videos on disk stay few.
TEST(VeyAdsManagerTest, AnAdvertListOfThousandsIsCutWithOneLine) {
    std::string dir = makeTempDir("veyads-many");
    std::string catalogue = dir + "/catalogue.json";
    {
        nlohmann::json ads = nlohmann::json::array();
        // The adverts differ in id and title but share the same three files, so thousands of them
        // need no further test data.
        for (int i = 0; i < 3000; ++i)
            ads.push_back({{"id", i},
                           {"title", "Advert " + std::to_string(i)},
                           {"icon", "icon_paint.png"},
                           {"banner", "banner_paint.png"},
                           {"video", "video_paint.mp4"},
                           {"install_url", "https://play.google.com/store/apps/details?id=zubby.pebbleton.paints"}});
        // ad_count says 3 while the list holds 3000, so the cut has to go by the real length of
        // the list, which is also the number expected in the log.
        std::ofstream(catalogue) << nlohmann::json{{"ad_count", 3}, {"ads", ads}}.dump();
    }
    // The tweak runs after the usual options are set, so it replaces the catalogue. The pictures
    // and videos do not lie beside the temporary catalogue, so their directory is named as well.
    DevServer dev({}, [&](house_ads::ServerOptions& o) {
        o.catalogue = catalogue;
        o.filesDir = std::string(ZUBBY_SOURCE_DIR) + "/tools/house-ad-server/files";
    });
    engine::LogCapture log;
    HouseRun run(dir + "/data");
    ASSERT_TRUE(run.until(
        [&] {
            // An empty list has to be ruled out first, or the loop would find nothing unfinished
            // and end the wait before the reply has come.
            if (run.manager->ListAdAssets().empty()) return false;
            for (auto& a : run.manager->ListAdAssets())
                if (!a->Able()) return false;
            return true;
        },
        30));
    const int most = VeyAdsNetworking::Config()->maxAdsPerReply;
    EXPECT_EQ(run.manager->ListAdAssets().size(), size_t(most));
    EXPECT_EQ(log.count("The advert list has 3000 adverts; only the first " + std::to_string(most) + " are used"), 1);
    // Some frames more after everything is ready, so that downloads beyond the limit would have a
    // chance to start and show up in the request count.
    run.t.frames(60);
    // An IP lookup, token, ad-get and three files per advert kept.
    EXPECT_LE(dev.server.requests(), 3 + 3 * most);
    // Counts the numbered videos only; the cached default has another name, default_video.mp4, and
    // does not disturb the sum.
    int videos = 0;
    for (auto& e : fs::directory_iterator(dir + "/data"))
        videos += e.path().filename().string().starts_with("temp_video_");
    EXPECT_EQ(videos, most);
}

TEST(VeyAdsManagerTest, FirstRunCachesTheFirstCompleteAdvertAndASecondRunOfflineShowsIt) {
    std::string dir = makeTempDir("veyads-runs");
    std::string firstTitle;
    {
        DevServer dev;
        HouseRun run(dir);
        // The directory is new, so there is neither a cached default nor, this early, a finished
        // download.
        EXPECT_FALSE(run.manager->HasAds());
        ASSERT_TRUE(run.until([&] { return run.manager->IsAdsAssetsAble(); }));
        EXPECT_TRUE(run.manager->HasAdsFromServer());
        EXPECT_EQ(run.updates, 1);
        EXPECT_EQ(run.manager->AdsStats().Ad_count(), 3);
        // IsAdsAssetsAble() already holds when one advert is complete, so the others need a wait
        // of their own before the update count is checked again.
        ASSERT_TRUE(run.until([&] {
            for (auto& a : run.manager->ListAdAssets())
                if (!a->Able()) return false;
            return true;
        }));
        EXPECT_EQ(run.updates, 1);  // raised once, for the first advert only

        firstTitle = engine::SettingsStore::getString(ConstValue::DefaultTitleKey);
        // Which advert finishes first is not fixed. The saved title tells which one became the
        // default, and its address and video are then compared with that same advert's.
        int order = -1;
        for (int i = 0; i < 3; ++i)
            if (firstTitle == kTitles[i]) order = i;
        ASSERT_GE(order, 0) << firstTitle;
        EXPECT_EQ(engine::SettingsStore::getString(ConstValue::DefaultUrlGameKey),
                  run.manager->ListAdAssets()[size_t(order)]->UrlGame());
        // Both files have to exist with equal bytes: the default is a copy, and the numbered video
        // stays in place for the advert that uses it.
        EXPECT_EQ(readAll(run.file(ConstValue::DefaultVideoClipPath)),
                  readAll(run.file(ConstValue::GetVideoClipShortPath(order))));
        EXPECT_GT(fs::file_size(run.file(ConstValue::DefaultIconPath)), 1000u);
        EXPECT_FALSE(halfWrittenLeft(dir));
        EXPECT_EQ(dev.server.counts().token, 1);
        EXPECT_EQ(dev.server.counts().adGet, 1);
    }
    // No server now: the cached default is offered, and asking for it starts the fetch again.
    HouseRun offline(dir);
    // The first run and its server ended with the block above, in that order, and the address
    // override went with them. What is offered here can only come from the directory.
    EXPECT_TRUE(offline.manager->IsDefaultAssetsAble());
    EXPECT_TRUE(offline.manager->HasAds());
    EXPECT_FALSE(offline.manager->HasAdsFromServer());
    AdAsset* shown = offline.manager->GetAdAsset();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->NameGame(), firstTitle);
    // The width shows that the cached icon was really decoded, not just found on disk.
    EXPECT_EQ(shown->Icon()->pixelSize().x, 256);
}

TEST(VeyAdsManagerTest, MissingOrBrokenDefaultPiecesMeanNoDefault) {
    // spoil damages one piece of a good default, and line is the log text that has to name the
    // reason.
    struct Case {
        const char* name;
        std::function<void(const std::string& dir)> spoil;
        const char* line;
    };
    const Case cases[] = {
        {"no url key", [](const std::string&) { engine::SettingsStore::deleteKey(ConstValue::DefaultUrlGameKey); },
         "Load default asset fail: Url install"},
        {"icon not a picture",
         [](const std::string& d) { engine::Files::writeTextAtomic(d + "/default_icon.png", "not a png"); },
         "Load default asset fail: Icon"},
        {"no video", [](const std::string& d) { fs::remove(d + "/default_video.mp4"); },
         "Load default asset fail: Video"},
        // Kept by an older build without limits: refused at start like a download would be.
        {"icon declaring 16384x16384",
         [](const std::string& d) {
             // 16384 x 16384 is 268435456 pixels, 64 times the limit of 4194304. The refusal
             // quotes the declared size, so it goes by what the header says.
             engine::Files::writeBytesAtomic(d + "/default_icon.png", pngDeclaring(16384, 16384));
         },
         "declares 16384x16384 pixels, more than the limit of 4194304"},
        {"banner past maxImageBytes",
         [](const std::string& d) {
             auto big = smallPng();
             // Pads a small picture to 5 x 1048576 = 5242880 bytes, so it is the byte limit that
             // refuses it and not the pixel limit.
             big.resize(size_t(5) << 20);
             engine::Files::writeBytesAtomic(d + "/default_banner.png", big);
         },
         "Default Banner refused: 5242880 bytes, more than maxImageBytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string dir = makeTempDir("veyads-default");
        seedDefault(dir, "paint", "Zubby Paints");
        {
            // Deleting a settings key needs a current runtime over this directory. The block ends
            // it before HouseRun starts, so the run reads the damaged state from the beginning.
            TestRuntime t("spoil", [&] {
                engine::RuntimeOptions o;
                o.dataDir = dir;
                return o;
            }());
            c.spoil(dir);
        }
        // Has to exist before HouseRun, because the default is loaded while that is being
        // constructed.
        engine::LogCapture log;
        HouseRun run(dir);
        EXPECT_FALSE(run.manager->IsDefaultAssetsAble());
        EXPECT_TRUE(log.contains(c.line));
        EXPECT_FALSE(log.contains("Load default asset success"));
    }
}

// A misbehaving server: the run stays without server adverts, nothing half-written is left under
// the cache names, and once the server behaves the next attempt succeeds.
TEST(VeyAdsManagerTest, MisbehavingServerLeavesNoTornCacheAndTheNextSuccessWorks) {
    const Misbehaviour commandModes[] = {Misbehaviour::Http500, Misbehaviour::Code404, Misbehaviour::NotJson,
                                         Misbehaviour::Stall};
    for (Misbehaviour mode : commandModes) {
        SCOPED_TRACE(house_ads::toString(mode));
        DevServer dev;
        // Set before the run is created, so its very first request already meets the bad server.
        dev.server.setMisbehaviour(mode);
        std::string dir = makeTempDir("veyads-cmd");
        HouseRun run(dir);
        // The server is set to stall for 20 s, longer than the 15 s until() waits, so the client
        // has to give up by itself for the stall case to finish.
        shortTimeouts(run.t.runtime);
        // Asking for more than one server request keeps the wait from ending before the exchange
        // has got under way.
        ASSERT_TRUE(run.until([&] { return !run.manager->IsRequestingInfor() && dev.server.requests() > 1; }));
        EXPECT_FALSE(run.manager->IsInforAdsAble());
        dev.server.setMisbehaviour(Misbehaviour::None);
        // The same run tries again without a restart, which shows that the failed attempt left no
        // state that blocks a new one.
        run.manager->RequestInforAndDownloadAdsAssets();
        ASSERT_TRUE(run.until([&] { return run.manager->IsAdsAssetsAble(); }));
        EXPECT_FALSE(halfWrittenLeft(dir));
    }
    const Misbehaviour downloadModes[] = {Misbehaviour::Cutoff, Misbehaviour::Oversized};
    for (Misbehaviour mode : downloadModes) {
        SCOPED_TRACE(house_ads::toString(mode));
        DevServer dev;
        std::string dir = makeTempDir("veyads-dl");
        HouseRun run(dir);
        shortTimeouts(run.t.runtime);
        // The advert list has to arrive intact before the server turns bad, so that it is the file
        // downloads that fail and not the commands.
        ASSERT_TRUE(run.until([&] { return run.manager->IsInforAdsAble(); }));
        dev.server.setMisbehaviour(mode);
        engine::LogCapture log;
        // The first try at once, then 2, 5 and 10 s before the next ones.
        ASSERT_TRUE(run.until([&] { return log.contains("Will Request after 10s, retry=3, name=video clip"); }));
        EXPECT_TRUE(log.contains("Will Request after 5s, retry=2, name=video clip"));
        EXPECT_FALSE(run.manager->IsAdsAssetsAble());
        // A cut-off or oversized body must never appear under a final cache name, since a later
        // run could take it for a finished video.
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(fs::exists(run.file(ConstValue::GetVideoClipShortPath(i))));
        EXPECT_FALSE(halfWrittenLeft(dir));
        EXPECT_TRUE(log.contains("Will Request after 2s, retry=1, name=video clip"));
        dev.server.setMisbehaviour(Misbehaviour::None);
        // Allows 30 s because the 10 s delay just announced may have to run out before the
        // download is tried again.
        ASSERT_TRUE(run.until([&] { return run.manager->IsAdsAssetsAble(); }, 30));
        EXPECT_FALSE(halfWrittenLeft(dir));
    }
}

// Gives each test a run whose adverts are all downloaded. The server is declared before the run,
// so it is started first and stopped last.
struct ShowFixture : ::testing::Test {
    DevServer dev;
    std::string dir = makeTempDir("veyads-show");
    std::unique_ptr<HouseRun> run;
    void SetUp() override {
        run = std::make_unique<HouseRun>(dir);
        ASSERT_TRUE(run->until([&] {
            for (auto& a : run->manager->ListAdAssets())
                if (!a->Able()) return false;
            // The loop passes on an empty list, so this check is what makes the wait last until
            // adverts have arrived.
            return !run->manager->ListAdAssets().empty();
        }));
        // Starts from a known speed, so a time scale of 0 during the show and 1 after it can be
        // put down to the advert screen.
        engine::Time::setTimeScale(1);
    }
};

TEST_F(ShowFixture, InterstitialFreezesTheGameClosesOnlyAfterItsCountDownAndRestoresTime) {
    int results = 0;
    bool result = false;
    engine::LogCapture log;
    ASSERT_TRUE(run->manager->ShowInterstitial([&](bool r) {
        ++results;
        result = r;
    }));
    Format::InterstitialsAdsFormat* screen = run->manager->InterAds();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(screen->closeTimeText->text(), "5");
    // Game time stands still at scale 0, yet the count-down goes on, so it must not depend on
    // scaled time. After 2.5 of 5 s there are 2.5 s left, shown rounded up as 3.
    run->t.seconds(2.5);
    screen->Callback_CloseAds();  // too early: ignored
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_EQ(screen->closeTimeText->text(), "3");
    EXPECT_EQ(Format::AdsFormatBase::Shown(), screen);
    EXPECT_EQ(screen->CloseButtonIfCloseable(), nullptr);
    // 2.5 + 3.0 = 5.5 s, just past the 5 s count-down, so closing is now allowed.
    run->t.seconds(3.0);
    EXPECT_TRUE(screen->IsCloseable());
    EXPECT_EQ(screen->CloseButtonIfCloseable(), screen->closeBtn->gameObject());
    EXPECT_TRUE(screen->checkMarkCloseObj->activeSelf());
    screen->Callback_CloseAds();
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(Format::AdsFormatBase::Shown(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // The callback comes exactly once: the early close, which was ignored, must not have reported
    // a result.
    EXPECT_EQ(results, 1);
    EXPECT_TRUE(result);
    // The two reports go out one after the other on their own connections, so either may land first.
    ASSERT_TRUE(run->until([&] { return dev.server.counts().count == 1 && dev.server.counts().impression == 1; }));
    EXPECT_EQ(log.count("Analytics event: inter_show_vey_ads_"), 1);
}

TEST_F(ShowFixture, StoreButtonAsksTheParentalGateFirstAndCountsNothingUntilItPasses) {
    ASSERT_TRUE(run->manager->ShowInterstitial({}));
    Format::InterstitialsAdsFormat* screen = run->manager->InterAds();
    // Only opens the gate. The click counter in the settings and the one on the server both have
    // to stay at 0 until the gate is passed.
    screen->Callback_OpenStore();
    EXPECT_TRUE(Game::Scripts::Parents::ParentalGate::IsOpen());
    EXPECT_EQ(engine::SettingsStore::getInt(ConstValue::ClickVeyAdCountKey), 0);
    run->t.seconds(25);  // the gate times out: no click, no store
    EXPECT_FALSE(Game::Scripts::Parents::ParentalGate::IsOpen());
    EXPECT_EQ(engine::SettingsStore::getInt(ConstValue::ClickVeyAdCountKey), 0);
    EXPECT_EQ(dev.server.counts().click, 0);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);  // the advert is still up and keeps the game frozen
}

// Through pointer input, as in the game: the download button opens the gate; once a grown-up
// passes it the click is counted (analytics, settings, server) and the store address is opened.
TEST_F(ShowFixture, AClickCountsOnlyAfterTheParentalGatePasses) {
    using Target = engine::ScriptedInput::Target;
    using Game::Scripts::Parents::ParentalGate;
    content::kit::camera();
    engine::ScriptedInput input(run->t.runtime);
    engine::LogCapture log;
    std::string url;
    // Keeps the address instead of opening it, and returns true to report that it was opened.
    run->t.runtime.setUrlOpener([&](const std::string& u) {
        url = u;
        return true;
    });
    ASSERT_TRUE(run->manager->ShowInterstitial({}));
    run->t.frames(2);
    Format::InterstitialsAdsFormat* screen = run->manager->InterAds();
    input.tap(Target::of(screen->downloadBtn->gameObject()));
    while (!input.idle()) run->t.frames(1);
    run->t.frames(2);
    ASSERT_TRUE(ParentalGate::IsOpen());
    EXPECT_EQ(engine::SettingsStore::getInt(ConstValue::ClickVeyAdCountKey), 0);
    // The target tiles are asked for again in each round. Pointers 0 and 1 hold one tile each at
    // the same time, as two fingers would.
    for (int round = 0; round < ParentalGate::kRounds; ++round) {
        input.press(Target::of(ParentalGate::Current()->TargetTile(0)), 0);
        input.press(Target::of(ParentalGate::Current()->TargetTile(1)), 1);
        // The wait is in frames, at 60 to the second. The extra 0.2 s adds 12 frames, so the hold
        // does not end right at the threshold.
        input.wait(int((ParentalGate::kHoldSeconds + 0.2) * 60));
        input.release(engine::Vec2{0, 0}, 0).release(engine::Vec2{0, 0}, 1);
        while (!input.idle()) run->t.frames(1);
        run->t.frames(2);
    }
    EXPECT_FALSE(ParentalGate::IsOpen());
    // rfind with start 0 can match only at the beginning, so this is a prefix check; the app name
    // after it depends on which advert was shown.
    EXPECT_EQ(url.rfind("https://play.google.com/store/apps/details?id=zubby.pebbleton.", 0), 0u) << url;
    EXPECT_EQ(engine::SettingsStore::getInt(ConstValue::ClickVeyAdCountKey), 1);
    EXPECT_EQ(log.count("Analytics event: inter_click"), 1);
    // The settings and the log are checked at once, but the server's count needs a wait because
    // the report travels over the network.
    ASSERT_TRUE(run->until([&] { return dev.server.counts().click == 1; }));
    EXPECT_TRUE(screen->gameObject()->activeSelf());  // the advert stays up
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(ShowFixture, RewardVideoPlaysAndGrantsOnlyAfterTheFullCountDown) {
    int success = 0, closed = 0;
    ASSERT_TRUE(run->manager->ShowRewardVideo([&] { ++success; }, [&] { ++closed; }));
    Format::VideoRewardAdsFormat* screen = run->manager->VideoRewardAds();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    run->t.seconds(1.0);
    ASSERT_TRUE(screen->bannerVideo_VideoPlayer->isPlaying());
    EXPECT_GT(screen->bannerVideo_VideoPlayer->framesShown(), 15);
    // Only 1 s has passed, so the close button must not even bring up the question whether to
    // stop.
    screen->Callback_OnClickCloseAds();  // first 5 s: ignored
    EXPECT_FALSE(screen->stopAdsPopup->gameObject()->activeSelf());
    run->t.seconds(5.5);  // 24 s left
    // 1.0 + 5.5 = 6.5 s of a 30 s count-down have passed; the 23.5 s left are shown rounded up as
    // 24.
    EXPECT_EQ(screen->close_RemainText->text(), "24 Seconds Remaining");
    screen->Callback_OnClickCloseAds();
    EXPECT_TRUE(screen->stopAdsPopup->gameObject()->activeSelf());
    EXPECT_FALSE(screen->bannerVideo_VideoPlayer->isPlaying());
    run->t.seconds(3);
    EXPECT_EQ(screen->close_RemainText->text(), "24 Seconds Remaining");  // frozen while asking
    screen->Callback_OnClickResumeAds();
    // 25 s covers the 23.5 s that were left when the question stopped the count-down.
    run->t.seconds(25);
    EXPECT_EQ(screen->State(), Format::RewardVideoState::Complete);
    EXPECT_TRUE(screen->bannerImage_Image->gameObject()->activeSelf());
    // Closing after completion calls both callbacks, the reward and the closing, once each.
    screen->Callback_OnClickCloseAds();
    EXPECT_EQ(success, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ShowFixture, StoppingTheVideoEarlyGivesNoReward) {
    int success = 0, closed = 0;
    ASSERT_TRUE(run->manager->ShowRewardVideo([&] { ++success; }, [&] { ++closed; }));
    Format::VideoRewardAdsFormat* screen = run->manager->VideoRewardAds();
    // 6 s is past the first 5 s in which closing is ignored, so the next call brings up the
    // question and the one after it answers with stop.
    run->t.seconds(6);
    screen->Callback_OnClickCloseAds();
    screen->Callback_OnClickStopImmediately();
    EXPECT_EQ(success, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
}

// The server failing while a cached advert is on screen: the screen still works and closes, and
// the game's time comes back.
TEST(VeyAdsManagerTest, ServerFailingDuringAShowDoesNotHoldTheGame) {
    std::string dir = makeTempDir("veyads-fail-show");
    // Seeded before the run starts, so a default is there to show although the server fails from
    // the first request.
    seedDefault(dir, "garden", "Tizzy's Garden");
    DevServer dev;
    dev.server.setMisbehaviour(Misbehaviour::Http500);
    HouseRun run(dir);
    engine::Time::setTimeScale(1);
    bool done = false;
    ASSERT_TRUE(run.manager->ShowInterstitial([&](bool) { done = true; }));
    run.t.seconds(5.5);
    run.manager->InterAds()->Callback_CloseAds();
    EXPECT_TRUE(done);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // The failed request has to come to its end too, and without leaving the run with an advert
    // list.
    ASSERT_TRUE(run.until([&] { return !run.manager->IsRequestingInfor(); }));
    EXPECT_FALSE(run.manager->IsInforAdsAble());
    EXPECT_FALSE(halfWrittenLeft(dir));
}

TEST(VeyAdsManagerTest, ADefaultVideoThatIsCutOffClosesTheScreenAsIfNoAdvertWasReady) {
    std::string dir = makeTempDir("veyads-badvideo");
    seedDefault(dir, "music", "Moffle's Music Band", 0.5);
    HouseRun run(dir);  // no server: only the default
    // The cut video still counts as an advert here, because its damage is found only when the
    // screen tries to prepare it.
    ASSERT_TRUE(run.manager->HasAds());
    engine::Time::setTimeScale(1);
    engine::LogCapture log;
    int success = 0, closed = 0;
    ASSERT_TRUE(run.manager->ShowRewardVideo([&] { ++success; }, [&] { ++closed; }));
    // Nobody presses close: the screen has to shut itself, calling the closing callback without
    // the reward and giving the game's time back.
    ASSERT_TRUE(run.until([&] { return closed > 0; }, 5));
    EXPECT_EQ(success, 0);
    EXPECT_EQ(log.count("Video: cannot prepare"), 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(run.manager->VideoRewardAds()->gameObject()->activeSelf());
}

}  // namespace
