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

