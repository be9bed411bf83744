#include <gtest/gtest.h>

#include <cstdio>

#include "support/RunZubby.h"
#include "support/TestRuntime.h"

namespace {

TEST(StartupTest, HeadlessRunsTheRequestedFramesAndExitsCleanly) {
    auto run = testing_support::runZubby({"--headless", "--frames", "120", "--seed", "1"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.contains("stopped after 120 frames")) << run.output;
}

TEST(StartupTest, BadCommandLineExitsWithUsage) {
    auto run = testing_support::runZubby({"--frames", "many"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.contains("usage: zubby"));
}

}  // namespace

namespace {

// A level whose game is not built yet says so and offers Play, which starts the first game.
TEST(ComingSoonTest, EmptyLevelOffersPlayThatStartsTheFirstGame) {
    std::string script = testing_support::makeTempDir("coming-soon") + "/script.txt";
    {
        std::FILE* f = std::fopen(script.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("5.9 tap @Play\n9.0 tap @Canvas/ComingSoon/GAME1\n", f);
        std::fclose(f);
    }
    // GAME4 has no slot in the select panel; the menu's Play opens it first.
    auto run = testing_support::runZubby(
        {"--headless", "--seed", "3", "--frames", "900", "--level", "GAME4", "--input-script", script});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    auto at = [&](const std::string& s, size_t from = 0) { return run.output.find(s, from); };
    size_t empty = at("GamePlay: level GAME4");
    ASSERT_NE(empty, std::string::npos) << run.output;
    EXPECT_NE(at("GamePlay: level GAME1", empty), std::string::npos) << run.output;
    EXPECT_EQ(run.count("no active object"), 0) << run.output;
}

}  // namespace
