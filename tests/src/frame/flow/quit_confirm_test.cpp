// Esc asks before quitting, and a child cannot answer it by mashing keys or tapping: only a held
// "leave" quits. Played on the real menu and gameplay scenes through scripted input.
#include <gtest/gtest.h>

#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Find.h"
#include "engine/core/Input.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "src/frame/flow/QuitConfirm.h"
#include "support/TestRuntime.h"

using namespace engine;
using Game::Scripts::Manager::All::QuitConfirm;
using Target = ScriptedInput::Target;

namespace {

struct Quit : ::testing::Test {
    testing_support::TestRuntime t{"quit-confirm"};
    ScriptedInput input{t.runtime};
    void SetUp() override {
        Registrations::runAll(t.runtime);
        t.runtime.scenes().loadSceneNow("Menu");
        t.seconds(6);
    }
    void run() {
        while (!input.idle()) t.frames(1);
        t.frames(2);
    }
    GameObject* find(const char* path) { return findObject(path, true); }
};

TEST_F(Quit, EscapeAsksAndMashedKeysOrTapsNeverQuit) {
    input.key(Key::Escape);
    run();
    ASSERT_TRUE(QuitConfirm::IsOpen());
    EXPECT_EQ(Time::timeScale(), 0) << "the game waits under the question";
    EXPECT_FALSE(t.runtime.quitRequested());

    // Keys alone: Return, space and letters do nothing; Esc closes the question and opens it again.
    for (int round = 0; round < 6; ++round)
        for (int k : {int(Key::Return), int(Key::Space), int('y'), int('a'), int(Key::Escape)}) input.key(k);
    run();
    EXPECT_FALSE(t.runtime.quitRequested());
    EXPECT_TRUE(QuitConfirm::IsOpen()) << "an even number of Esc presses: still asking";

    // Taps, even many quick ones on "leave", do not quit; a hold let go early starts over.
    GameObject* leave = find("Quit Confirm/Panel/Leave");
    ASSERT_TRUE(leave);
    for (int i = 0; i < 10; ++i) input.tap(Target::of(leave));
    run();
    input.press(Target::of(leave)).wait(int(1.5 * 60)).release(Target::of(leave));
    run();
    input.press(Target::of(leave)).wait(int(1.5 * 60)).release(Target::of(leave));
    run();
    EXPECT_FALSE(t.runtime.quitRequested());

    // "Keep playing" closes it and the menu runs again.
    input.tap(Target::of(find("Quit Confirm/Panel/Stay")));
    run();
    EXPECT_FALSE(QuitConfirm::IsOpen());
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(t.runtime.quitRequested());
}

TEST_F(Quit, HoldingLeaveQuitsAndTheQuestionLeavesTheGameSelectPanelFrozen) {
    t.runtime.scenes().loadSceneNow("GamePlay");
    t.seconds(2.2);
    input.tap(Target::of(find("Canvas/BtnGame/Menu")));
    run();
    ASSERT_EQ(Time::timeScale(), 0);
    input.key(Key::Escape);
    run();
    ASSERT_TRUE(QuitConfirm::IsOpen());
    input.key(Key::Escape);
    run();
    EXPECT_FALSE(QuitConfirm::IsOpen());
    EXPECT_EQ(Time::timeScale(), 0) << "the panel under it is still open";

    input.key(Key::Escape);
    run();
    GameObject* leave = find("Quit Confirm/Panel/Leave");
    ASSERT_TRUE(leave);
    input.press(Target::of(leave)).wait(int(QuitConfirm::kHoldSeconds * 60) + 6);
    run();
    EXPECT_TRUE(t.runtime.quitRequested());
}

}  // namespace
