/*
 * Checks that the message manager fetches one push token, hands it to each waiter, and keeps
 * trying through failed requests, a scene load and the loss of its host object. Each test
 * registers callbacks with CheckAndGetToken and pumps frames until they have run, while the
 * service's request count shows whether the token was asked for again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/TestHttpServer.h"
#include "engine/services/PushTokenService.h"
#include "src/analytics/FirebaseMessageManager.h"
#include "src/frame/startup/DDOL.h"
#include "support/TestRuntime.h"

using JRB::FirebaseLib::FCM::FirebaseMessageManager;
using testing_support::runUntil;

namespace {

class FirebaseMessageManagerTest : public ::testing::Test {
protected:
    // The short delay keeps waits brief.
    void SetUp() override { t.runtime.service<engine::PushTokenService>().latencySeconds = 0.02; }
    testing_support::TestRuntime t{"fcm"};
};

TEST_F(FirebaseMessageManagerTest, WaitersBeforeAndAfterTheTokenAllReceiveIt) {
    FirebaseMessageManager::Preload();
    auto* m = FirebaseMessageManager::Instance();
    std::vector<std::string> got;
    m->CheckAndGetToken([&](const std::string& tok) { got.push_back("a:" + tok); });
    m->CheckAndGetToken([&](const std::string& tok) { got.push_back("b:" + tok); });
    // Both waiters are queued at this point; no frame has run yet, so neither can have been
    // called.
    EXPECT_TRUE(got.empty());
    ASSERT_TRUE(runUntil(t, [&] { return got.size() == 2; }));
    const std::string token = m->UserToken();
    ASSERT_FALSE(token.empty());
    EXPECT_TRUE(m->IsTokenReady());
    EXPECT_EQ(got, (std::vector<std::string>{"a:" + token, "b:" + token}));

    m->CheckAndGetToken([&](const std::string& tok) { got.push_back("c:" + tok); });
    // Checked without running a frame: once the token is known, the callback runs inside
    // CheckAndGetToken itself.
    EXPECT_EQ(got.back(), "c:" + token) << "a waiter after the token gets it on its first check";
    // Preload and all three waiters shared a single request.
    EXPECT_EQ(t.runtime.service<engine::PushTokenService>().requestCount(), 1);
}

TEST_F(FirebaseMessageManagerTest, FailedRequestIsRetriedWithDoublingDelays) {
    auto& service = t.runtime.service<engine::PushTokenService>();
    // Requests 1 and 2 fail and request 3 succeeds, which gives one wait of 5 s and one of 10 s.
    service.failNextRequests(2);
    engine::LogCapture log;
    auto* m = FirebaseMessageManager::Instance();
    std::vector<std::string> got;
    m->CheckAndGetToken([&](const std::string& tok) { got.push_back(tok); });
    ASSERT_TRUE(runUntil(t, [&] { return service.requestCount() == 2; }));
    double firstRetryAt = engine::Time::unscaledTime();
    ASSERT_TRUE(runUntil(t, [&] { return service.requestCount() == 3; }));
    double secondRetryAt = engine::Time::unscaledTime();
    ASSERT_TRUE(runUntil(t, [&] { return !got.empty(); }));
    // Measured from seeing request 2 to seeing request 3, so the gap also holds the service's
    // delay and some frame time; the tolerance covers both.
    EXPECT_NEAR(secondRetryAt - firstRetryAt, 10.0, 0.5) << "the second delay doubles the first (5 s)";
    EXPECT_EQ(log.count("retrying in 5 s"), 1);
    EXPECT_EQ(log.count("retrying in 10 s"), 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_FALSE(got[0].empty());
    EXPECT_FALSE(log.contains(got[0])) << "the token is not written to the log";
}

TEST_F(FirebaseMessageManagerTest, RetryDelaysDoubleUpToTenMinutes) {
    auto* m = FirebaseMessageManager::Instance();
    // The delay is 5 s times 2 to the power of the attempt, capped at 600. Attempt 6 gives 320,
    // attempt 7 would give 640 and is cut to 600, and attempt 40 shows that a huge power still
    // ends at the cap.
    const std::vector<std::pair<int, double>> cases = {{0, 5}, {1, 10}, {2, 20}, {6, 320}, {7, 600}, {40, 600}};
    for (auto [attempt, delay] : cases) EXPECT_DOUBLE_EQ(m->RetryDelay(attempt), delay) << attempt;
}

TEST_F(FirebaseMessageManagerTest, TokenRoutineSurvivesASceneLoad) {
    // The scene is empty, so nothing in it can stand in for a lost routine.
    t.runtime.scenes().registerScene("Menu", [](engine::Scene&) {});
    FirebaseMessageManager::Preload();
    t.runtime.scenes().loadScene("Menu");
    t.frames(1);
    bool got = false;
    FirebaseMessageManager::Instance()->CheckAndGetToken([&](const std::string&) { got = true; });
    EXPECT_TRUE(runUntil(t, [&] { return got; }));
    // One request in all: the load neither stopped the fetch nor started another.
    EXPECT_EQ(t.runtime.service<engine::PushTokenService>().requestCount(), 1);
}

TEST_F(FirebaseMessageManagerTest, LostHostIsMadeAgainAndTheTokenStillArrives) {
    FirebaseMessageManager::Preload();
    // Removes the object that outlives scene loads, right after Preload and before a token has
    // arrived.
    engine::GameObject::destroy(JRB::Common::DDOL::Instance()->gameObject());
    t.frames(1);
    bool got = false;
    // The request count is left unchecked here, since a new host may have to ask again.
    FirebaseMessageManager::Instance()->CheckAndGetToken([&](const std::string&) { got = true; });
    EXPECT_TRUE(runUntil(t, [&] { return got; }));
}

}  // namespace
