// The real binary shows both house-advert screens from the development server (started for the
// e2e runs by runZubby; the scene quits by itself once the video has played, --frames is a bound)
// and caches the first complete advert as the default for the next run.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/RunZubby.h"
#include "support/TestRuntime.h"

namespace {

TEST(HouseAdsE2E, BothScreensShowAndTheDefaultIsCachedForTheNextRun) {
    std::string dir = testing_support::makeTempDir("e2e-houseads");
    auto run =
        testing_support::runZubby({"--headless", "--scene", "HouseAds", "--frames", "200000", "--data-dir", dir});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.contains("HouseAds: showing the interstitial")) << run.output;
    EXPECT_TRUE(run.contains("GA log: inter_show_vey_ads_"));
    EXPECT_TRUE(run.contains("HouseAds: showing the rewarded video"));
    EXPECT_TRUE(run.contains("GA log: rv_show_vey_ads_"));
    EXPECT_FALSE(run.contains("[error]")) << run.output;
    for (const char* f : {"default_icon.png", "default_banner.png", "default_video.mp4"})
        EXPECT_TRUE(std::filesystem::exists(dir + "/" + f)) << f;

    // The next run starts from the cached default at once.
    auto again = testing_support::runZubby({"--headless", "--scene", "HouseAds", "--frames", "60", "--data-dir", dir});
    EXPECT_TRUE(again.contains("Load default asset success")) << again.output;
}

}  // namespace
