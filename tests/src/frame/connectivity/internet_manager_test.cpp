/*
 * Checks InternetManager against a reachability forced through Application, so no real network is
 * involved. The tests hand WaitInternet a host and a callback, change the forced state, step the
 * runtime and count the calls.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "src/frame/connectivity/InternetManager.h"
#include "support/TestRuntime.h"

using namespace engine;
using JRB::Common::InternetManager;

namespace {
// The runtime is declared before the host, so it is up when the host object is created.
struct Connectivity : ::testing::Test {
    testing_support::TestRuntime t{"internet"};
    Component* host = GameObject::create("Host")->addComponent<Component>();
    // The forced value is set by a static call and not held in the fixture, so it is handed back
    // here rather than left for the next test.
    void TearDown() override { Application::forceReachability(-1); }
};
}  // namespace

TEST_F(Connectivity, ReachabilityOfAnyKindCountsAsAvailable) {
    struct Case {
        NetworkReachability r;
        bool available;
    } cases[] = {{NetworkReachability::NotReachable, false},
                 {NetworkReachability::ViaCarrierDataNetwork, true},
                 {NetworkReachability::ViaLocalAreaNetwork, true}};
    for (auto& c : cases) {
        Application::forceReachability(int(c.r));
        EXPECT_EQ(InternetManager::IsInternetAvailable(), c.available) << int(c.r);
    }
}

TEST_F(Connectivity, AWaitWhileOfflineIsATimerThatLeavesTheFramesCalmAndCallsBackOnceOnline) {
    Application::forceReachability(int(NetworkReachability::NotReachable));
    int calls = 0;
    InternetManager::WaitInternet(host, [&] { ++calls; });
    t.seconds(5);
    EXPECT_EQ(calls, 0);
    // Five seconds offline must not keep the frames busy, which is why the wait has to rest on a
    // timer.
    EXPECT_TRUE(t.runtime.calm().calm()) << "busy: " << t.runtime.calm().reason();
    Application::forceReachability(int(NetworkReachability::ViaLocalAreaNetwork));
    EXPECT_EQ(calls, 0);
    // Coming online is noticed at the next check, at most one interval away; the extra 1/60 s is
    // one frame for that check to run in.
    t.seconds(InternetManager::kWaitCheckSeconds + 1.0 / 60);
    EXPECT_EQ(calls, 1);
    Application::forceReachability(int(NetworkReachability::NotReachable));
    t.frames(5);
    Application::forceReachability(int(NetworkReachability::ViaLocalAreaNetwork));
    // Two full intervals after a second return online would show a wait that was still alive, so
    // the count of 1 proves it ended with its first call.
    t.seconds(2 * InternetManager::kWaitCheckSeconds);
    EXPECT_EQ(calls, 1);
}

TEST_F(Connectivity, AlreadyOnlineCallsBackOnTheNextFrameAndADeadHostNever) {
    Application::forceReachability(int(NetworkReachability::ViaCarrierDataNetwork));
    int calls = 0;
    InternetManager::WaitInternet(host, [&] { ++calls; });
    // The callback must not run inside WaitInternet itself, even when the network is already
    // there.
    EXPECT_EQ(calls, 0);
    t.frames(1);
    EXPECT_EQ(calls, 1);

    Application::forceReachability(int(NetworkReachability::NotReachable));
    InternetManager::WaitInternet(host, [&] { ++calls; });
    GameObject::destroy(host->gameObject());
    // Lets the destruction take effect before the network returns, so the pending wait finds its
    // host gone.
    t.frames(1);
    Application::forceReachability(int(NetworkReachability::ViaLocalAreaNetwork));
    t.frames(3);
    EXPECT_EQ(calls, 1);
    InternetManager::WaitInternet(nullptr, nullptr);  // no host: a warning, nothing else
}
