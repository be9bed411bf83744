// The real binary shows both house-advert screens from the development server (started for the
// e2e runs by runZubby; the scene quits by itself once the video has played, --frames is a bound)
// and caches the first complete advert as the default for the next run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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

namespace {

const std::string kAccessKey = "zubby-dev-9f3c2a7e41b8";  // the apiKey of the shipped "VeyAds config"

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A whole house-ad session (registration, list, downloads, both screens, their impressions and
// counts) with every log line on: the push token, the device id and the access key appear in no
// line and in no file of the data folder but their own.
TEST(HouseAdsE2E, NoPrivateValueInAnyLogLineOrOtherFile) {
    std::string dir = testing_support::makeTempDir("e2e-private");
    auto run = testing_support::runZubby(
        {"--headless", "--verbose", "--scene", "HouseAds", "--frames", "200000", "--data-dir", dir});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(run.contains("HouseAds: showing the rewarded video")) << run.output;
    ASSERT_TRUE(run.contains("Request-ad-count")) << "the session did not reach the server";

    std::string token = readAll(dir + "/push_token"), device = readAll(dir + "/device_id");
    ASSERT_GE(token.size(), 16u);
    ASSERT_GE(device.size(), 16u);
    const std::pair<const char*, std::string> secrets[] = {
        {"push token", token},
        {"push token without its prefix", token.substr(token.find(':') + 1)},
        {"device id", device},
        {"access key", kAccessKey},
    };
    std::istringstream lines(run.output);
    int n = 0;
    for (std::string line; std::getline(lines, line); ++n)
        for (auto& [what, value] : secrets) EXPECT_EQ(line.find(value), std::string::npos) << what << " in: " << line;
    EXPECT_GT(n, 40);
    for (auto& e : std::filesystem::recursive_directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        if (!e.is_regular_file() || name == "push_token" || name == "device_id") continue;
        std::string bytes = readAll(e.path());
        for (auto& [what, value] : secrets) EXPECT_EQ(bytes.find(value), std::string::npos) << what << " in " << name;
    }
}

}  // namespace
