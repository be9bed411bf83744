/*
 * Plays the games listed in kCases, which the tests reach by choice instead of through the chain.
 * One table drives both tests: each row gives the level, the extra arguments its run needs, the
 * analytics event its start records and the level that Next leads to. The first test taps through
 * the menu by script and the second lets the bot play the level twice; both read the log
 * afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunZubby.h"
#include "support/TestRuntime.h"

namespace {

// A file that cannot be opened gives an empty string, so a count over it is zero and the caller's
// check fails.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Moves on by one character after a match, so overlapping matches count too: "aa" is found twice
// in "aaa".
int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

// The level doubles as the name of the tile to tap in the panel, so it must match the object's
// name exactly.
struct Case {
    const char* level;
    std::vector<std::string> extra;
    const char* event;
    const char* next;
};
const Case kCases[] = {
    {"GAME4", {}, "play_level_4", "GAME5"},
    {"GAME6", {}, "play_level_6", "GAME7"},
    {"GAME10", {"--game10", "first"}, "play_level_10", "GAME1"},
};

// A child opens the game-select panel in the first game and picks the tile of each.
TEST(SpareGamesTest, EachIsChosenInTheGameSelectPanel) {
    for (const auto& c : kCases) {
        std::string dir = testing_support::makeTempDir(std::string("pick-") + c.level);
        std::string script = dir + "/script.txt";
        // Times are seconds: Play once the menu accepts it, the panel button after the game has
        // appeared, then the tile. The 840 frames are 14 seconds at 60 a second, which leaves four
        // for the chosen game to load.
        std::ofstream(script) << "5.9 tap @Play\n9.0 tap @Menu\n10.0 tap @" << c.level << "\n";
        std::vector<std::string> args = {"--headless", "--seed", "3", "--frames", "840", "--input-script", script};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        auto run = testing_support::runZubby(args);
        SCOPED_TRACE(std::string(c.level) + "\n" + run.output);
        EXPECT_EQ(run.exitCode, 0);
        // The searches below start here, so the chosen level and its event must come after the
        // first game has loaded.
        size_t first = run.output.find("GamePlay: level GAME1");
        ASSERT_NE(first, std::string::npos);
        EXPECT_NE(run.output.find(std::string("GamePlay: level ") + c.level, first), std::string::npos);
        EXPECT_NE(run.output.find(c.event, first), std::string::npos);
        EXPECT_FALSE(run.contains("[error]"));
    }
}

// The bot plays each game to its finish, replays it and finishes again; the chain key of each
// game is where Next goes afterwards, and the analytics file counts both starts.
TEST(SpareGamesTest, EachIsPlayedToItsFinishAndReplayed) {
    for (const auto& c : kCases) {
        std::string data = testing_support::makeTempDir(std::string("spare-") + c.level);
        std::vector<std::string> args = {"--headless", "--autoplay", "--level", c.level, "--autoplay-replay"};
        // "--data-dir" has to stay last in this list, because its value is the next thing pushed.
        for (const char* a : {"--autoplay-games", "2", "--seed", "3", "--data-dir"}) args.push_back(a);
        args.push_back(data);
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        auto run = testing_support::runZubby(args, 280);
        SCOPED_TRACE(std::string(c.level) + "\n" + run.output);
        EXPECT_EQ(run.exitCode, 0);
        // Exactly two: the first play and the replay. A third start or a lost finish fails as
        // well.
        EXPECT_EQ(run.count(std::string("autoplay: ") + c.level + " started"), 2);
        EXPECT_EQ(run.count(std::string("autoplay: ") + c.level + " finished"), 2);
        EXPECT_TRUE(run.contains(std::string("autoplay: next level ") + c.next));
        EXPECT_FALSE(run.contains("[error]"));
        std::string events = readFile(data + "/analytics_events.jsonl");
        // With the quotes on both sides only the complete event name matches, so a longer name
        // that contains it is not counted.
        EXPECT_EQ(count(events, std::string("\"") + c.event + "\""), 2) << events;
    }
}

}  // namespace
