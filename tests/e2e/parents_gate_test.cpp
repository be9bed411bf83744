// The real binary through the parental gate with one pointer, as a mouse on a desktop: the long
// press on the corner button, then per round the first named picture held, then the second.
// The pictures are random; with a fixed --seed a run is repeatable, so each run reads the next
// round's tiles from the gate's log line and the next run, one step longer, holds them.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "support/RunZubby.h"
#include "support/TestRuntime.h"

namespace {

using testing_support::runZubby;
using testing_support::ZubbyRun;

struct Asked {
    std::string first, second;
};

// The tiles the given round asks for, from "Parental gate: round R of 2, hold TileA (fish) then TileB (boat)".
bool askedIn(const ZubbyRun& run, int round, Asked& out) {
    const std::regex line("Parental gate: round " + std::to_string(round) +
                          " of 2, hold (Tile[0-9]+) \\([a-z]+\\) then (Tile[0-9]+) \\(");
    std::smatch m;
    if (!std::regex_search(run.output, m, line)) return false;
    out = {m[1], m[2]};
    return true;
}

ZubbyRun play(const std::string& dir, const std::vector<Asked>& rounds, double seconds) {
    std::ostringstream script;
    script << "1.0 press @Canvas/Parents\n"
              "3.4 release @Canvas/Parents\n";
    double t = 4.0;
    for (const Asked& a : rounds) {
        // 2.4 s on each picture (the hold is 2 s) and 0.4 s to move between them.
        script << t << " press @" << a.first << "\n" << t + 2.4 << " release @" << a.first << "\n";
        script << t + 2.8 << " press @" << a.second << "\n" << t + 5.2 << " release @" << a.second << "\n";
        t += 6.0;
    }
    const std::string path = dir + "/input" + std::to_string(rounds.size()) + ".txt";
    std::ofstream(path) << script.str();
    return runZubby({"--headless", "--seed", "7", "--scene", "Menu", "--input-script", path, "--frames",
                     std::to_string(int(seconds * 60))});
}

TEST(ParentalGateE2E, OnePointerHoldsInTheNamedOrderOpenThePanel) {
    const std::string dir = testing_support::makeTempDir("gate-e2e");
    Asked first, again, second;

    ZubbyRun run = play(dir, {}, 4.0);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.count("Parental gate: open"), 1) << run.output;
    ASSERT_TRUE(askedIn(run, 1, first)) << run.output;

    run = play(dir, {first}, 10.0);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(askedIn(run, 1, again)) << run.output;
    ASSERT_EQ(again.first + again.second, first.first + first.second) << "the same seed asks the same";
    ASSERT_TRUE(askedIn(run, 2, second)) << "one pointer finished round 1\n" << run.output;
    EXPECT_FALSE(run.contains("Parental gate: passed"));

    run = play(dir, {first, second}, 16.5);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(run.contains("Parental gate: wrong picture")) << run.output;
    EXPECT_EQ(run.count("Parental gate: passed"), 1) << run.output;
    EXPECT_TRUE(run.contains("Parents panel: open")) << run.output;
}

}  // namespace
