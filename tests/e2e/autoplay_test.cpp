#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/RunZubby.h"
#include "support/TestRuntime.h"

namespace {

// The bot plays the chain's first five games through pointer input only, for a few seeds: they
// finish in chain order and Next after Game7 leads to GAME8.
TEST(AutoplayTest, TheFirstFiveGamesFinishInChainOrderAndTheChainGoesOnToGame8) {
    // The seed may change how a game is played but not the order of the games, so the same checks
    // hold for each one.
    for (const char* seed : {"1", "7", "42"}) {
        std::string data = testing_support::makeTempDir("autoplay-five");
        auto run = testing_support::runZubby(
            {"--headless", "--autoplay", "--autoplay-games", "5", "--seed", seed, "--data-dir", data});
        // Attaches the seed and the whole output to any failure further down in this pass, which
        // is why most checks below carry no message of their own.
        SCOPED_TRACE(std::string("seed ") + seed + "\n" + run.output);
        EXPECT_EQ(run.exitCode, 0);
        // A cursor into the output that moves only forward: "GAME2 started" counts only if it
        // comes after "GAME1 finished". A game that started before its predecessor finished would
        // not be found from here, so the loop checks order as well as presence.
        size_t at = 0;
        for (const char* game : {"GAME1", "GAME2", "GAME3", "GAME5", "GAME7"}) {
            // The word after the name is part of the search, so GAME1 cannot be mistaken for
            // GAME10.
            size_t started = run.output.find(std::string("autoplay: ") + game + " started", at);
            ASSERT_NE(started, std::string::npos) << game << " did not start in its turn";
            at = run.output.find(std::string("autoplay: ") + game + " finished", started);
            // ASSERT rather than EXPECT, because the next search starts from this position and
            // would mean nothing if it were npos. It leaves the whole test, so later seeds are not
            // tried.
            ASSERT_NE(at, std::string::npos) << game << " did not finish";
        }
        EXPECT_TRUE(run.contains("autoplay: next level GAME8"));
        // Each finish menu puts up the simulated interstitial; the bot closes it once it may.
        EXPECT_GE(run.count("autoplay: closing an advert"), 1);
        EXPECT_TRUE(run.contains("[Ads.Admob.Interstitial] Interstitial ad closed."));
        EXPECT_TRUE(run.contains("[Ads.Admob.Banner] Show Start."));
        // The file is read after the run has ended. If it does not exist the string stays empty
        // and each event check below fails.
        std::ifstream file(data + "/analytics_events.jsonl");
        std::string events((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (const char* event : {"play_level_1", "play_level_2", "play_level_3", "play_level_5", "play_level_7"})
            EXPECT_NE(events.find(event), std::string::npos) << event << " is not in the analytics file";
        EXPECT_FALSE(run.contains("not found!"));
        EXPECT_FALSE(run.contains("[error]"));
    }
}

// The whole live chain, Game1 to Game10 and round to Game1 again.
TEST(AutoplayTest, TheWholeChainPlaysThroughAndComesBackToGame1) {
    std::string data = testing_support::makeTempDir("autoplay-chain");
    auto run = testing_support::runZubby(
        {"--headless", "--autoplay", "--autoplay-games", "9", "--seed", "3", "--data-dir", data});
    SCOPED_TRACE(run.output);
    EXPECT_EQ(run.exitCode, 0);
    size_t at = 0;
    // Nine names for the nine games asked for. GAME1 stands at both ends: by the last turn the
    // cursor is at "GAME10 finished", so the lines of the first GAME1 cannot satisfy the search
    // and the game really has to start a second time.
    for (const char* game : {"GAME1", "GAME2", "GAME3", "GAME5", "GAME7", "GAME8", "GAME9", "GAME10", "GAME1"}) {
        size_t started = run.output.find(std::string("autoplay: ") + game + " started", at);
        ASSERT_NE(started, std::string::npos) << game << " did not start in its turn";
        at = run.output.find(std::string("autoplay: ") + game + " finished", started);
        ASSERT_NE(at, std::string::npos) << game << " did not finish";
    }
    EXPECT_FALSE(run.contains("not found!"));
    EXPECT_FALSE(run.contains("[error]"));
}

// From Game8 to the end of the chain and round to Game1 again, for a few seeds.
TEST(AutoplayTest, Games8To10FinishAndNextAfterGame10OpensGame1) {
    for (const char* seed : {"1", "7", "42"}) {
        // A folder of this run's own: two suites running side by side must not share one.
        std::filesystem::path dataDir = testing_support::makeTempDir(std::string("chain-8-10-") + seed);
        auto run = testing_support::runZubby({"--headless", "--autoplay", "--autoplay-games", "4", "--seed", seed,
                                              "--level", "GAME8", "--data-dir", dataDir.string()});
        std::ifstream events(dataDir / "analytics_events.jsonl");
        std::stringstream recorded;
        recorded << events.rdbuf();
        SCOPED_TRACE(std::string("seed ") + seed + "\n" + run.output);
        EXPECT_EQ(run.exitCode, 0);
        for (const char* level : {"GAME8", "GAME9", "GAME10", "GAME1"}) {
            EXPECT_TRUE(run.contains(std::string("autoplay: ") + level + " started")) << level;
            EXPECT_TRUE(run.contains(std::string("autoplay: ") + level + " finished")) << level;
        }
        EXPECT_LT(run.output.find("autoplay: GAME10 finished"), run.output.find("autoplay: GAME1 started"));
        for (const char* event : {"play_level_8\"", "play_level_9\"", "play_level_10\""})
            EXPECT_NE(recorded.str().find(event), std::string::npos) << event << " in the analytics file";
        EXPECT_FALSE(run.contains("not found!"));
        EXPECT_FALSE(run.contains("[error]"));
        std::filesystem::remove_all(dataDir);
    }
}

// Two runs with equal arguments must end the first game with the same log line, text and all; the
// rest of the output is not compared.
TEST(AutoplayTest, SameSeedPlaysTheSameGame) {
    auto a = testing_support::runZubby({"--headless", "--autoplay", "--autoplay-games", "1", "--seed", "5"});
    auto b = testing_support::runZubby({"--headless", "--autoplay", "--autoplay-games", "1", "--seed", "5"});
    // Cuts the output from the finish text to the end of its line. Without a finish it gives an
    // empty string; without a newline after it, substr takes all that is left.
    auto finishLine = [](const std::string& out) {
        auto p = out.find("autoplay: GAME1 finished");
        return p == std::string::npos ? std::string() : out.substr(p, out.find('\n', p) - p);
    };
    // Needed before the comparison: if neither run finished, two empty strings would be equal and
    // the test would pass.
    EXPECT_FALSE(finishLine(a.output).empty()) << a.output;
    EXPECT_EQ(finishLine(a.output), finishLine(b.output));
}

TEST(AutoplayTest, AGameThatCannotFinishFailsTheRun) {
    // Too few frames for two games: the run must say so and fail.
    auto run = testing_support::runZubby({"--headless", "--autoplay", "--autoplay-games", "2", "--frames", "900"});
    // Any non-zero code will do; the log line below tells this failure from another kind.
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.contains("autoplay: FAILED")) << run.output;
}

}  // namespace
