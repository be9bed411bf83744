// The menu and gameplay scenes as authored, driven through pointer input on the headless runtime.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/services/ads/AdNetwork.h"
#include "engine/tween/Tweens.h"
#include "src/frame/audio/AudioManager.h"
#include "src/frame/effects/SpawnManager.h"
#include "src/frame/flow/GameManager.h"
#include "src/frame/flow/LevelManager.h"
#include "src/frame/flow/LoadMenu.h"
#include "src/frame/flow/ScoreManager.h"
#include "support/TestRuntime.h"

using namespace engine;
using namespace Game::Scripts::Manager;
using All::AudioManager;
using All::GameManager;
using GAMEPLAY::LevelManager;

namespace {

// Member order matters: the input driver is built on the runtime, so t comes first and, as members
// go in reverse, is destroyed last. The log capture lies between them and is read by TearDown
// after each case.
struct Flow : ::testing::Test {
    testing_support::TestRuntime t{"flow"};
    LogCapture log;
    ScriptedInput input{t.runtime};

    void SetUp() override {
        // Must come before a case opens a scene, because the cases load "Menu", "GamePlay" and
        // "Startup" by name and register none of them here.
        Registrations::runAll(t.runtime);
        // These cases press through the flow; the adverts it asks for have their own tests.
        engine::ads::AdNetwork::get().applyMode("stall");
    }
    void TearDown() override {
        EXPECT_FALSE(log.contains(LogLevel::Warning, "Sound: ")) << "a clip was asked for that the list lacks";
    }
    std::string scene() { return t.runtime.scenes().activeSceneName(); }
    // The true flag takes in inactive objects. The cases depend on it, for they look up Play and
    // the panels while activeSelf() is still false.
    GameObject* find(const std::string& path) { return findObject(path, true); }
    // Sends a press and release to the object, then runs three frames so the flow can react;
    // timings after a tap therefore start three frames late. A failed ASSERT leaves only this
    // helper, not the case that called it.
    void tap(const std::string& path) {
        GameObject* g = find(path);
        ASSERT_TRUE(g) << path;
        input.tap(ScriptedInput::Target::of(g));
        t.frames(3);
    }
    Image* image(const std::string& path) { return find(path) ? find(path)->getComponent<Image>() : nullptr; }
    // Loads without delay and runs one frame, so the times in the cases count from the menu's
    // opening.
    void openMenu() {
        t.runtime.scenes().loadSceneNow("Menu");
        t.frames(1);
    }
    // From the menu, past the title, into the first game.
    void intoGamePlay() {
        openMenu();
        // Play starts to listen at 5.7 s, so 5.8 s is just past it. The 0.4 s after the tap
        // outlasts the pause between the press and the load.
        t.seconds(5.8);
        tap("Canvas/Play");
        t.seconds(0.4);
        ASSERT_EQ(scene(), "GamePlay");
        t.seconds(2.1);  // the cover fades before the panel may open
    }
};

}  // namespace

