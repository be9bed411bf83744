// The parents' corner button in the real binary: a tap does nothing, a long press opens the gate,
// and the gate's own close button puts the menu back.
#include <gtest/gtest.h>

#include <fstream>

#include "support/RunZubby.h"
#include "support/TestRuntime.h"

namespace {

using testing_support::runZubby;

TEST(Parents, OnlyALongPressOnTheCornerButtonOpensTheGate) {
    const std::string dir = testing_support::makeTempDir("parents-e2e");
    const std::string script = dir + "/input.txt";
    std::ofstream(script) << "2.0 tap @Canvas/Parents\n"
                             "3.0 press @Canvas/Parents\n"
                             "5.3 release @Canvas/Parents\n"
                             "6.0 tap @Close\n";
    auto run = runZubby({"--headless", "--seed", "3", "--scene", "Menu", "--input-script", script, "--dump-ui", "5.6",
                         "--frames", std::to_string(7 * 60)});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.count("Parental gate: open"), 1) << run.output;
    EXPECT_TRUE(run.contains("ui Parental Gate/Panel/Tile8 ")) << "the gate is on screen at 5.6 s";
    EXPECT_TRUE(run.contains("Parental gate: closed")) << run.output;
    EXPECT_FALSE(run.contains("Parents panel: open")) << "closing the gate opens nothing";
}

}  // namespace
