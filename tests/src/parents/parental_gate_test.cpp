// The parental gate as authored, driven through pointer input on the headless runtime.
#include <gtest/gtest.h>

#include <random>

#include "content/kit/Kit.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Find.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "src/parents/ParentalGate.h"
#include "src/parents/ParentsPanel.h"
#include "support/TestRuntime.h"

using namespace engine;
using Game::Scripts::Parents::ParentalGate;
using Target = ScriptedInput::Target;

namespace {

// Plays the parental gate through scripted fingers and checks what it reports and what it puts
// back. The fixture opens the gate with two callbacks that count passes and cancels. The hold
// helpers queue presses, waits and releases in the shared script, and run() then steps frames
// until that script is used up, so a queued gesture has no effect until frames pass. The tests
// afterwards read the gate's round and wrong-answer counts, the callback counters, the time scale
// and the log. The asked-for pictures change during a gate's life, so tiles are looked up again
// before each new answer.
struct Gate : ::testing::Test {
    testing_support::TestRuntime t{"gate"};
    LogCapture log;
    ScriptedInput input{t.runtime};
    // Counters instead of flags, so a callback that ran twice would show up as 2.
    int passed = 0, cancelled = 0;

    void SetUp() override {
        Registrations::runAll(t.runtime);
        content::kit::camera();
        // The tests that expect multi-touch to be off again after the gate closes rely on this
        // starting value.
        Input::setMultiTouchEnabled(false);  // as the game runs
        t.frames(1);
    }
    void open() {
        ParentalGate::RunIfAdult([this] { ++passed; }, [this] { ++cancelled; });
        t.frames(1);
    }
    // Asked afresh on each use and not kept, because the gate goes away when it passes, fails or
    // is closed.
    ParentalGate* gate() { return ParentalGate::Current(); }
    // Steps frames until the script is empty, then two more so that the effects of the last
    // release have settled before a test looks.
    void run() {
        while (!input.idle()) t.frames(1);
        t.frames(2);
    }
    // One finger on each asked-for picture, held for `seconds`, then both lifted.
    void holdTargets(double seconds, int extraFingers = 0) {
        // A fatal assertion in a helper leaves just the helper, so callers check the gate again
        // before they use it.
        ASSERT_TRUE(gate());
        input.press(Target::of(gate()->TargetTile(0)), 0);
        input.press(Target::of(gate()->TargetTile(1)), 1);
        // Extra fingers take pointer numbers from 2 up and land at x 200, 300 and so on at height
        // 150, so pointers 0 and 1 stay on the pictures.
        for (int f = 0; f < extraFingers; ++f) input.press(Vec2{200.0f + 100.0f * float(f), 150}, 2 + f);
        // Waits are counted in frames, 60 to the second: the usual margin of 0.2 s over the hold
        // time is 12 frames.
        input.wait(int(seconds * 60));
        for (int f = 0; f < 2 + extraFingers; ++f) input.release(Vec2{0, 0}, f);
        run();
    }
    // Gives the first tile that is neither target. The result holds for the current pictures and
    // must be fetched again after a reshuffle.
    GameObject* wrongTile() {
        for (auto& tile : gate()->_tiles)
            if (tile->gameObject() != gate()->TargetTile(0) && tile->gameObject() != gate()->TargetTile(1))
                return tile->gameObject();
        return nullptr;
    }
    // One pointer (pointer 0, as a mouse) held on `tile` for `seconds`, then lifted.
    void holdOne(GameObject* tile, double seconds) {
        // This just queues the gesture. The caller can chain several holds with exact breaks
        // between them and then call run() once.
        input.press(Target::of(tile), 0).wait(int(seconds * 60)).release(Target::of(tile), 0);
    }
    // The one-pointer way: the first picture, a short break, then the second.
    void holdInOrder() {
        // Both targets are looked up while queueing, before a frame has run. That works because
        // the round cannot change until the second hold is complete. The break of 20 frames is a
        // third of a second.
        holdOne(gate()->TargetTile(0), ParentalGate::kHoldSeconds + 0.2);
        input.wait(20);
        holdOne(gate()->TargetTile(1), ParentalGate::kHoldSeconds + 0.2);
        run();
    }
    void answer() {
        // holdTargets() plays its gesture to the end before returning, so the next pass reads the
        // targets of the next round.
        for (int r = 0; r < ParentalGate::kRounds; ++r) holdTargets(ParentalGate::kHoldSeconds + 0.2);
    }
};

TEST_F(Gate, CorrectAnswerPassesAndRestoresTheGame) {
    // Half speed, not 1, so that putting back the earlier value can be told apart from a plain
    // reset to 1.
    Time::setTimeScale(0.5f);
    open();
    ASSERT_TRUE(gate());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(Input::multiTouchEnabled()) << "the task needs two fingers";
    EXPECT_NE(gate()->TargetName(0), gate()->TargetName(1));

    holdTargets(ParentalGate::kHoldSeconds + 0.2);
    ASSERT_TRUE(gate()) << "one round is not enough";
    // Round() counts finished rounds from 0, so it is 1 while the second round is being asked.
    EXPECT_EQ(gate()->Round(), 1);
    EXPECT_EQ(passed, 0);
    holdTargets(ParentalGate::kHoldSeconds + 0.2);

    EXPECT_EQ(passed, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(ParentalGate::IsOpen());
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_FALSE(Input::multiTouchEnabled());
    EXPECT_TRUE(log.contains(LogLevel::Info, "Parental gate: passed"));
}

TEST_F(Gate, OnePointerInTheNamedOrderPassesWithTheMouse) {
    Time::setTimeScale(0.5f);
    open();
    ASSERT_TRUE(gate());
    // The log numbers rounds from 1 and names the tiles in the order one pointer must hold them,
    // so the expected text is built from the live targets.
    EXPECT_TRUE(log.contains(LogLevel::Info, "Parental gate: round 1 of 2, hold " + gate()->TargetTile(0)->name() +
                                                 " (" + gate()->TargetName(0) + ") then " +
                                                 gate()->TargetTile(1)->name() + " (" + gate()->TargetName(1) + ")"));
    holdInOrder();
    ASSERT_TRUE(gate()) << "one round is not enough";
    EXPECT_EQ(gate()->Round(), 1);
    EXPECT_TRUE(log.contains(LogLevel::Info, "Parental gate: round 2 of 2, hold "));
    holdInOrder();
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_FALSE(Input::multiTouchEnabled());
}

// Holds of one pointer in a row, each on the first (0) or second (1) named picture or on one
// that was not asked for (2), then the break before the next hold.
TEST_F(Gate, OnePointerNeedsBothHoldsUnbrokenInOrderWithAShortBreak) {
    // One hold in a row: picture is an index into the tiles array built for each case, and both
    // times are in seconds.
    struct Hold {
        int picture;
        double seconds, breakAfter;
    };
    // round and wrong are the counts expected from the gate after all the holds have been played.
    struct Case {
        const char* name;
        std::vector<Hold> holds;
        int round, wrong;
    };
    // h is how long a hold must last and g the longest break allowed between the two. Cases stay
    // 0.1 s (6 frames) or more away from these limits, so rounding to whole frames cannot tip them
    // over.
    const double h = ParentalGate::kHoldSeconds, g = ParentalGate::kSwitchSeconds;
    // Two cases need care. In "wrong order, then the first again too late" the middle hold does
    // count as a first hold, but the break of g + 0.3 lets it lapse before the second picture. In
    // "second hold broken and resumed" two holds of 1.2 s make 2.4 s together, yet the round stays
    // 0, because time is not carried over a lift.
    const Case cases[] = {
        {"in order", {{0, h + 0.1, 0.3}, {1, h + 0.1, 0}}, 1, 0},
        {"in order, break just inside the grace", {{0, h + 0.1, g - 0.2}, {1, h + 0.1, 0}}, 1, 0},
        {"in order, first held long", {{0, h + 3, 0.3}, {1, h + 0.1, 0}}, 1, 0},
        {"wrong order", {{1, h + 0.1, 0.3}, {0, h + 0.1, 0.3}}, 0, 0},
        {"wrong order, then the first again too late",
         {{1, h + 0.1, 0.3}, {0, h + 0.1, g + 0.3}, {1, h + 0.1, 0}},
         0,
         0},
        {"first hold too short", {{0, h - 0.3, 0.3}, {1, h + 0.1, 0}}, 0, 0},
        {"second hold too short", {{0, h + 0.1, 0.3}, {1, h - 0.3, 0}}, 0, 0},
        {"break longer than the grace", {{0, h + 0.1, g + 0.3}, {1, h + 0.1, 0}}, 0, 0},
        {"second hold broken and resumed", {{0, h + 0.1, 0.3}, {1, 1.2, 0.1}, {1, 1.2, 0}}, 0, 0},
        {"second picture only", {{1, h + 3, 0}}, 0, 0},
        {"fast taps in order", {{0, 0.1, 0.05}, {1, 0.1, 0.05}, {0, 0.1, 0.05}, {1, 0.1, 0.05}}, 0, 0},
        // A wrong answer reshuffles the pictures, so nothing follows it here.
        {"a picture not asked for after the first", {{0, h + 0.1, 0.3}, {2, h + 0.1, 0}}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        ASSERT_TRUE(gate());
        // Looked up once per case, in the order that Hold::picture counts: first target, second
        // target, one not asked for.
        GameObject* tiles[] = {gate()->TargetTile(0), gate()->TargetTile(1), wrongTile()};
        // The whole row is queued before a frame runs. Calling run() after each hold would add its
        // two settling frames to the break and shift the timing under test.
        for (const Hold& hold : c.holds) {
            holdOne(tiles[hold.picture], hold.seconds);
            input.wait(int(hold.breakAfter * 60));
        }
        run();
        ASSERT_TRUE(gate());
        EXPECT_EQ(gate()->Round(), c.round);
        EXPECT_EQ(gate()->WrongAnswers(), c.wrong);
        // The next case needs a fresh gate with both counts at 0. The two frames let the old
        // screen go before open() asks for another.
        gate()->Close();
        t.frames(2);
    }
    // No case finishes more than one round, so no gate in the loop may have passed.
    EXPECT_EQ(passed, 0);
}

TEST_F(Gate, ASecondFingerVoidsAOnePointerHold) {
    open();
    // A complete first hold, then a break of 10 frames, then half a second on the second picture
    // before the other finger comes down.
    input.press(Target::of(gate()->TargetTile(0)), 0).wait(int((ParentalGate::kHoldSeconds + 0.1) * 60));
    input.release(Target::of(gate()->TargetTile(0)), 0).wait(10);
    input.press(Target::of(gate()->TargetTile(1)), 0).wait(30);
    input.press(Vec2{100, 900}, 1).wait(1).release(Vec2{100, 900}, 1);
    // Pointer 0 stays down for a full hold time after the other finger has gone. If the touch
    // merely restarted or paused the count, the round would be won here.
    input.wait(int(ParentalGate::kHoldSeconds * 60)).release(Vec2{}, 0);
    run();
    EXPECT_EQ(gate()->Round(), 0);
    // The finished first hold is forgotten too, so the player has to begin again with the first
    // picture.
    EXPECT_FALSE(gate()->FirstHeld());
}

TEST_F(Gate, AHoldTooShortOrBrokenDoesNotCount) {
    open();
    // 0.3 s short, which is 18 frames.
    holdTargets(ParentalGate::kHoldSeconds - 0.3);
    ASSERT_TRUE(gate());
    EXPECT_EQ(gate()->Round(), 0);
    // Many quick taps on the right pictures add nothing up.
    for (int i = 0; i < 40; ++i) {
        input.press(Target::of(gate()->TargetTile(0)), 0).press(Target::of(gate()->TargetTile(1)), 1);
        // Each tap lasts 6 frames, so the 40 taps touch the right pictures for 240 frames, four
        // seconds in all, without one unbroken hold.
        input.wait(6).release(Vec2{}, 0).release(Vec2{}, 1);
    }
    run();
    ASSERT_TRUE(gate());
    EXPECT_EQ(gate()->Round(), 0);
    EXPECT_EQ(passed, 0);
}

TEST_F(Gate, MoreFingersThanTheTaskNeedsAreIgnoredUntilAllAreLifted) {
    open();
    holdTargets(ParentalGate::kHoldSeconds + 1, /*extraFingers=*/1);
    ASSERT_TRUE(gate());
    EXPECT_EQ(gate()->Round(), 0) << "a palm over the right pictures must not count";
    // A third finger makes the gate ignore the touch. It is not counted as a wrong answer, so a
    // resting palm does not use up the tries.
    EXPECT_EQ(gate()->WrongAnswers(), 0);

    // The extra finger put down mid-hold voids the hold, and lifting it does not resume it.
    input.press(Target::of(gate()->TargetTile(0)), 0).press(Target::of(gate()->TargetTile(1)), 1).wait(60);
    // The two right fingers stay down for 60 + 1 + 90 frames, about two and a half seconds, with
    // the third finger there for just one of them.
    input.press(Vec2{100, 900}, 2).wait(1).release(Vec2{100, 900}, 2).wait(90);
    input.release(Vec2{}, 0).release(Vec2{}, 1);
    run();
    EXPECT_EQ(gate()->Round(), 0);

    // With all fingers lifted the same gate accepts answers again, and needs all its rounds since
    // none was won above.
    answer();
    EXPECT_EQ(passed, 1);
}

TEST_F(Gate, WrongPicturesReshuffleAndTooManyFail) {
    open();
    for (int i = 1; i <= ParentalGate::kMaxWrong; ++i) {
        ASSERT_TRUE(gate());
        // One right and one wrong picture, held for two and a half seconds. wrongTile() is called
        // again on each turn because the pictures were reshuffled after the last one.
        input.press(Target::of(gate()->TargetTile(0)), 0).press(Target::of(wrongTile()), 1).wait(150);
        input.release(Vec2{}, 0).release(Vec2{}, 1);
        run();
        // After the last allowed mistake the gate is closed and there is no object left to ask.
        if (i < ParentalGate::kMaxWrong) {
            EXPECT_EQ(gate()->WrongAnswers(), i);
        }
    }
    EXPECT_FALSE(ParentalGate::IsOpen());
    // Failing is reported through the cancel callback, once.
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(passed, 0);
    EXPECT_TRUE(log.contains(LogLevel::Info, "Parental gate: failed"));
}

TEST_F(Gate, TimeOutAndCloseCancelAndRestoreTheTimeScale) {
    struct Case {
        const char* name;
        bool useClose;
    };
    for (Case c : {Case{"time-out", false}, Case{"close button", true}}) {
        SCOPED_TRACE(c.name);
        passed = cancelled = 0;
        Time::setTimeScale(1);
        open();
        if (c.useClose) {
            input.tap(Target::of(findObject("Parental Gate/Panel/Close", true)));
            run();
        } else {
            // The time scale is 0 while the gate is up, so the time-out has to run on unscaled
            // time. The first wait ends 0.5 s early and the next 0.6 s carry it 0.1 s past the
            // limit.
            t.seconds(ParentalGate::kTimeoutSeconds - 0.5);
            EXPECT_TRUE(ParentalGate::IsOpen());
            EXPECT_EQ(Time::timeScale(), 0.0f);
            t.seconds(0.6);
        }
        EXPECT_FALSE(ParentalGate::IsOpen());
        EXPECT_EQ(cancelled, 1);
        EXPECT_EQ(passed, 0);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_FALSE(Input::multiTouchEnabled());
        // The gate counts as closed at once, but its objects may need these frames to leave the
        // scene.
        t.frames(2);
        EXPECT_EQ(findObject("Parental Gate", true), nullptr) << "the gate's screen is gone";
    }
}

TEST_F(Gate, ASecondRequestWhileOpenIsCancelled) {
    open();
    int second = 0;
    // Adding 10 for a pass and 1 for a cancel lets one number tell which callback ran and how
    // often. The check follows without a frame in between, so the refusal must come during the
    // call itself.
    ParentalGate::RunIfAdult([&] { second += 10; }, [&] { second += 1; });
    EXPECT_EQ(second, 1);
    answer();
    EXPECT_EQ(passed, 1);
    // Still 1: passing the first gate must not run either callback of the refused request.
    EXPECT_EQ(second, 1);
}

TEST_F(Gate, AStoreLinkOpensOnlyAfterTheGate) {
    std::vector<std::string> opened;
    // Stands in for the system's link opener and records the links instead of leaving the game.
    t.runtime.setUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    const std::string link = "market://details?id=zubby.pebbleton.kids.learning.games";
    ParentalGate::OpenURLIfAdult(link);
    t.frames(1);
    input.tap(Target::of(findObject("Parental Gate/Panel/Close", true)));
    run();
    EXPECT_TRUE(opened.empty()) << "closed: nothing opens";

    ParentalGate::OpenURLIfAdult(link);
    t.frames(1);
    holdTargets(ParentalGate::kHoldSeconds + 0.2);
    EXPECT_TRUE(opened.empty()) << "half-way: nothing opens";
    holdTargets(ParentalGate::kHoldSeconds + 0.2);
    // Comparing the whole list checks that the link was opened once and unchanged.
    EXPECT_EQ(opened, std::vector<std::string>{link});
}

// A thousand random taps, drags, single long holds and multi-finger presses, half of them aimed
// at the pictures, held for up to four seconds: the gate is reopened whenever it closes and never
// passes, with two fingers or with one.
TEST_F(Gate, AThousandRandomGesturesNeverPass) {
    // A fixed seed repeats the same gestures on each run, so a failing gesture number can be
    // played again.
    std::mt19937 rng(20240518);
    auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    auto point = [&]() -> Target {
        // Half the points are the centre of attention: one of the gate's tiles, asked for or not.
        // The others fall anywhere on the 1920 by 1080 canvas.
        if (gate() && pick(2) == 0) {
            GameObject* tile = gate()->_tiles[size_t(pick(int(gate()->_tiles.size())))]->gameObject();
            return Target::of(tile);
        }
        return Vec2{uni(0, 1920), uni(0, 1080)};
    };
    int openings = 0;
    for (int i = 0; i < 1000; ++i) {
        if (!ParentalGate::IsOpen()) {
            open();
            ++openings;
        }
        switch (pick(4)) {
            case 0:
                input.tap(point());
                break;
            case 1:
                input.drag({point(), point(), point()}, 5 + pick(120));
                break;
            case 2: {
                // One pointer held long on one place, as a mouse would.
                const Target where = point();
                // From 60 to 239 frames, so between one second and just under four.
                input.press(where, 0).wait(60 + pick(180)).release(where, 0);
                break;
            }
            default: {
                const int fingers = 1 + pick(5);
                // One to five fingers come down up to 9 frames apart, so holds with two fingers
                // also start unevenly.
                for (int f = 0; f < fingers; ++f) input.press(point(), f).wait(pick(10));
                input.wait(pick(200));
                // About half the time one of the fingers slides to another point during the hold.
                if (pick(2)) input.move(point(), pick(fingers)).wait(pick(60));
                for (int f = 0; f < fingers; ++f) input.release(Vec2{}, f);
            }
        }
        input.wait(pick(20));
        // Each gesture is played out before the check, so the failure message names the one that
        // passed the gate.
        run();
        ASSERT_EQ(passed, 0) << "gesture " << i;
    }
    // More than one opening shows that the gate did close under these gestures and that the loop
    // went on with a new one.
    EXPECT_GT(openings, 1);
}

}  // namespace

namespace {

// The panel opens while the grown-up's fingers still rest where the gate's pictures were: those
// fingers lifting is no tap, and the very next tap on a control counts.
TEST_F(Gate, TheFirstTapOnThePanelAfterTheGateCounts) {
    using Game::Scripts::Parents::ParentsPanel;
    using Game::Scripts::Parents::ParentsSettings;
    // Later checks are relative to this value, so the test does not depend on the default volume.
    const float before = ParentsSettings::Get().Volume(ParentsSettings::Group::Music);
    struct Case {
        const char* what;
        bool released;  // whether the fingers' release after the last hold reaches the game
    };
    float expected = before;
    for (Case c : {Case{"lifted", true}, Case{"release lost", false}}) {
        ParentalGate::RunIfAdult([] { ParentsPanel::Open(); });
        t.frames(1);
        // Plays all rounds but the last. With two rounds that is a single pass.
        for (int r = 0; r + 1 < ParentalGate::kRounds; ++r) holdTargets(ParentalGate::kHoldSeconds + 0.2);
        // The last round passes while both fingers are down: the panel opens under them.
        input.press(Target::of(gate()->TargetTile(0)), 0);
        input.press(Target::of(gate()->TargetTile(1)), 1);
        // The hold is complete 12 frames before the wait ends, so the panel is already up when the
        // fingers lift.
        input.wait(int((ParentalGate::kHoldSeconds + 0.2) * 60));
        // In the second case no release is queued at all, and the panel must still take the next
        // tap as a new one.
        if (c.released)
            for (int f = 0; f < 2; ++f) input.release(Vec2{0, 0}, f);
        run();
        ASSERT_TRUE(ParentsPanel::IsOpen()) << c.what;
        GameObject* minus = findObject("Parents Panel/Panel/Music/Minus", true);
        ASSERT_TRUE(minus);
        input.tap(Target::of(minus));
        run();
        // Carried over from case to case: the second starts from the volume the first left, so it
        // expects two steps below the start.
        expected -= ParentsPanel::kVolumeStep;
        EXPECT_NEAR(ParentsSettings::Get().Volume(ParentsSettings::Group::Music), expected, 1e-4)
            << c.what << ": one tap on music minus lowers it one step";
        ParentsPanel::Current()->Close();
        t.frames(2);
    }
}

}  // namespace