TEST_F(Flow, TitleSequenceFadesTheLogoInCrossFadesTheHomesAndRevealsPlay) {
    openMenu();
    EXPECT_EQ(GameManager::NextGame(), "GAME1");
    auto* audio = AudioManager::Instance();
    ASSERT_TRUE(audio);
    t.seconds(1);
    // First of four samples along the title: 1 s, 2.1 s, 4.5 s and 5.5 s after opening. The later
    // comments give the running total, not the step.
    float logoAt1 = image("Canvas/Logo")->alpha();
    EXPECT_GT(logoAt1, -0.2f);  // InBack dips below zero before rising
    EXPECT_LT(logoAt1, 0.5f);
    EXPECT_FLOAT_EQ(image("Canvas/Home2")->alpha(), 0);
    t.seconds(1.1);
    EXPECT_NEAR(image("Canvas/Logo")->alpha(), 1, 1e-3);
    t.seconds(2.4);  // 4.5 s
    // Halfway through the cross-fade both pictures are partly visible. The wide tolerance takes
    // any alpha from 0.2 to 0.8, so the exact easing curve is left open.
    EXPECT_NEAR(image("Canvas/Home1")->alpha(), 0.5f, 0.3f);
    EXPECT_NEAR(image("Canvas/Home2")->alpha(), 0.5f, 0.3f);
    EXPECT_FALSE(find("Canvas/Play")->activeSelf());
    t.seconds(1.0);  // 5.5 s
    EXPECT_FLOAT_EQ(image("Canvas/Home1")->alpha(), 0);
    EXPECT_FLOAT_EQ(image("Canvas/Home2")->alpha(), 1);
    EXPECT_TRUE(find("Canvas/Play")->activeSelf());
    // The logo must end on the authored marker LogoPos, so moving the marker in the scene needs no
    // change here.
    Vec3 logo = find("Canvas/Logo")->transform().position();
    Vec3 mark = find("Canvas/LogoPos")->transform().position();
    EXPECT_NEAR(logo.x, mark.x, 1e-3);
    EXPECT_NEAR(logo.y, mark.y, 1e-3);
    EXPECT_NEAR(find("Canvas/Logo")->transform().localScale().x, 0.8f, 1e-3);
    // Starts false, so a sound list without a "MainMenu" entry fails just as a silent one does.
    bool musicOn = false;
    for (auto& s : audio->sounds)
        if (s.name == "MainMenu") musicOn = s.source->isPlaying();
    EXPECT_TRUE(musicOn);
    // The pulse swings between 0.8 and the authored maximum.
    float lo = 10, hi = 0;
    // Samples each frame, since the extremes fall between fixed times. With lo at 10 and hi at 0
    // the first sample replaces both, and a scale that stood still would miss one of the two
    // bounds.
    for (int i = 0; i < 150; ++i) {
        t.frames(1);
        float s = find("Canvas/Play")->transform().localScale().x;
        lo = std::min(lo, s);
        hi = std::max(hi, s);
    }
    EXPECT_NEAR(lo, 0.8f, 0.02f);
    EXPECT_NEAR(hi, 1.1f, 0.02f);
}

TEST_F(Flow, TheMenuRestsAfterThirtySecondsIdleDrawsNothingAndATapWakesItInItsFrame) {
    int draws = 0;
    t.runtime.addHook(FramePhase::Draw, [&] { ++draws; });
    openMenu();
    Calm& calm = t.runtime.calm();
    // The two samples lie on either side of the thirty-second limit: 29.5 s is too early, 30.1 s
    // is past it.
    t.seconds(29.5);
    EXPECT_FALSE(calm.windingDown());
    t.seconds(0.6);
    EXPECT_TRUE(calm.windingDown());
    // Winding down is not yet resting: the running loops may finish their cycle first. The limit
    // of 300 frames keeps a loop that never settles from hanging the test.
    for (int i = 0; i < 300 && !calm.resting(); ++i) t.frames(1);
    ASSERT_TRUE(calm.resting()) << "the friends' loops settle within a cycle: " << (calm.reason() ? calm.reason() : "");
    const int drawn = draws;
    t.seconds(30);
    EXPECT_EQ(draws, drawn) << "nothing drawn while the menu rests";
    EXPECT_EQ(scene(), "Menu");

    // A press without its release, so that the wake-up is measured on the press alone and no later
    // event can account for it.
    input.press(ScriptedInput::Target::of(find("Canvas/Logo")));
    t.frames(1);
    EXPECT_FALSE(calm.resting());
    EXPECT_EQ(draws, drawn + 1) << "the press's own frame is drawn";
    t.frames(2);
    EXPECT_FALSE(calm.windingDown());
    // One frame for the press and two after it: drawing has resumed for every frame, not just for
    // the one that woke it.
    EXPECT_EQ(draws, drawn + 3);
}

