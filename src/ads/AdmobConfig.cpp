/*
 * Fills an AdmobConfig from settings JSON and answers which ad unit id a format should request.
 * Reading lays the JSON over the record, so a missing key leaves the value already there. The id
 * getters then combine the format's switch, useTestID and the android flag; that flag is not read
 * from the JSON, so whoever loads the settings has to set it before asking for test ids.
 */
#include "src/ads/AdmobConfig.h"

#include "engine/core/JsonFields.h"

namespace JRB::Ads {

namespace {
// Our simulated network's test ids: fake by design, no real network knows them.
std::string testId(bool android, const char* unit) {
    return std::string("sim-test-") + (android ? "android" : "ios") + "/" + unit;
}
// A switched-off format gives an empty id even with useTestID on. With the format on, useTestID
// on, android true and unit "banner", the result is "sim-test-android/banner", whatever id is
// configured.
std::string pick(const AdmobConfig& c, bool enabled, const std::string& configured, const char* unit) {
    if (!enabled) return {};
    return c.useTestID ? testId(c.android, unit) : configured;
}
}  // namespace

// No switch guards the app id, so it is returned even when every format is off.
std::string AdmobConfig::AppId() const { return useTestID ? testId(android, "app") : appID; }
std::string AdmobConfig::BannerID() const { return pick(*this, useBannerAd, bannerID, "banner"); }
std::string AdmobConfig::InterID() const { return pick(*this, useInterstitialAd, interID, "interstitial"); }
std::string AdmobConfig::RewardVideoID() const { return pick(*this, useRewardVideoAd, rewardVideoID, "rewarded"); }
// App-open and native share the rewarded-interstitial test unit.
std::string AdmobConfig::AOAID() const { return pick(*this, useAOA, aoaID, "rewarded-interstitial"); }
std::string AdmobConfig::NativeID() const { return pick(*this, useNative, nativeID, "rewarded-interstitial"); }

// A key that is present with the wrong type makes value() throw, and the fields read before it
// stay changed.
void from_json(const nlohmann::json& j, AdmobConfig& c) {
    c.network = j.value("network", c.network);
    c.enableLog = j.value("enableLog", c.enableLog);
    c.useTestID = j.value("useTestID", c.useTestID);
    c.isBlockAds = j.value("isBlockAds", c.isBlockAds);
    c.requestOnLoadFailed = j.value("requestOnLoadFailed", c.requestOnLoadFailed);
    c.appID = j.value("appID", c.appID);
    c.useBannerAd = j.value("useBannerAd", c.useBannerAd);
    c.bannerID = j.value("bannerID", c.bannerID);
    using engine::json_fields::boundedInt;
    using engine::json_fields::boundedNumber;
    const char* owner = "Admob config";
    // The limits apply to the plain number, before the cast, because the cast itself would take
    // any integer.
    c.bannerSize = BannerSizeOp(boundedInt(j, "bannerSize", int(c.bannerSize), 0, 4, owner));
    c.autoShowBanner = j.value("autoShowBanner", c.autoShowBanner);
    c.showBannerOnBottom = j.value("showBannerOnBottom", c.showBannerOnBottom);
    c.useInterstitialAd = j.value("useInterstitialAd", c.useInterstitialAd);
    c.interID = j.value("interID", c.interID);
    // Spacing of a day at most: longer is a slip that would switch adverts off unnoticed.
    c.inter_interval = float(boundedNumber(j, "inter_interval", c.inter_interval, 0, 86400, owner));
    c.useRewardVideoAd = j.value("useRewardVideoAd", c.useRewardVideoAd);
    c.rewardVideoID = j.value("rewardVideoID", c.rewardVideoID);
    c.rv_interval = float(boundedNumber(j, "rv_interval", c.rv_interval, 0, 86400, owner));
    c.useAOA = j.value("useAOA", c.useAOA);
    c.aoaID = j.value("aoaID", c.aoaID);
    c.useNative = j.value("useNative", c.useNative);
    c.nativeID = j.value("nativeID", c.nativeID);
}

}  // namespace JRB::Ads
