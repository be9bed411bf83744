/*
 * Boots a small scene holding FirstSceneInit and checks how it goes on after each outcome of the
 * dependency check: available, failed, hanging or faulting. The outcome is set through a
 * process-wide override before the scene loads, and the answer comes back from a worker thread, so
 * the helpers mix frames with short real sleeps. Two cases stand apart: one reads the answer from
 * a settings file, the other follows the persistent DDOL host and its events across a scene
 * change.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/services/AnalyticsDependencyCheck.h"
#include "src/frame/startup/DDOL.h"
#include "src/frame/startup/FirstSceneInit.h"
#include "support/TestRuntime.h"

using namespace engine;
using JRB::Common::DDOL;
using JRB::Common::FirstSceneInit;
using Behaviour = AnalyticsDependencyCheck::Behaviour;

namespace {

struct Startup : ::testing::Test {
    testing_support::TestRuntime t{"startup"};
    LogCapture log;
    int setupCalls = 0;

    void boot(const std::string& next, std::optional<Behaviour> b) {
        // Set before the scene loads, so the check cannot start with another answer. An empty
        // optional removes the override.
        AnalyticsDependencyCheck::overrideBehaviour(b);
        auto& scenes = t.runtime.scenes();
        scenes.registerScene("Next", [](Scene&) { GameObject::create("NextMarker"); });
        // Takes next by value, because the builder stays registered after boot has returned and
        // its argument is gone.
        scenes.registerScene("Boot", [this, next](Scene&) {
            auto* init = GameObject::create("Init")->addComponent<FirstSceneInit>();
            init->nextScene = next;
            init->onSetup.addListener([this] { ++setupCalls; });
        });
        scenes.loadSceneNow("Boot");
    }
    // The answer comes from a worker thread: give it real time while frames run.
    void framesUntilDone(int maxFrames = 200) {
        for (int i = 0; i < maxFrames; ++i) {
            auto* init = findObjectOfType<FirstSceneInit>();
            // Two ways to finish: the component has gone with its scene, or it is done but stays
            // because there is no next scene. Without the second, an empty nextScene would use up
            // all the frames.
            if (!init || init->isDone()) break;
            t.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Lets a load requested in the last step take effect before the caller looks at the scene.
        t.frames(2);
    }
    std::string scene() { return t.runtime.scenes().activeSceneName(); }
    // The time-out counts from the worker's start, which the main thread hears in a later frame.
    void workerStarted() {
        t.frames(1);
        auto* init = findObjectOfType<FirstSceneInit>();
        ASSERT_TRUE(init);
        // Waits until the main thread knows that the worker has started, in ten frames at most.
        // Otherwise the time-out cases would count from too early a moment and their narrow
        // margins would not hold.
        for (int i = 0; i < 10 && !init->checkStarted(); ++i) t.frames(1);
        ASSERT_TRUE(init->checkStarted());
        t.frames(1);
    }
    // The override is static and outlives the runtime, so it would carry over into the next case
    // if it were not cleared.
    void TearDown() override { AnalyticsDependencyCheck::overrideBehaviour(std::nullopt); }
};

Behaviour answer(DependencyStatus s) {
    Behaviour b;
    b.status = s;
    return b;
}

}  // namespace

TEST_F(Startup, AvailableCheckObtainsTheSdkAndLoadsTheNextScene) {
    boot("Next", std::nullopt);
    t.frames(1);
    EXPECT_EQ(Time::targetFrameRate(), 60);
    EXPECT_EQ(setupCalls, 1);
    framesUntilDone();
    EXPECT_EQ(scene(), "Next");
    EXPECT_TRUE(log.contains(LogLevel::Info, "Init Firebase: available"));
    EXPECT_FALSE(log.contains(LogLevel::Error, "Could not resolve"));
    EXPECT_TRUE(t.runtime.service<AnalyticsDependencyCheck>().defaultAppObtained());
    // Counted again after the scene change: set-up ran once in the first frame and the finished
    // check did not raise it a second time.
    EXPECT_EQ(setupCalls, 1);
}

TEST_F(Startup, EveryFailedStatusIsLoggedTwiceAndStartUpGoesOn) {
    // Runs the values 1 to 7 and leaves out 0, the available status. Each gets its own runtime and
    // log, so lines from one status cannot satisfy the checks of the next.
    for (int s = 1; s < 8; ++s) {
        testing_support::TestRuntime rt("startup-status");
        LogCapture lines;
        auto status = DependencyStatus(s);
        AnalyticsDependencyCheck::overrideBehaviour(answer(status));
        rt.runtime.scenes().registerScene("Next", [](Scene&) {});
        rt.runtime.scenes().registerScene(
            "Boot", [](Scene&) { GameObject::create("Init")->addComponent<FirstSceneInit>()->nextScene = "Next"; });
        rt.runtime.scenes().loadSceneNow("Boot");
        for (int i = 0; i < 200 && rt.runtime.scenes().activeSceneName() != "Next"; ++i) {
            rt.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        std::string name = dependencyStatusName(status);
        EXPECT_EQ(rt.runtime.scenes().activeSceneName(), "Next") << name;
        EXPECT_TRUE(lines.contains(LogLevel::Info, "Init Firebase: " + name)) << name;
        EXPECT_TRUE(lines.contains(LogLevel::Error, "Could not resolve all Firebase dependencies: " + name)) << name;
        // Going on to the next scene is not success: the app must stay unobtained after every
        // failure.
        EXPECT_FALSE(rt.runtime.service<AnalyticsDependencyCheck>().defaultAppObtained()) << name;
    }
}

TEST_F(Startup, ACheckThatNeverAnswersTimesOutAfterTenSeconds) {
    Behaviour hang;
    hang.mode = Behaviour::Mode::Hang;
    boot("Next", hang);
    workerStarted();
    // Samples at 9.9 s and 10.1 s after the start, on either side of the ten-second limit. Before
    // it, neither a load nor a log line may appear.
    t.seconds(9.9);
    EXPECT_EQ(scene(), "Boot");
    EXPECT_FALSE(log.contains("Init Firebase"));
    t.seconds(0.2);
    EXPECT_EQ(scene(), "Next");
    EXPECT_TRUE(log.contains(LogLevel::Info, "Init Firebase: timeout"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Could not resolve all Firebase dependencies: timeout"));
}

TEST_F(Startup, ATimeOutCountsRealTimeSoAFrozenGameStillStarts) {
    Behaviour hang;
    hang.mode = Behaviour::Mode::Hang;
    boot("Next", hang);
    workerStarted();
    // Frozen once the worker runs. Scaled time now stands still, so only a limit counted in
    // unscaled time can bring up the next scene.
    Time::setTimeScale(0);
    t.seconds(10.2);
    EXPECT_EQ(scene(), "Next");
}

TEST_F(Startup, AFaultingCheckIsAFailureNamedByItsFault) {
    Behaviour fault;
    fault.mode = Behaviour::Mode::Fault;
    fault.fault = "task crashed";
    boot("Next", fault);
    framesUntilDone();
    EXPECT_EQ(scene(), "Next");
    // The fault's text, after "fault: ", takes the place that a status name has in the other
    // cases, in both log lines.
    EXPECT_TRUE(log.contains(LogLevel::Info, "Init Firebase: fault: task crashed"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Could not resolve all Firebase dependencies: fault: task crashed"));
}

TEST_F(Startup, EmptyNextSceneStaysAfterTheCheck) {
    boot("", std::nullopt);
    framesUntilDone();
    // Extra frames give a mistaken load the time to show itself before the scene is checked.
    t.frames(10);
    EXPECT_EQ(scene(), "Boot");
    EXPECT_TRUE(log.contains("Init Firebase: available"));
}

TEST_F(Startup, SettingsAssetChoosesTheAnswer) {
    std::string dir = testing_support::makeTempDir("startup-res");
    std::filesystem::create_directories(dir + "/settings");
    Files::writeTextAtomic(dir + "/settings/Analytics dependency check.json", R"({"status": "unavailable-updating"})");
    RuntimeOptions o;
    o.resourcesDir = dir;
    testing_support::TestRuntime rt("startup-setting", o);
    EXPECT_EQ(rt.runtime.service<AnalyticsDependencyCheck>().behaviour().status, DependencyStatus::UnavailableUpdating);
    // Rewrites the file under the same runtime: the new answer must appear without a restart, so
    // behaviour() cannot hold on to what it read first.
    Files::writeTextAtomic(dir + "/settings/Analytics dependency check.json", R"({"hang": true})");
    EXPECT_EQ(rt.runtime.service<AnalyticsDependencyCheck>().behaviour().mode, Behaviour::Mode::Hang);
    std::filesystem::remove_all(dir);
}

TEST_F(Startup, DdolIsOnePersistentHostWhoseEmptyCallbacksAreSkipped) {
    auto& scenes = t.runtime.scenes();
    scenes.registerScene("A", [](Scene&) {});
    scenes.registerScene("B", [](Scene&) {});
    scenes.loadSceneNow("A");
    DDOL* first = DDOL::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject()->name(), "DDOL");
    t.frames(1);  // no subscribers: nothing to raise, nothing breaks
    t.runtime.raiseApplicationPause(true);
    t.runtime.raiseApplicationQuit();
    scenes.loadScene("B");
    // loadScene only asks for the change, which happens in a frame. The same pointer afterwards
    // shows that the host survived it.
    t.frames(1);
    EXPECT_EQ(DDOL::Instance(), first);
    int ddols = 0;
    // Counts by name among the roots, as a duplicate host would not show in Instance().
    scenes.forEachRoot([&](GameObject* g) { ddols += g->name() == "DDOL"; });
    EXPECT_EQ(ddols, 1);

    int updates = 0;
    std::vector<bool> pauses;
    int quits = 0;
    first->OnUpdateE.addListener([&] { ++updates; });
    int id = first->OnApplicationPauseE.addListener([&](bool p) { pauses.push_back(p); });
    first->OnApplicationQuitE.addListener([&] { ++quits; });
    t.frames(3);
    t.runtime.raiseApplicationPause(true);
    t.runtime.raiseApplicationPause(false);
    // Removed by the id that addListener returned, so the third pause goes unheard and the list
    // stays at true, false.
    first->OnApplicationPauseE.removeListener(id);
    t.runtime.raiseApplicationPause(true);
    t.runtime.raiseApplicationQuit();
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    // One, although quit was raised twice in this case: the first came before anyone had
    // subscribed and is not replayed.
    EXPECT_EQ(quits, 1);
}
