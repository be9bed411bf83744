// The real binary on a data folder a disk fault, a crash or a hand could leave: every fault gives
// one line and the game runs on; nothing in the folder makes it block.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "support/RunZubby.h"
#include "support/TestRuntime.h"

namespace {

using testing_support::HouseAds;
using testing_support::runZubby;

TEST(HostileDataFolder, EachFaultGivesOneLineAndTheGameRunsOn) {
    std::string dir = testing_support::makeTempDir("hostile-data");
    std::ofstream(dir + "/settings.json")
        << R"({"parents_limit": {"float": 1e39}, "show_ads_count": {"int": 4}, "n": {"int": 3000000000}})";
    {
        std::ofstream id(dir + "/device_id", std::ios::binary);
        for (int i = 0; i < 300; ++i) id.put(char((i * 151 + 7) % 256));
    }
    std::ofstream(dir + "/settings.json.tmp4194309") << "{\"half";
    std::ofstream(dir + "/temp_video_1.mp4.tmp4194310") << "half a video";
    ASSERT_EQ(mkfifo((dir + "/push_token").c_str(), 0644), 0);

    auto run = runZubby({"--headless", "--seed", "1", "--scene", "Menu", "--frames", "240", "--data-dir", dir}, 120,
                        HouseAds::None);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.count("Settings store: refused the entry"), 2) << run.output;
    EXPECT_EQ(run.count("is corrupt"), 0) << run.output;
    EXPECT_EQ(run.count("Data folder: removed 2 temporary files of an interrupted write"), 1) << run.output;
    // The device id is read only when the device record is built, after network round trips in
    // real time: DataFolderTest covers it.
    EXPECT_EQ(run.count("Push token: cannot read"), 1) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir + "/settings.json.tmp4194309"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/temp_video_1.mp4.tmp4194310"));
    std::filesystem::remove_all(dir);
}

TEST(HostileDataFolder, AFifoAsTheInputScriptIsRefusedAtOnce) {
    std::string dir = testing_support::makeTempDir("hostile-script");
    std::string fifo = dir + "/script";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    auto run = runZubby({"--headless", "--frames", "10", "--input-script", fifo}, 30, HouseAds::None);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_TRUE(run.contains("input script: cannot read " + fifo + ": not a regular file")) << run.output;
    std::filesystem::remove_all(dir);
}

}  // namespace
