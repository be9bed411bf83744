#include <gtest/gtest.h>

#include "support/RunZubby.h"

namespace {

// The bot plays the first two games of the chain through pointer input only, for a few seeds.
TEST(AutoplayTest, FirstTwoGamesFinishAndTheChainGoesOnToGame3) {
    for (const char* seed : {"1", "7", "42"}) {
        auto run = testing_support::runZubby({"--headless", "--autoplay", "--autoplay-games", "2", "--seed", seed});
        SCOPED_TRACE(std::string("seed ") + seed + "\n" + run.output);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.contains("autoplay: GAME1 started"));
        EXPECT_TRUE(run.contains("autoplay: GAME1 finished"));
        EXPECT_TRUE(run.contains("autoplay: GAME2 started"));
        EXPECT_TRUE(run.contains("autoplay: GAME2 finished"));
        EXPECT_TRUE(run.contains("autoplay: next level GAME3"));
        // Each finish menu puts up the simulated interstitial; the bot closes it once it may.
        EXPECT_GE(run.count("autoplay: closing an advert"), 1);
        EXPECT_TRUE(run.contains("[Ads.Admob.Interstitial] Interstitial ad closed."));
        EXPECT_TRUE(run.contains("[Ads.Admob.Banner] Show Start."));
        EXPECT_TRUE(run.contains("play_level_1"));
        EXPECT_TRUE(run.contains("play_level_2"));
        EXPECT_FALSE(run.contains("not found!"));
        EXPECT_FALSE(run.contains("[error]"));
    }
}

TEST(AutoplayTest, SameSeedPlaysTheSameGame) {
    auto a = testing_support::runZubby({"--headless", "--autoplay", "--autoplay-games", "1", "--seed", "5"});
    auto b = testing_support::runZubby({"--headless", "--autoplay", "--autoplay-games", "1", "--seed", "5"});
    auto finishLine = [](const std::string& out) {
        auto p = out.find("autoplay: GAME1 finished");
        return p == std::string::npos ? std::string() : out.substr(p, out.find('\n', p) - p);
    };
    EXPECT_FALSE(finishLine(a.output).empty()) << a.output;
    EXPECT_EQ(finishLine(a.output), finishLine(b.output));
}

TEST(AutoplayTest, AGameThatCannotFinishFailsTheRun) {
    // Too few frames for two games: the run must say so and fail.
    auto run = testing_support::runZubby({"--headless", "--autoplay", "--autoplay-games", "2", "--frames", "900"});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.contains("autoplay: FAILED")) << run.output;
}

}  // namespace
