// What window events become: screen points through letterbox and high-DPI scale, pointer ids for
// the mouse and fingers with the right phases, Esc and close quitting, and focus changes pausing
// once and releasing whatever was held.
#include <gtest/gtest.h>

#include "engine/backend/sdl/WindowInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "support/TestRuntime.h"

using namespace engine;

namespace {

struct PauseLog : Component {
    std::vector<bool> calls;
    void onApplicationPause(bool paused) override { calls.push_back(paused); }
};

void expectNear(Vec2 got, Vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 0.5) << what;
    EXPECT_NEAR(got.y, want.y, 0.5) << what;
}

}  // namespace

TEST(WindowInput, WindowPointsMapToReferencePoints) {
    struct Case {
        const char* what;
        WindowGeometry g;
        Vec2 point, want;
    };
    // Reference space is 1920 by 1080 with y up, so a point is scaled to pixels, rid of the bars
    // and flipped. High-DPI row: (240, 405) is pixel (480, 810), and 1080 - 810 gives 270. Tall
    // rows: a width of 1000 leaves a picture 562.5 high, so each bar is 68.75; y 350 is then
    // 281.25 into the picture, its middle, and y 10 lies above it and is clamped to the top edge,
    // 1080.
    const Case cases[] = {
        {"same size, top-left", {1920, 1080, 1920, 1080}, {0, 0}, {0, 1080}},
        {"half size, centre", {960, 540, 960, 540}, {480, 270}, {960, 540}},
        {"high-DPI: points are half the pixels", {960, 540, 1920, 1080}, {240, 405}, {480, 270}},
        {"tall window: bars above and below", {1000, 700, 1000, 700}, {500, 69 + 281}, {960, 540}},
        {"tall window: over the top bar", {1000, 700, 1000, 700}, {500, 10}, {960, 1080}},
    };
    for (const Case& c : cases) expectNear(WindowInput::pointToScreen(c.g, c.point.x, c.point.y), c.want, c.what);
    // Fingers arrive as fractions of the window, not points, so the middle is 0.5 whatever its
    // size and bars.
    expectNear(WindowInput::fractionToScreen({800, 600, 1600, 1200}, 0.5f, 0.5f), {960, 540}, "finger at the centre");
}

TEST(WindowInput, MouseAndFingersBecomePointersWithPhases) {
    testing_support::TestRuntime t{"window-input"};
    WindowInput in;
    WindowGeometry g{960, 540, 960, 540};
    in.mouseMove(t.runtime, g, 100, 100);
    in.mouseButton(t.runtime, g, true, 100, 100);
    in.mouseButton(t.runtime, g, true, 100, 100);  // a repeated press is ignored
    t.frames(1);
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    // The window is half the reference size: x 100 doubles to 200, and y 100 becomes 1080 - 200.
    expectNear(Input::mousePosition(), {200, 880}, "mouse in reference points, y up");

    in.mouseMove(t.runtime, g, 150, 100);
    t.frames(1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    in.mouseButton(t.runtime, g, false, 150, 100);
    t.frames(1);
    EXPECT_TRUE(Input::getMouseButtonUp(0));

    // Two fingers: the first is pointer 0, the second pointer 1.
    in.finger(t.runtime, g, FingerPhase::Down, 77, 0.25f, 0.5f);
    // The mouse was released a frame ago, which frees pointer 0 for the first finger; ids go by
    // order of landing and are not taken from 77 and 78.
    in.finger(t.runtime, g, FingerPhase::Down, 78, 0.75f, 0.5f);
    t.frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
    EXPECT_EQ(Input::getTouch(1).fingerId, 1);
    expectNear(Input::getTouch(1).position, {1440, 540}, "second finger");
    in.finger(t.runtime, g, FingerPhase::Up, 77, 0.25f, 0.5f);
    in.finger(t.runtime, g, FingerPhase::Move, 99, 0.1f, 0.1f);  // a finger never seen: ignored
    t.frames(1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
}

// Keys, Esc included, are only input for the app to answer; closing the window quits at once.
TEST(WindowInput, KeysAreInputAndCloseQuits) {
    testing_support::TestRuntime t{"window-quit"};
    WindowInput in;
    in.key(t.runtime, true, 'a');
    in.key(t.runtime, true, Key::Escape);
    t.frames(1);
    EXPECT_TRUE(Input::getKeyDown(Key::Escape));
    EXPECT_FALSE(t.runtime.quitRequested());
    in.quit(t.runtime);
    EXPECT_TRUE(t.runtime.quitRequested());
}

TEST(WindowInput, FocusPausesOnceAndLetsGoOfHeldPointers) {
    testing_support::TestRuntime t{"window-focus"};
    auto* log = GameObject::create("log")->addComponent<PauseLog>();
    WindowInput in;
    WindowGeometry g{1920, 1080, 1920, 1080};
    in.mouseButton(t.runtime, g, true, 10, 10);
    in.finger(t.runtime, g, FingerPhase::Down, 5, 0.5f, 0.5f);  // the mouse holds 0: the finger gets 1
    t.frames(1);
    ASSERT_EQ(Input::touchCount(), 2);

    // The second loss of focus must add no second pause call. The held mouse and finger are let go
    // here without a button-up or finger-up event.
    in.focus(t.runtime, false);
    in.focus(t.runtime, false);
    t.frames(1);
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    for (int i = 0; i < Input::touchCount(); ++i) EXPECT_EQ(Input::getTouch(i).phase, TouchPhase::Ended);
    in.focus(t.runtime, true);
    // No frame runs between regaining focus and this check, so the resume call has to come from
    // within focus.
    EXPECT_EQ(log->calls, (std::vector<bool>{true, false}));
    t.frames(1);
    // Ended touches are reported for one frame and are gone in the next.
    EXPECT_EQ(Input::touchCount(), 0);
}
