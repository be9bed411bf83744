// The self-contained cross-promotion unit and the authored list of our apps, as authored, driven
// through pointer input on the headless runtime with the parental gate in the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/kit/Kit.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/AppLauncher.h"
#include "src/ads/crosspromo/CrossPromo.h"
#include "src/ads/crosspromo/CrossPromoIAA.h"
#include "src/ads/crosspromo/ItemCrossPromo.h"
#include "src/ads/crosspromo/PromotedApp.h"
#include "src/parents/ParentalGate.h"
#include "support/ParentalGateHelper.h"
#include "support/TestRuntime.h"

using namespace engine;
using namespace JRB::CrossPromoIAA;
using Game::Scripts::Parents::ParentalGate;
using JRB::Ads::CrossPromo::CrossPromo;
using JRB::Ads::CrossPromo::ItemCrossPromo;
using JRB::Ads::CrossPromo::StorePageOf;
using Target = ScriptedInput::Target;

namespace {

// Gives each test its own runtime, log and pointer. The order of the members matters: they are
// built from top to bottom, and `input` takes the runtime out of `t`.
struct CrossPromoFixture : ::testing::Test {
    testing_support::TestRuntime t{"crosspromo"};
    LogCapture log;
    ScriptedInput input{t.runtime};
    std::vector<std::string> opened;  // addresses handed to the browser

    void SetUp() override {
        Registrations::runAll(t.runtime);
        // A camera and a canvas come first because the unit sorts the screen by the camera's
        // aspect, and the buttons need somewhere to be tapped.
        content::kit::camera();
        content::kit::canvas();
        // Analytics events go out only with a network, so the tests that count them need it forced
        // on. One test below turns it off again to show the difference.
        Application::forceReachability(int(NetworkReachability::ViaLocalAreaNetwork));
        // Records the address and reports success, so no browser starts and a test can check both
        // what was opened and when.
        t.runtime.setUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        t.frames(1);
    }
    // Drops the forced state, which is static and would otherwise carry over into the next test.
    void TearDown() override { Application::forceReachability(-1); }

