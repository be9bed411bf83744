// Main-thread-only operations called from another thread are caught where they are called.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/SettingsStore.h"
#include "support/TestRuntime.h"

using namespace engine;

namespace {

// Turns checking on and records the name of each caught operation instead of stopping the program,
// so a test can go on and ask what was caught. The previous checking state is put back afterwards.
class MainThreadCheck : public ::testing::Test {
protected:
    void SetUp() override {
        wasChecking_ = threads::checking();
        threads::setChecking(true);
        threads::setViolationHandler([this](const char* operation) {
            // The handler runs on the thread that made the call, here a worker, so the list is
            // shared between threads and needs the lock.
            std::lock_guard lock(mutex_);
            caught_.push_back(operation);
        });
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to be removed before the fixture is
        // destroyed.
        threads::setViolationHandler({});
        threads::setChecking(wasChecking_);
    }
    std::vector<std::string> caught() {
        std::lock_guard lock(mutex_);
        return caught_;
    }
    bool caughtAny(const std::string& operation) {
        for (const std::string& c : caught())
            if (c == operation) return true;
        return false;
    }
    // Joins before returning, so the work is finished and its results are visible to the test, and
    // locals captured by reference outlive the thread.
    static void onWorker(const std::function<void()>& work) { std::thread(work).join(); }

    testing_support::TestRuntime t{"main-thread"};

private:
    bool wasChecking_ = false;
    std::mutex mutex_;
    std::vector<std::string> caught_;
};

TEST_F(MainThreadCheck, TheObjectTreeTheSettingsStoreAndTheMainQueueCatchACallFromAWorker) {
    GameObject* parent = GameObject::create("Parent");
    GameObject* made = nullptr;
    // The recording handler returns, so the call still completes after being caught; the object it
    // made is used by the next two checks.
    onWorker([&] { made = GameObject::create("FromAWorker"); });
    EXPECT_TRUE(caughtAny("GameObject::create"));
    onWorker([&] { made->setParent(parent); });
    EXPECT_TRUE(caughtAny("GameObject::setParent"));
    onWorker([&] { GameObject::destroy(made); });
    EXPECT_TRUE(caughtAny("GameObject::destroy"));

    onWorker([] { SettingsStore::getInt("volume", 1); });
    EXPECT_TRUE(caughtAny("the settings store"));

    onWorker([this] { t.frames(1); });
    EXPECT_TRUE(caughtAny("draining the main queue"));
}

// The counterpart of the worker test: creating, storing, running frames and destroying on the main
// thread must leave the list empty, so a check that fired everywhere would fail here.
TEST_F(MainThreadCheck, TheSameCallsOnTheMainThreadPass) {
    GameObject* g = GameObject::create("Here", GameObject::create("Parent"));
    g->setActive(false);
    SettingsStore::setInt("volume", 2);
    t.frames(2);
    GameObject::destroy(g);
    t.frames(1);
    EXPECT_TRUE(caught().empty());
}

TEST_F(MainThreadCheck, OffItCostsNothingAndCatchesNothing) {
    threads::setChecking(false);
    onWorker([] { SettingsStore::getInt("volume", 1); });
    EXPECT_TRUE(caught().empty());
}

#if GTEST_HAS_DEATH_TEST && !defined(__SANITIZE_THREAD__) && !defined(__SANITIZE_ADDRESS__)
TEST(MainThreadCheckDeathTest, WithoutAHandlerACallFromAWorkerStopsTheProgramNamingTheCall) {
    // The threadsafe style runs the test program anew for the dying statement instead of just
    // forking it, which matters for code that starts threads. No handler is installed here, so the
    // default reaction is what gets tested.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            threads::setChecking(true);
            testing_support::TestRuntime t{"main-thread-death"};
            std::thread([] { GameObject::create("FromAWorker"); }).join();
        },
        "GameObject::create called from another thread");
}
#endif

}  // namespace
