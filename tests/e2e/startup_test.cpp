#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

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

// Folders where files are expected: the input script given as a folder is refused with its
// cause; a folder named like the push-token file leaves the game running without a token.
TEST(StartupTest, FoldersWhereFilesAreExpectedAreReportedNotFatal) {
    std::string dir = testing_support::makeTempDir("folders");
    auto script = testing_support::runZubby({"--headless", "--frames", "10", "--input-script", dir});
    EXPECT_EQ(script.exitCode, 2) << script.output;
    EXPECT_TRUE(script.contains("input script: cannot read " + dir + ": it is a folder")) << script.output;

    std::string data = testing_support::makeTempDir("folders-data");
    std::filesystem::create_directories(data + "/push_token");
    auto run = testing_support::runZubby({"--headless", "--frames", "400", "--data-dir", data});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.contains("FCM: token request failed")) << run.output;
    EXPECT_TRUE(run.contains("stopped after 400 frames")) << run.output;
    std::filesystem::remove_all(dir);
    std::filesystem::remove_all(data);
}

}  // namespace

namespace {

// A level whose game is not built yet says so and offers Play, which starts the first game.
TEST(ComingSoonTest, EmptyLevelOffersPlayThatStartsTheFirstGame) {
    std::string script = testing_support::makeTempDir("coming-soon") + "/script.txt";
    {
        std::FILE* f = std::fopen(script.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("5.9 tap @Play\n9.0 tap @Menu\n10.0 tap @Canvas/SelectGame/GAME4\n13.0 tap @Canvas/ComingSoon/GAME1\n", f);
        std::fclose(f);
    }
    auto run = testing_support::runZubby({"--headless", "--seed", "3", "--frames", "900", "--input-script", script});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    auto at = [&](const std::string& s, size_t from = 0) { return run.output.find(s, from); };
    size_t empty = at("GamePlay: level GAME4");
    ASSERT_NE(empty, std::string::npos) << run.output;
    EXPECT_NE(at("GamePlay: level GAME1", empty), std::string::npos) << run.output;
    EXPECT_EQ(run.count("no active object"), 0) << run.output;
}

}  // namespace