    // Counts how often a name was sent, so an event that goes out twice fails as clearly as one
    // that is missing.
    int events(const std::string& name) {
        auto names = t.runtime.service<AnalyticsService>().eventNames();
        return int(std::count(names.begin(), names.end(), name));
    }
    void tap(Button* b) {
        // The tap is only queued here. Frames run until the script is used up, then one more, so
        // that what the button's handler did is in place when the caller checks it.
        input.tap(Target::of(b->gameObject()));
        while (!input.idle()) t.frames(1);
        t.frames(1);
    }
};

TEST(CrossPromoIAAShape, ClassifiesTheCameraAspect) {
    const struct {
        float aspect;
        CurrentResolution shape;
    } cases[] = {
        {2.0f, CurrentResolution::LongScreen},    {2.4f, CurrentResolution::LongScreen},
        {1.99f, CurrentResolution::NormalScreen}, {1.78f, CurrentResolution::NormalScreen},
        {1.7f, CurrentResolution::NormalScreen},  {1.69f, CurrentResolution::TabletScreen},
        {1.6f, CurrentResolution::TabletScreen},  {1.33f, CurrentResolution::TabletScreen},
    };
    // The limits belong to the wider shape: 2.0 is already long and 1.99 normal, 1.7 is still
    // normal and 1.69 tablet.
    for (const auto& c : cases) EXPECT_EQ(CrossPromoIAA::Classify(c.aspect), c.shape) << c.aspect;
}

TEST_F(CrossPromoFixture, InterstitialFreezesTheGameAndClosesOnlyAfterItsFill) {
    // A looping track that is really playing gives the freeze something to pause, and the close
    // something to resume.
    GameObject* music = GameObject::create("Music");
    auto* source = music->addComponent<AudioSource>();
    source->clip = AudioClip::load("audio/MainMenu.ogg");
    source->loop = true;
    source->play();

    CrossPromoIAA* unit = CrossPromoIAA::Instance();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(CrossPromoIAA::Instance(), unit);                           // made once
    EXPECT_EQ(unit->currentResolution, CurrentResolution::NormalScreen);  // 16:9 reference screen
    int closed = 0;
    // Showing the unit stops the clock and pauses the sound in the same call: the checks below run
    // before a single frame has passed.
    unit->ShowIntertitials([&] { ++closed; });
    Interstitials* inter = unit->interstitials.get();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(source->isPaused());
    EXPECT_EQ(events("Show_Inter_Pebbleton"), 1);

    // The fill has to run on unscaled time, because the time scale is 0 while the unit is up.
    // After 5.3 seconds it is still short of full; after 0.4 more, 5.7 in all, the button is
    // unlocked.
    t.seconds(5.3);
    EXPECT_FALSE(inter->CanClose());
    // Tapping the locked button proves that the lock holds for real input and not only in what
    // CanClose() answers.
    tap(inter->buttonClose.get());  // locked: nothing happens
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(inter->gameObject()->activeSelf());

    t.seconds(0.4);
    EXPECT_TRUE(inter->CanClose());
    EXPECT_NEAR(inter->fillCloseButton->fillAmount(), 1.0f, 1e-6);
    tap(inter->buttonClose.get());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(inter->gameObject()->activeSelf());
    // Only the close that counted brings the clock back, together with the music.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(source->isPlaying());
    // the caller's callback took the place of the close event's handler
    EXPECT_EQ(events("Close_Inter_Pebbleton"), 0);
}

TEST_F(CrossPromoFixture, TheLinkClosesThenCountsTheClickThenOpensTheStoreOnlyBehindTheGate) {
    CrossPromoIAA* unit = CrossPromoIAA::Instance();
    ASSERT_NE(unit, nullptr);
    // Both callbacks write into one list, so the check covers their order as well as the fact that
    // each ran once.
    std::vector<std::string> order;
    unit->ShowRewardedVideo([&] { order.push_back("closed"); });
    RewardedVideo* video = unit->rewardedVideo.get();
    video->OnAdClicked.addListener([&] { order.push_back("clicked"); });

    // Unlike the close button, the link works at once, with no wait for a fill. The video closes
    // and the click is counted before the gate is passed; only the store page waits for the adult.
    tap(video->openLink.get());
    EXPECT_EQ(order, (std::vector<std::string>{"closed", "clicked"}));
    EXPECT_EQ(events("Click_Rewarded_Pebbleton"), 1);
    EXPECT_FALSE(video->gameObject()->activeSelf());
    ASSERT_TRUE(ParentalGate::IsOpen());
    EXPECT_TRUE(opened.empty());

    ASSERT_TRUE(testing_support::passParentalGate(t, input));
    EXPECT_EQ(opened, (std::vector<std::string>{StorePageOf("zubby.pebbleton.paints")}));
    EXPECT_EQ(opened[0], "https://play.google.com/store/apps/details?id=zubby.pebbleton.paints");
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(CrossPromoFixture, EventsGoOutOnlyWithANetwork) {
    // Replaces the state set in SetUp. The unit is still shown, but its event is neither sent then
    // nor a frame later.
    Application::forceReachability(int(NetworkReachability::NotReachable));
    CrossPromoIAA::Instance()->ShowIntertitials({});
    t.frames(1);
    EXPECT_EQ(events("Show_Inter_Pebbleton"), 0);
}

TEST_F(CrossPromoFixture, RewardedVideoPlaysTheAuthoredClipAtItsShape) {
    CrossPromoIAA* unit = CrossPromoIAA::Instance();
    unit->ShowRewardedVideo({});
    RewardedVideo* video = unit->rewardedVideo.get();
    // Playback may need some frames to begin, so this waits for up to 30 of them. If it has not
    // started by then, the check below ends the test.
    for (int i = 0; i < 30 && !video->videoPlayer->isPlaying(); ++i) t.frames(1);
    ASSERT_TRUE(video->videoPlayer->isPlaying());
    EXPECT_EQ(video->videoPlayer->url, Application::assetPath("video/iaa_phone.mp4"));
    // as wide as the widest phone, the video's own shape (640x360)
    EXPECT_NEAR(video->videoImage->rectTransform()->sizeDelta().x, 2208.0f, 0.01f);
    // The height follows from the width and the clip's shape: 2208 * 360 / 640 = 1242.
    EXPECT_NEAR(video->videoImage->rectTransform()->sizeDelta().y, 2208.0f * 360.0f / 640.0f, 0.01f);
    t.seconds(1);
    EXPECT_GT(video->videoPlayer->framesShown(), 10);  // runs while the game is frozen
}

// The authored list of our apps: one item per child of `content`, its package id from the icon.
struct AppList : CrossPromoFixture {
    CrossPromo* list = nullptr;
    std::vector<ItemCrossPromo*> items;

    // Takes the number of items and the list of packages separately, so that a test can make the
    // two lengths differ on purpose.
    void build(int children, const std::vector<std::string>& packages) {
        GameObject* root = GameObject::createUI("List", content::kit::canvas("ListCanvas"));
        GameObject* content = GameObject::createUI("Content", root);
        for (int i = 0; i < children; ++i) {
            // The buttons sit side by side, 300 apart and 200 wide: the first three at x = -300, 0
            // and 300, so a tap on one cannot hit another.
            Button* b = content::kit::button(content, "App" + std::to_string(i), "art/ui/btn_game.svg",
                                             {-300.0f + 300.0f * float(i), 0}, {200, 200});
            auto* item = b->gameObject()->addComponent<ItemCrossPromo>();
            item->buttonIcon = b;
            item->icon = b->gameObject()->getComponent<Image>();
            items.push_back(item);
        }
        // The list is filled with its content and icons before the first frame runs, as it matches
        // them up when it starts. The frames at the end of build() give it the time to do so.
        list = root->addComponent<CrossPromo>();
        list->content = content;
        for (const auto& p : packages) list->icons.push_back(Sprite::load("art/crosspromo/" + p + ".svg"));
        t.frames(2);
    }
};

TEST_F(AppList, WalksOnlyAsFarAsTheShorterListWithOneWarning) {
    // Three items meet two icons: the first two get their package in order, and the third keeps an
    // empty name instead of reading past the end of the icons.
    build(3, {"zubby.pebbleton.paints", "zubby.pebbleton.music"});
    EXPECT_EQ(items[0]->packageName, "zubby.pebbleton.paints");
    EXPECT_EQ(items[1]->packageName, "zubby.pebbleton.music");
    EXPECT_EQ(items[2]->packageName, "");
    EXPECT_TRUE(log.contains(LogLevel::Warning, "CrossPromo: 3 items but 2 icons"));
}

TEST_F(AppList, ATapLaunchesAnInstalledAppOrOpensItsStorePageOnlyAfterTheGate) {
    build(2, {"zubby.pebbleton.paints", "zubby.pebbleton.music"});
    auto& launcher = t.runtime.service<AppLauncher>();
    // Only this app counts as installed, so the two items take different ways out after the same
    // gate.
    launcher.setInstalled("zubby.pebbleton.music", true);

    tap(items[0]->buttonIcon.get());  // not installed: its store page, after the gate
    EXPECT_TRUE(opened.empty());
    ASSERT_TRUE(testing_support::passParentalGate(t, input));
    EXPECT_EQ(opened, (std::vector<std::string>{StorePageOf("zubby.pebbleton.paints")}));

    tap(items[1]->buttonIcon.get());  // installed: started, no store page
    ASSERT_TRUE(testing_support::passParentalGate(t, input));
    EXPECT_EQ(launcher.launched(), (std::vector<std::string>{"zubby.pebbleton.music"}));
    EXPECT_EQ(opened.size(), 1u);

    // A refused gate is tried last, on the item that opened a page before. Both records run
    // through the whole test, so they have to stay at one entry each.
    tap(items[0]->buttonIcon.get());  // the gate closed: nothing leaves the app
    ASSERT_TRUE(testing_support::closeParentalGate(t, input));
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(launcher.launched().size(), 1u);
}

}  // namespace
