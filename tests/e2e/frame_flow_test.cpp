// The real binary, headless and seeded, driven by an input script through the menu and the
// gameplay scene. Runs start at "Menu" so script times line up with the title sequence; one run
// goes through the start-up scene. Times are real seconds since start (1/60 s per frame).
#include <gtest/gtest.h>

#include <fstream>

#include "support/RunZubby.h"
#include "support/TestRuntime.h"

namespace {

using testing_support::runZubby;
using testing_support::ZubbyRun;

std::string writeScript(const std::string& text) {
    std::string dir = testing_support::makeTempDir("frame-script");
    std::string path = dir + "/input.txt";
    std::ofstream(path) << text;
    return path;
}

ZubbyRun runMenu(const std::string& script, double dumpAt, double seconds) {
    // The scripts tap through the game's flow; adverts (covered by their own tests) stay out of the way.
    return runZubby(
        {"--headless", "--seed", "7", "--scene", "Menu", "--ad-network", "stall", "--input-script", writeScript(script),
         "--dump-ui", std::to_string(dumpAt), "--frames", std::to_string(int(seconds * 60))},
        240, testing_support::HouseAds::None);
}

// The line the UI dump starts with: the active scene.
std::string sceneAtDump(const ZubbyRun& run) {
    auto at = run.output.find("scene ");
    return at == std::string::npos ? "" : run.output.substr(at, run.output.find('\n', at) - at);
}

}  // namespace

TEST(FrameFlow, PlayBeforeFiveSevenDoesNothingAndAfterItLoadsTheFirstGameAPauseLater) {
    const std::string taps = "5.5 tap @Canvas/Play\n5.9 tap @Canvas/Play\n";
    ZubbyRun before = runMenu(taps, 6.1, 6.15);  // the second tap landed; its 0.3 s are not over
    ASSERT_EQ(before.exitCode, 0) << before.output;
    EXPECT_TRUE(before.contains("Menu: next level GAME1")) << before.output;
    EXPECT_EQ(sceneAtDump(before).rfind("scene Menu", 0), 0u) << before.output;
    EXPECT_FALSE(before.contains("GamePlay: level")) << before.output;

    ZubbyRun after = runMenu(taps, 6.5, 6.6);
    ASSERT_EQ(after.exitCode, 0) << after.output;
    EXPECT_EQ(sceneAtDump(after).rfind("scene GamePlay", 0), 0u) << after.output;
    EXPECT_EQ(after.count("GamePlay: level GAME1"), 1) << after.output;

    // Only the early tap: nothing happens, however long we wait.
    ZubbyRun early = runMenu("5.5 tap @Canvas/Play\n", 7.5, 7.6);
    EXPECT_EQ(sceneAtDump(early).rfind("scene Menu", 0), 0u) << early.output;
}

TEST(FrameFlow, GameSelectFreezesResumesSwitchesGamesAndHomeReturnsToTheMenu) {
    const std::string script =
        "5.9  tap @Canvas/Play\n"
        "8.8  tap @Canvas/BtnGame/Menu\n"      // the cover has faded by 8.3 s
        "9.4  tap @Canvas/SelectGame/GAME1\n"  // the running game: resume
        "10.0 tap @Canvas/BtnGame/Menu\n"
        "10.6 tap @Canvas/SelectGame/GAME3\n"  // another game: loads it
        "13.2 tap @Canvas/BtnGame/Menu\n"
        "13.8 tap @Canvas/SelectGame/HOME2\n"  // home, from the frozen panel
        "20.2 tap @Canvas/Play\n";             // the menu's title ran again
    ZubbyRun run = runMenu(script, 20.0, 21.0);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    auto pos = [&](const std::string& s, size_t from) { return out.find(s, from); };
    size_t a = pos("GamePlay: level GAME1", 0);
    size_t b = pos("game select open, time scale 0", a);
    size_t c = pos("game select closed, time scale 1", b);
    size_t d = pos("game select open, time scale 0", c);
    size_t e = pos("GamePlay: level GAME3", d);
    size_t f = pos("game select open, time scale 0", e);
    size_t g = pos("Menu: next level GAME1", f);
    for (size_t p : {a, b, c, d, e, f, g}) ASSERT_NE(p, std::string::npos) << out;
    EXPECT_EQ(sceneAtDump(run).rfind("scene Menu", 0), 0u) << out;
    // The menu after home is not frozen: its Play works again, and the chain starts at GAME1.
    EXPECT_NE(pos("GamePlay: level GAME1", g), std::string::npos) << out;
    EXPECT_FALSE(run.contains("Sound: ")) << out;
    EXPECT_FALSE(run.contains("[error]")) << out;
}

// Headless frames run far faster than a thread starts, so the menu's game time is not fixed
// here; the order of what happens is.
TEST(FrameFlow, StartUpReachesTheMenuAfterTheDependencyCheck) {
    ZubbyRun run = runZubby({"--headless", "--seed", "7", "--frames", "20000"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    size_t check = run.output.find("Init Firebase: available");
    ASSERT_NE(check, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Menu: next level GAME1", check), std::string::npos) << run.output;
    EXPECT_FALSE(run.contains("Could not resolve")) << run.output;
    EXPECT_FALSE(run.contains("Sound: ")) << run.output;
}
