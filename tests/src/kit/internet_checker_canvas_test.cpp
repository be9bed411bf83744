/*
 * Checks that losing the connection raises a dialog that blocks the game, and that regaining it
 * clears the dialog. The fixture builds a game button and, above it, an overlay holding the
 * blocker, the dialog and the retry button. Tests force the reachability, then either let the
 * polling loop run or press retry, and read the result from the objects' active flags and the
 * count of clicks that got through to the game.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "src/kit/InternetCheckerCanvas.h"
#include "support/TestRuntime.h"

using namespace engine;
using JRB::Common::InternetCheckerCanvas;

namespace {

struct Checker : ::testing::Test {
    testing_support::TestRuntime t{"checker"};
    InternetCheckerCanvas* checker = nullptr;
    GameObject* block = nullptr;
    GameObject* dialog = nullptr;
    Button* retry = nullptr;
    Button* under = nullptr;  // a game button the overlay must cover
    int underClicks = 0;

    void SetUp() override {
        GameObject::create("Main Camera")->addComponent<Camera>();
        Canvas* game = Canvas::createRoot("Game");
        GameObject* b = GameObject::createUI("Play", game->gameObject());
        b->rectTransform()->setSize({300, 300});
        b->addComponent<Image>();
        under = b->addComponent<Button>();
        under->onClick.addListener([this] { ++underClicks; });

        Canvas* overlay = Canvas::createRoot("Internet Checker", 100);
        GameObject* root = overlay->gameObject();
        // The root stays inactive until the checker has its three references, so activation at the
        // end of SetUp finds them set.
        root->setActive(false);
        block = GameObject::createUI("Block", root);
        // Anchors from 0 to 1 with a zero size delta stretch the blocker over the whole overlay.
        block->rectTransform()->setAnchors({0, 0}, {1, 1});
        block->rectTransform()->setSizeDelta({0, 0});
        auto* blockImg = block->addComponent<Image>();
        dialog = GameObject::createUI("Dialog", root);
        dialog->rectTransform()->setSize({800, 500});
        GameObject* r = GameObject::createUI("TryAgain", dialog);
        r->rectTransform()->setSize({200, 100});
        r->rectTransform()->setAnchoredPosition({0, -150});
        r->addComponent<Image>();
        retry = r->addComponent<Button>();
        checker = root->addComponent<InternetCheckerCanvas>();
        checker->blockImage = blockImg;
        checker->dialogTrans = dialog;
        checker->tryAgainButton = retry;
        root->setActive(true);
    }
    // The forced value belongs to the application, not the fixture, so it is cleared here to keep
    // it out of later tests.
    void TearDown() override { Application::forceReachability(-1); }
    void net(bool on) {
        Application::forceReachability(
            int(on ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable));
    }
    bool shown() const { return block->activeSelf() && dialog->activeSelf(); }
};

}  // namespace

TEST_F(Checker, OfflineShowsTheBlockingDialogWithinTwoSecondsAndOnlineHidesIt) {
    net(true);
    t.frames(1);
    EXPECT_EQ(Time::targetFrameRate(), 120);
    EXPECT_FALSE(Input::multiTouchEnabled());
    EXPECT_TRUE(Screen::neverSleep());
    EXPECT_FALSE(shown());
    net(false);
    // Just over the 2 s between checks, so one more check is sure to have run.
    t.seconds(2.05);
    EXPECT_TRUE(shown());

    ScriptedInput input(t.runtime);
    input.tap(ScriptedInput::Target::of(under->gameObject()));
    t.frames(4);
    EXPECT_EQ(underClicks, 0);  // the blocker takes the tap

    net(true);
    t.seconds(2.05);
    EXPECT_FALSE(shown());
    input.tap(ScriptedInput::Target::of(under->gameObject()));
    t.frames(4);
    EXPECT_EQ(underClicks, 1);
}

TEST_F(Checker, RetryChecksAtOnceAndTheLoopStopsWhileTimeIsFrozen) {
    // Offline before the first frame: the dialog is up after one frame, so the first check does
    // not wait 2 s.
    net(false);
    t.frames(1);
    EXPECT_TRUE(shown());
    net(true);
    // No frame runs between the press and the next check, so the retry handler itself must hide
    // the dialog.
    retry->press();
    EXPECT_FALSE(shown());
    net(false);
    Time::setTimeScale(0);  // the 2 s wait is game time
    t.seconds(5);
    EXPECT_FALSE(shown());
    Time::setTimeScale(1);
    t.seconds(2.05);
    EXPECT_TRUE(shown());
}
