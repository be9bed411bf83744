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