TEST_F(Flow, TheMenuIsCalmOnceItsTitleHasRunAndATapEndsTheCalm) {
    // Calm: only the friends' idle loops and Play's pulse move, so a window may pace it lower.
    openMenu();
    Calm& calm = t.runtime.calm();
    t.seconds(1);
    ASSERT_FALSE(calm.calm());
    // The reason names what holds the calm back, and it changes as the menu proceeds: first the
    // scene load, by 3 s the tweens, and after a tap the input.
    EXPECT_STREQ(calm.reason(), "scene load");
    t.seconds(2);
    EXPECT_STREQ(calm.reason() ? calm.reason() : "calm", "tweens") << "the title sequence";
    double calmAt = 0;
    // Steps frame by frame and stops at the first calm one, so calmAt is exact to a frame. The
    // clock can stand for time since opening because this case runs no frames before openMenu.
    for (int i = 0; i < 600 && !calm.calm(); ++i) t.frames(1);
    calmAt = Time::unscaledTime();
    ASSERT_TRUE(calm.calm()) << calm.reason();
    // The title ends at 5.7 s; Play's first shrink (0.75 s from 5.2 s) hands over to its endless pulse.
    EXPECT_GT(calmAt, 5.7);
    // The shrink ends at 5.2 + 0.75 = 5.95 s, later than the title, so the upper bound leaves a
    // quarter of a second beyond it.
    EXPECT_LT(calmAt, 6.2);
    t.seconds(10);
    EXPECT_TRUE(calm.calm()) << "nothing on the menu holds it later: " << calm.reason();

    tap("Canvas/Logo");  // a picture: the tap changes nothing but the pace
    EXPECT_EQ(scene(), "Menu");
    EXPECT_STREQ(calm.reason(), "input");
    // Samples 0.1 s before and 0.1 s after the idle limit. The three frames inside tap are already
    // part of the wait, and the margin must stay wider than they are.
    t.seconds(Calm::kIdleSeconds - 0.1);
    EXPECT_FALSE(calm.calm());
    t.seconds(0.2);
    EXPECT_TRUE(calm.calm()) << calm.reason();
}

TEST_F(Flow, PlayIsDeafUntilFiveSevenThenLoadsTheFirstGameOnceAfterAPause) {
    openMenu();
    t.seconds(5.5);  // visible, not yet pressable
    tap("Canvas/Play");
    t.seconds(1);
    // A whole second is far longer than the pause before a load, so the early tap was dropped and
    // not kept for later.
    EXPECT_EQ(scene(), "Menu");
    t.seconds(0.2);
    int loads = 0;
    // Subscribed after the menu has loaded, so the count holds only what the two presses cause.
    t.runtime.scenes().subscribeSceneLoaded([&](const std::string&) { ++loads; });
    tap("Canvas/Play");
    tap("Canvas/Play");  // a second press starts nothing more
    EXPECT_EQ(scene(), "Menu");
    t.seconds(0.3);
    EXPECT_EQ(scene(), "GamePlay");
    EXPECT_EQ(GameManager::Instance()->GameLevel(), "GAME1");
    t.seconds(1);
    EXPECT_EQ(loads, 1);
    // Holds with or without the game's template: either it is registered or the log says that it
    // is lacking.
    EXPECT_TRUE(log.contains("no game template for GAME1") || t.runtime.templates().has("Game1"));
}

TEST_F(Flow, GameSelectFreezesTimeAndTheRunningGameResumesIt) {
    intoGamePlay();
    tap("Canvas/BtnGame/Menu");
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(find("Canvas/SelectGame")->activeSelf());
    // GAME1 is the game already running, so choosing it only closes the panel. The tap also shows
    // that input gets through while the time scale is 0.
    tap("Canvas/SelectGame/GAME1");
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(find("Canvas/SelectGame")->activeSelf());
    t.seconds(1);
    EXPECT_EQ(scene(), "GamePlay");

    tap("Canvas/BtnGame/Menu");
    tap("Canvas/SelectGame/Close");
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(find("Canvas/SelectGame")->activeSelf());
}

