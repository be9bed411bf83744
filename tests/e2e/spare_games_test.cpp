#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/RunZubby.h"
#include "support/TestRuntime.h"

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

// The bot chooses each game in the game-select panel, plays it to its finish, replays it and
// finishes again; the chain key of each game is where Next goes afterwards.
TEST(SpareGamesTest, EachIsChosenInThePanelPlayedToItsFinishAndReplayed) {
    struct Case {
        const char* level;
        std::vector<std::string> extra;
        const char* event;
        const char* next;
    } cases[] = {
        {"GAME4", {}, "play_level_4", "GAME5"},
        {"GAME6", {}, "play_level_6", "GAME7"},
        {"GAME10", {"--game10", "first"}, "play_level_10", "GAME1"},
    };
    for (const auto& c : cases) {
        std::string data = testing_support::makeTempDir(std::string("spare-") + c.level);
        std::vector<std::string> args = {"--headless", "--autoplay", "--level", c.level,      "--autoplay-games",
                                         "2",          "--seed",     "3",       "--data-dir", data};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        auto run = testing_support::runZubby(args, 280);
        SCOPED_TRACE(std::string(c.level) + "\n" + run.output);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.contains(std::string("picking ") + c.level));
        EXPECT_EQ(run.count(std::string("autoplay: ") + c.level + " started"), 2);
        EXPECT_EQ(run.count(std::string("autoplay: ") + c.level + " finished"), 2);
        EXPECT_TRUE(run.contains(std::string("autoplay: next level ") + c.next));
        EXPECT_FALSE(run.contains("[error]"));
        std::string events = readFile(data + "/analytics_events.jsonl");
        EXPECT_EQ(count(events, std::string("\"") + c.event + "\""), 2) << events;
    }
}

}  // namespace
