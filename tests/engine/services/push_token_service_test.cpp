/*
 * Checks push token requests against a live runtime: await() steps frames until a request is
 * answered, and the tests compare the answer with the file kept in the data directory. They cover
 * a token kept between runs, a damaged file, an injected failure and a shutdown with a request
 * open. Requests are shared pointers, so one can be read after its runtime is gone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/services/PushTokenService.h"
#include "support/TestRuntime.h"

using namespace engine;

namespace {

std::string await(const std::shared_ptr<const PushTokenRequest>& r) {
    // Answers reach the main thread in a frame's input phase.
    for (int i = 0; i < 300 && !r->isCompleted(); ++i) Runtime::current().advanceFrames(1);
    EXPECT_TRUE(r->isCompleted());
    return r->token();
}

TEST(PushTokenServiceTest, TokenIsMadeOnceAndKeptAcrossRuns) {
    std::string dir = testing_support::makeTempDir("push");
    std::string first;
    {
        // The first runtime ends with this scope, so the second can know the token only from the
        // file.
        RuntimeOptions o;
        o.dataDir = dir;
        Runtime rt(o);
        first = await(rt.service<PushTokenService>().requestToken());
        EXPECT_GE(first.size(), 16u);
        EXPECT_EQ(Files::readText(dir + "/push_token").value_or(""), first);
    }
    RuntimeOptions o;
    o.dataDir = dir;
    Runtime rt(o);
    EXPECT_EQ(await(rt.service<PushTokenService>().requestToken()), first);
}

TEST(PushTokenServiceTest, CorruptKeptTokenIsReplaced) {
    testing_support::TestRuntime t{"push-corrupt"};
    // Five bytes: three letters, a newline and a control byte, the count the log line must give.
    Files::writeTextAtomic(Application::persistentDataPath() + "/push_token", "bad\n\x01");
    LogCapture log;
    auto r = t.runtime.service<PushTokenService>().requestToken();
    std::string token = await(r);
    EXPECT_EQ(log.count("Push token: the kept one is not a token (5 bytes); a new one replaces it"), 1);
    EXPECT_TRUE(r->succeeded());
    EXPECT_NE(token, "bad\n\x01");
    EXPECT_GE(token.size(), 16u);
}

TEST(PushTokenServiceTest, InjectedFailureAnswersWithAnErrorAndNoToken) {
    testing_support::TestRuntime t{"push-fail"};
    auto& s = t.runtime.service<PushTokenService>();
    // One failure is armed and the first request uses it up, so the order of the two calls
    // matters.
    s.failNextRequests(1);
    auto failed = s.requestToken();
    auto ok = s.requestToken();
    EXPECT_EQ(await(failed), "");
    EXPECT_FALSE(failed->succeeded());
    EXPECT_FALSE(failed->error().empty());
    EXPECT_FALSE(await(ok).empty());
}

TEST(PushTokenServiceTest, ShutdownDoesNotWaitForTheLatency) {
    auto start = std::chrono::steady_clock::now();
    std::shared_ptr<const PushTokenRequest> r;
    {
        testing_support::TestRuntime t{"push-shutdown"};
        auto& s = t.runtime.service<PushTokenService>();
        // Six times the 5 s bound below, so a teardown that sat out the latency would fail.
        s.latencySeconds = 30;
        r = s.requestToken();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_TRUE(r->isCompleted());
    EXPECT_FALSE(r->succeeded());
}

}  // namespace