TEST_F(Flow, ChoosingAnotherGameLoadsItAtOnceAtNormalSpeed) {
    intoGamePlay();
    int loads = 0;
    t.runtime.scenes().subscribeSceneLoaded([&](const std::string& n) { loads += n == "GamePlay"; });
    tap("Canvas/BtnGame/Menu");
    ASSERT_EQ(Time::timeScale(), 0);
    tap("Canvas/SelectGame/GAME7");
    // Checked straight after the tap's three frames: unlike Play, Next and Replay, a choice from
    // the panel has no pause before its load.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(GameManager::Instance()->GameLevel(), "GAME7");
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(find("Canvas/SelectGame")->activeSelf());
    // The new scene's panel waits for its cover.
    tap("Canvas/BtnGame/Menu");
    // The scale still being 1 shows that the early tap did not open the panel. After 2.1 s the
    // same tap freezes time.
    EXPECT_EQ(Time::timeScale(), 1);
    t.seconds(2.1);
    tap("Canvas/BtnGame/Menu");
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(Flow, HomeFromTheFrozenPanelOpensARunningMenuWithTheChainReset) {
    intoGamePlay();
    // Moves the chain off its start, so that finding GAME1 after the return home proves a reset
    // and not an untouched value.
    GameManager::SetNextGame("GAME5");
    tap("Canvas/BtnGame/Menu");
    ASSERT_EQ(Time::timeScale(), 0);
    tap("Canvas/SelectGame/HOME2");
    EXPECT_EQ(scene(), "Menu");
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(GameManager::Instance()->GameLevel(), "HOME2");
    EXPECT_EQ(GameManager::NextGame(), "GAME1");
    // Needs the time scale back at 1: Play appears only if the title sequence runs again after the
    // freeze.
    t.seconds(5.8);
    EXPECT_TRUE(find("Canvas/Play")->activeSelf());
    tap("Canvas/Play");
    t.seconds(0.4);
    EXPECT_EQ(scene(), "GamePlay");
    EXPECT_EQ(GameManager::Instance()->GameLevel(), "GAME1");
}

TEST_F(Flow, FinishShowsTheMenuAndNextOrReplayReloadAfterAPauseWithAFreshScore) {
    intoGamePlay();
    auto* score = GAMEPLAY::ScoreManager::Instance();
    // Makes the score differ from zero, or the check for a fresh score after the reload would
    // prove nothing.
    score->AddScore();
    LevelManager::Instance()->FinishGame();
    EXPECT_FALSE(find("Canvas/BtnGame")->activeSelf());
    EXPECT_TRUE(find("Canvas/MenuFinish")->activeSelf());
    tap("Canvas/MenuFinish/Replay");
    // With the tap's three frames this is just before the reload, and the next 0.1 s carries it
    // past. The panel must stay up during the pause.
    t.seconds(0.25);
    EXPECT_TRUE(find("Canvas/MenuFinish")->activeSelf());
    t.seconds(0.1);
    EXPECT_FALSE(find("Canvas/MenuFinish")->activeSelf());
    // Asks for the instance again instead of using score, as the reload may have replaced the
    // object behind that pointer.
    EXPECT_EQ(GAMEPLAY::ScoreManager::Instance()->Score(), 0);
    EXPECT_EQ(GameManager::Instance()->GameLevel(), "GAME1");

    // The last game of the chain sets GAME1 as its successor: next goes round.
    GameManager::Instance()->SetGameLevel("GAME10");
    GameManager::SetNextGame("GAME1");
    t.seconds(2.1);
    LevelManager::Instance()->FinishGame();
    tap("Canvas/MenuFinish/Next");
    t.seconds(0.35);
    EXPECT_EQ(scene(), "GamePlay");
    EXPECT_EQ(GameManager::Instance()->GameLevel(), "GAME1");
    EXPECT_FALSE(find("Canvas/MenuFinish")->activeSelf());

    // A next level of HOME1 goes straight to the menu.
    GameManager::SetNextGame("HOME1");
    GameManager::NextLevel();
    // A single frame is enough, because this way out has no pause before the load.
    t.frames(1);
    EXPECT_EQ(scene(), "Menu");
}

TEST_F(Flow, KeysWithoutAGameOpenAnEmptySceneAndSelectIgnoresNonGameNames) {
    intoGamePlay();
    // A game key whose template this runtime lacks, then keys without a slot.
    t.runtime.templates().forget("Game4");
    const std::vector<std::string> keys = {"GAME4", "HOME2", "bogus"};
    for (const std::string& key : keys) {
        GameManager::Instance()->SetGameLevel(Game::Scripts::Manager::All::LevelKey(key));
        t.runtime.scenes().loadScene("GamePlay");
        t.seconds(2.2);
        // A started game hangs below LevelManager, so no children means that the key opened the
        // scene without one.
        EXPECT_EQ(find("Canvas/LevelManager")->childCount(), 0) << key;
    }
    GameManager::Instance()->SetGameLevel("GAME1");
    LevelManager::Instance()->SetLevelGame("HOME1");
    LevelManager::Instance()->SetLevelGame("GAME99");
    t.frames(2);
    EXPECT_EQ(GameManager::Instance()->GameLevel(), "GAME1");
    // A refused name must leave the buttons usable. If the flag were cleared before the name is
    // checked, the panel would stop answering.
    EXPECT_TRUE(LevelManager::Instance()->_canClickBtn);
}

TEST_F(Flow, ReopeningTheMenuKeepsOneGameManagerAndOneAudioManager) {
    openMenu();
    GameManager* gm = GameManager::Instance();
    AudioManager* am = AudioManager::Instance();
    // Two round trips, as each return to the menu could bring a second copy of the managers. The
    // frames after each load let a surplus one be destroyed before the count.
    for (int i = 0; i < 2; ++i) {
        t.runtime.scenes().loadScene("GamePlay");
        t.frames(2);
        t.runtime.scenes().loadScene("Menu");
        t.frames(2);
    }
    EXPECT_EQ(GameManager::Instance(), gm);
    EXPECT_EQ(AudioManager::Instance(), am);
    EXPECT_EQ(findObjectsOfType<GameManager>(true).size(), 1u);
    EXPECT_EQ(findObjectsOfType<AudioManager>(true).size(), 1u);
}

TEST_F(Flow, EveryReleaseSparklesThroughTheSpawnerWhenThereIsOne) {
    openMenu();
    input.tap(Vec2{300, 300});
    t.frames(3);
    GameManager* gm = GameManager::Instance();
    ASSERT_EQ(gm->_mouseFx._activeObj.size(), 1u);
    // The sparkle sits under the object tagged Canvas, which belongs to the scene and takes the
    // sparkle with it when the scene goes.
    EXPECT_EQ(gm->_mouseFx._activeObj[0]->gameObject()->parent(), findWithTag("Canvas"));
    t.seconds(5.8);
    tap("Canvas/Play");
    // Forgotten on the way to the game; the Play release itself still sparkles, after the clear.
    EXPECT_EQ(gm->_mouseFx._activeObj.size(), 1u);
    t.seconds(0.4);
    ASSERT_EQ(scene(), "GamePlay");
    input.tap(Vec2{300, 300});
    t.frames(3);
    // Still one entry, and a dead one: the tap in the game was not added here but went to the
    // scene's SpawnManager, whose own list holds it.
    EXPECT_EQ(gm->_mouseFx._activeObj.size(), 1u);
    EXPECT_FALSE(gm->_mouseFx._activeObj[0]);  // died with the menu
    EXPECT_EQ(GAMEPLAY::SpawnManager::Instance()->_mouseFx._activeObj.size(), 1u);
}

TEST_F(Flow, StartupGoesOnToTheMenu) {
    t.runtime.scenes().loadSceneNow("Startup");
    // Start-up waits for work on another thread, so each frame also sleeps for 2 ms of real time.
    // The loop ends at the menu or after 300 frames.
    for (int i = 0; i < 300 && scene() != "Menu"; ++i) {
        t.frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(scene(), "Menu");
    EXPECT_TRUE(findObject("DDOL", true));
}
