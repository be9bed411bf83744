// Limits in the settings asset that make no sense are refused one by one, the default kept.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/ads/AdmobConfig.h"
#include "src/ads/house/VeyAdsConfig.h"
#include "src/analytics/FirebaseMessageManager.h"
#include "src/kit/TweenManager.h"

using namespace JRB::Ads;

namespace {

TEST(VeyAdsConfigTest, NegativeZeroOrAbsurdLimitsAreRefusedAndTheDefaultKept) {
    const VeyAdsConfig defaults;
    // The three limits expected after reading, and how many values are refused on the way. Values
    // that should stay put are taken from a default-constructed config, so changing a default does
    // not break the test.
    struct Case {
        const char* json;
        int64_t image, video, pixels;
        int refused;
    };
    // 1e39 is beyond int64_t, and 18446744073709551615 fits only an unsigned 64-bit number. 1e12
    // would fit but is still refused, so the pixel limit has a ceiling of its own. Text and
    // fractions are refused, while 65536.0 is accepted because its value is whole.
    std::vector<Case> cases = {
        {R"({"maxImageBytes": 1000, "maxVideoBytes": 2000, "maxImagePixels": 3000})", 1000, 2000, 3000, 0},
        {R"({"maxImageBytes": -1})", defaults.maxImageBytes, defaults.maxVideoBytes, defaults.maxImagePixels, 1},
        {R"({"maxImageBytes": 0, "maxVideoBytes": 1e39})", defaults.maxImageBytes, defaults.maxVideoBytes,
         defaults.maxImagePixels, 2},
        {R"({"maxVideoBytes": 18446744073709551615, "maxImagePixels": 1e12})", defaults.maxImageBytes,
         defaults.maxVideoBytes, defaults.maxImagePixels, 2},
        {R"({"maxImageBytes": "4 MB", "maxImagePixels": 2.5})", defaults.maxImageBytes, defaults.maxVideoBytes,
         defaults.maxImagePixels, 2},
        {R"({"maxImageBytes": 65536.0})", 65536, defaults.maxVideoBytes, defaults.maxImagePixels, 0},
    };
    for (auto& c : cases) {
        // A new capture for each case keeps the refusals of earlier cases out of the count.
        engine::LogCapture log;
        VeyAdsConfig config;
        from_json(nlohmann::json::parse(c.json), config);
        EXPECT_EQ(config.maxImageBytes, c.image) << c.json;
        EXPECT_EQ(config.maxVideoBytes, c.video) << c.json;
        EXPECT_EQ(config.maxImagePixels, c.pixels) << c.json;
        EXPECT_EQ(log.count("VeyAds config: refused "), c.refused) << c.json;
    }
}

TEST(VeyAdsConfigTest, RequestLimitsOutOfRangeKeepTheirDefaults) {
    const VeyAdsConfig defaults;
    engine::LogCapture log;
    VeyAdsConfig config;
    // Five bad values in one object: each has to be refused by itself, with its own log line,
    // without stopping the reading of those after it.
    from_json(nlohmann::json::parse(R"({"maxAdsPerReply": -1, "requestDeadlineSeconds": 1e39,
                                        "downloadDeadlineSeconds": 0, "maxVideoWidth": 1e39, "maxVideoHeight": 2.5})"),
              config);
    EXPECT_EQ(config.maxAdsPerReply, defaults.maxAdsPerReply);
    EXPECT_EQ(config.requestDeadlineSeconds, defaults.requestDeadlineSeconds);
    EXPECT_EQ(config.downloadDeadlineSeconds, defaults.downloadDeadlineSeconds);
    EXPECT_EQ(config.maxVideoWidth, defaults.maxVideoWidth);
    EXPECT_EQ(config.maxVideoHeight, defaults.maxVideoHeight);
    EXPECT_EQ(log.count("VeyAds config: refused "), 5);
}

TEST(AdmobConfigTest, NumbersOutOfRangeKeepTheirDefaults) {
    engine::LogCapture log;
    AdmobConfig config;
    // Again all three values are bad, so the three log lines counted below show that one refusal
    // does not hide the next.
    from_json(nlohmann::json::parse(R"({"bannerSize": 1e39, "inter_interval": -5, "rv_interval": 1e39})"), config);
    EXPECT_EQ(config.bannerSize, AdmobConfig().bannerSize);
    EXPECT_EQ(config.inter_interval, AdmobConfig().inter_interval);
    EXPECT_EQ(config.rv_interval, AdmobConfig().rv_interval);
    EXPECT_EQ(log.count("Admob config: refused "), 3);
}

TEST(SettingsAssetLimitsTest, TweenCapacitiesAndTokenRetryDelaysOutOfRangeKeepTheirDefaults) {
    engine::LogCapture log;
    JRB::Common::TweenManager tweens;
    // Taken before reading, so the test compares against whatever the defaults are. 2000000000
    // still fits an int, so it is refused for its size and not because it overflows.
    int capacity = tweens.tweenCapacity, sequences = tweens.sequenceCapacity;
    from_json(nlohmann::json::parse(R"({"tweenCapacity": 2000000000, "sequenceCapacity": -3})"), tweens);
    EXPECT_EQ(tweens.tweenCapacity, capacity);
    EXPECT_EQ(tweens.sequenceCapacity, sequences);
    JRB::FirebaseLib::FCM::FirebaseMessageManager fcm;
    from_json(nlohmann::json::parse(R"({"retryFirstDelaySeconds": -1, "retryMaxDelaySeconds": 1e39})"), fcm);
    // These two defaults are written out as numbers, so changing them in the class means changing
    // them here.
    EXPECT_EQ(fcm.retryFirstDelaySeconds, 5.0);
    EXPECT_EQ(fcm.retryMaxDelaySeconds, 600.0);
    // Both classes log into the same capture, so the search text leaves out the prefix: two
    // refusals from each make 4.
    EXPECT_EQ(log.count(": refused "), 4);
}

}  // namespace
