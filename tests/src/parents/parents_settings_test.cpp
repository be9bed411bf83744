// The grown-ups' settings as the real game uses them: kept across a restart, applied by the audio
// manager per mixer group, music ducked under voices, and the play-time limit's good-night screen.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "src/frame/audio/AudioManager.h"
#include "src/frame/flow/GameManager.h"
#include "src/parents/ParentalGate.h"
#include "src/parents/ParentsPanel.h"
#include "src/parents/ParentsSettings.h"
#include "support/TestRuntime.h"

using namespace engine;
using Game::Scripts::Manager::All::AudioManager;
using Game::Scripts::Manager::All::GameManager;
using Game::Scripts::Parents::ParentalGate;
using Game::Scripts::Parents::ParentsPanel;
using Game::Scripts::Parents::ParentsSettings;
using Group = ParentsSettings::Group;
using Target = ScriptedInput::Target;

namespace {

// Checks that the grown-ups' settings survive a restart and take effect in the running game. The
// store test opens several runtimes in turn over one data folder. The other tests load the Menu
// scene, change settings and compare the volume of the live audio sources with the volumes in the
// audio manager's sound list, which these two lookups fetch by name. The longest test walks from
// the play-time limit through the good-night screen, the gate and the panel back to the menu.
// Settings reach the sources as frames pass, so the tests step time before they compare.
AudioSource* source(const std::string& name) {
    for (auto& s : AudioManager::Instance()->sounds)
        if (s.name == name) return s.source.get();
    // Null means the list has no sound of that name.
    return nullptr;
}
float listVolume(const std::string& name) {
    for (auto& s : AudioManager::Instance()->sounds)
        if (s.name == name) return s.volume;
    // No listed sound has a negative volume, so a mistyped name makes the comparison fail instead
    // of matching silence.
    return -1;
}

struct Menu : ::testing::Test {
    testing_support::TestRuntime t{"parents"};
    LogCapture log;
    void SetUp() override {
        Registrations::runAll(t.runtime);
        t.runtime.scenes().loadSceneNow("Menu");
        t.frames(2);
        // The tests use the manager without checking it again. A fatal failure here keeps their
        // bodies from running.
        ASSERT_TRUE(AudioManager::Instance());
    }
};

// A restart is played by creating runtimes one after another on the same folder. Each block ends
// its runtime before the next one starts, so values can get across only through what was saved.
TEST(ParentsSettingsStore, KeptAcrossARestartWithSaneDefaults) {
    const std::string dir = testing_support::makeTempDir("parents-restart");
    RuntimeOptions opts;
    opts.dataDir = dir;
    {
        Runtime rt(opts);
        auto& s = ParentsSettings::Get();
        EXPECT_EQ(s.Volume(Group::Music), 1.0f);
        EXPECT_TRUE(s.DuckMusic()) << "ducking is on by default";
        EXPECT_FALSE(s.Muted());
        EXPECT_EQ(s.PlayLimitMinutes(), 0) << "no play-time limit by default";
        s.SetVolume(Group::Music, 0.3f);
        s.SetVolume(Group::SFX, 0.6f);
        // The next runtime reads 1.0 for this.
        s.SetVolume(Group::Voice, 2.0f);  // clamped
        s.SetMuted(true);
        s.SetDuckMusic(false);
        s.SetPlayLimitMinutes(20);
    }
    {
        Runtime rt(opts);
        auto& s = ParentsSettings::Get();
        EXPECT_FLOAT_EQ(s.Volume(Group::Music), 0.3f);
        EXPECT_FLOAT_EQ(s.Volume(Group::SFX), 0.6f);
        EXPECT_FLOAT_EQ(s.Volume(Group::Voice), 1.0f);
        EXPECT_TRUE(s.Muted());
        EXPECT_FALSE(s.DuckMusic());
        EXPECT_EQ(s.PlayLimitMinutes(), 20);
        // A value that is not offered turns the limit off. It neither keeps the earlier 20 nor
        // moves to the nearest choice.
        s.SetPlayLimitMinutes(15);  // not one of the choices
        EXPECT_EQ(s.PlayLimitMinutes(), 0);
        s.SetFullScreen(true);
    }
    {
        Runtime rt(opts);
        EXPECT_TRUE(ParentsSettings::Get().FullScreen()) << "the saved window mode is back";
    }
    {
        Runtime rt(opts);
        // The saved value is still true from the block before, so false here comes from the fixed
        // window mode alone.
        rt.setFullScreenFixed(true);  // --windowed on the command line
        EXPECT_FALSE(ParentsSettings::Get().FullScreen()) << "the command line wins for this run";
    }
    std::filesystem::remove_all(dir);
}

TEST_F(Menu, VolumesAndMuteApplyToTheirOwnMixerGroups) {
    auto& s = ParentsSettings::Get();
    s.SetVolume(Group::Music, 0.5f);
    s.SetVolume(Group::SFX, 0.2f);
    s.SetVolume(Group::Voice, 0.8f);
    t.frames(1);
    struct Case {
        const char* sound;
        float gain;
    };
    // Each source must play at its listed volume times its own group's setting. Three different
    // settings show when a sound sits in the wrong group, and two music sounds show that the
    // setting covers more than the one for the menu.
    for (Case c : {Case{"MainMenu", 0.5f}, Case{"GAME1", 0.5f}, Case{"Button", 0.2f}, Case{"ThankyouBoy", 0.8f}}) {
        ASSERT_TRUE(source(c.sound)) << c.sound;
        EXPECT_FLOAT_EQ(source(c.sound)->volume, listVolume(c.sound) * c.gain) << c.sound;
    }
    s.SetMuted(true);
    t.frames(1);
    for (const char* n : {"MainMenu", "Button", "ThankyouBoy"}) EXPECT_EQ(source(n)->volume, 0.0f) << n;
    // Button returns to 0.2 of its listed volume, so muting must leave the stored group volumes
    // alone.
    s.SetMuted(false);
    t.frames(1);
    EXPECT_FLOAT_EQ(source("Button")->volume, listVolume("Button") * 0.2f);
}

TEST_F(Menu, MusicIsDuckedWhileAVoicePlaysAndRestoredAfter) {
    AudioSource* music = source("MainMenu");
    // The music setting is at its default of 1 here, so the listed volume is what the source
    // should play at.
    const float full = listVolume("MainMenu");
    t.seconds(0.5);
    EXPECT_FLOAT_EQ(music->volume, full);

    AudioManager::Instance()->Play("ThankyouBoy");
    // Half a second is enough for the music to settle at the ducked level.
    t.seconds(0.5);
    EXPECT_FLOAT_EQ(music->volume, full * ParentsSettings::kDuckLevel);
    AudioManager::Instance()->Stop("ThankyouBoy");
    // 0.1 s after the voice stops the volume must lie strictly between ducked and full, which a
    // jump straight back would fail.
    t.seconds(0.1);
    EXPECT_GT(music->volume, full * ParentsSettings::kDuckLevel) << "it comes back gently";
    EXPECT_LT(music->volume, full);
    t.seconds(0.5);
    EXPECT_FLOAT_EQ(music->volume, full);

    ParentsSettings::Get().SetDuckMusic(false);
    AudioManager::Instance()->Play("ThankyouBoy");
    t.seconds(0.5);
    EXPECT_FLOAT_EQ(music->volume, full) << "ducking switched off";
}

// The real flow: the limit runs out, the finish menu's next leads to the good-night screen, and
// from there only the parents' button (long press, then the gate) goes on.
TEST_F(Menu, ThePlayTimeLimitEndsInTheGoodNightScreen) {
    ScriptedInput input{t.runtime};
    auto run = [&] {
        while (!input.idle()) t.frames(1);
        t.frames(2);
    };
    ParentsSettings::Get().SetPlayLimitMinutes(10);
    // An empty scene lets the minutes pass without any game object reacting to them.
    t.runtime.scenes().registerScene("Blank", [](Scene&) {});
    t.runtime.scenes().loadSceneNow("Blank");
    // 540 s, still under the 600 s of the limit, so Replay may start another game.
    t.seconds(9 * 60);
    GameManager::Replay();
    t.seconds(0.5);
    EXPECT_EQ(t.runtime.scenes().activeSceneName(), "GamePlay") << "time is not up yet";
    t.runtime.scenes().loadSceneNow("Blank");
    // 540 + 0.5 + 60.5 makes 601 s, just past the limit.
    t.seconds(60.5);
    GameManager::NextLevel();
    t.seconds(0.5);
    ASSERT_EQ(t.runtime.scenes().activeSceneName(), "GoodNight");

    // Nothing for a child to press: only the corner button takes a hit.
    t.seconds(3);
    EXPECT_EQ(t.runtime.scenes().activeSceneName(), "GoodNight");
    GameObject* button = findObject("Canvas/Parents", true);
    ASSERT_TRUE(button);
    // Checked before the long press, so that the gate seen later can be put down to the length of
    // the press.
    input.tap(Target::of(button));
    run();
    EXPECT_FALSE(ParentalGate::IsOpen()) << "a tap does not open the gate";

    // 2.2 s is 132 frames.
    input.press(Target::of(button)).wait(int(2.2 * 60)).release(Target::of(button));
    run();
    ASSERT_TRUE(ParentalGate::IsOpen());
    for (int r = 0; r < ParentalGate::kRounds; ++r) {
        // The targets are read again for each round, after run() has finished the one before.
        ParentalGate* g = ParentalGate::Current();
        ASSERT_TRUE(g);
        input.press(Target::of(g->TargetTile(0)), 0).press(Target::of(g->TargetTile(1)), 1).wait(130);
        input.release(Vec2{}, 0).release(Vec2{}, 1);
        run();
    }
    ASSERT_TRUE(ParentsPanel::IsOpen());
    // Lifts the limit. With it gone, closing the panel leads to the menu instead of back to the
    // good-night screen.
    input.tap(Target::of(findObject("Parents Panel/Panel/Limit0", true)));
    run();
    EXPECT_EQ(ParentsSettings::Get().PlayLimitMinutes(), 0);
    input.tap(Target::of(findObject("Parents Panel/Panel/Close", true)));
    run();
    EXPECT_FALSE(ParentsPanel::IsOpen());
    t.frames(3);
    EXPECT_EQ(t.runtime.scenes().activeSceneName(), "Menu");
}

TEST_F(Menu, PanelStepsVolumesInWholeTenthsAndSwitchesFullScreen) {
    ParentsPanel* p = ParentsPanel::Open();
    ASSERT_TRUE(p);
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the game waits while the panel is up";
    // Three steps of a tenth down from 1.0 give 0.7.
    for (int i = 0; i < 3; ++i) p->StepVolume(Group::Music, -1);
    EXPECT_FLOAT_EQ(ParentsSettings::Get().Volume(Group::Music), 0.7f);
    // Twelve more steps would reach -0.5, so the volume must stop at the bottom. The exact
    // comparison with 0 also catches a small remainder left by repeated subtraction.
    for (int i = 0; i < 12; ++i) p->StepVolume(Group::Music, -1);
    EXPECT_EQ(ParentsSettings::Get().Volume(Group::Music), 0.0f);
    p->ToggleFullScreen();
    // Both are checked, the window itself and the stored setting, since one could change without
    // the other.
    EXPECT_TRUE(Screen::fullScreen()) << "the window backend applies it";
    EXPECT_TRUE(ParentsSettings::Get().FullScreen());
    p->Close();
    t.frames(1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
