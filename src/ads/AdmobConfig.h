#pragma once
// Settings of the ad-network wrapper, a settings asset: "Admob config android" or "Admob config ios".
#include <nlohmann/json.hpp>
#include <string>

#include "src/ads/BannerSizeOp.h"

namespace JRB::Ads {

// `network` names the ad network that serves the adverts: empty (the shipped default) for none, so
// no network advert ever shows; "simulated" for the engine's simulated network, a development tool
// that only the build tree uses (an installed game refuses it). A desktop has no other network.
struct AdmobConfig {
    static constexpr const char* SimulatedNetwork = "simulated";
    static constexpr const char* AndroidName = "Admob config android";
    static constexpr const char* IosName = "Admob config ios";
    static constexpr const char* AndroidIosName = "Admob config android-ios";  // defined, not used

    std::string network;
    bool enableLog = false;
    bool useTestID = false;
    bool isBlockAds = false;
    bool requestOnLoadFailed = true;
    std::string appID;
    bool useBannerAd = false;
    std::string bannerID;
    BannerSizeOp bannerSize = BannerSizeOp::SmartBanner;
    bool autoShowBanner = false;
    bool showBannerOnBottom = false;
    bool useInterstitialAd = false;
    std::string interID;
    float inter_interval = 0;
    bool useRewardVideoAd = false;
    std::string rewardVideoID;
    float rv_interval = 0;
    bool useAOA = false;
    std::string aoaID;
    bool useNative = false;
    std::string nativeID;

    // Which platform's test ids `useTestID` picks (the asset's platform).
    bool android = true;

    bool EnableLog() const { return enableLog; }
    bool UseTestID() const { return useTestID; }
    bool IsBlockAds() const { return isBlockAds; }
    void SetIsBlockAds(bool v) { isBlockAds = v; }
    bool RequestOnLoadFailed() const { return requestOnLoadFailed; }
    bool UseBannerAd() const { return useBannerAd; }
    BannerSizeOp BannerSize() const { return bannerSize; }
    bool ShowBannerOnBottom() const { return showBannerOnBottom; }
    bool AutoShowBanner() const { return autoShowBanner; }
    bool UseInterstitialAd() const { return useInterstitialAd; }
    float Inter_Interval() const { return inter_interval; }
    bool UseRewardVideoAd() const { return useRewardVideoAd; }
    float Rv_interval() const { return rv_interval; }
    bool UseAOA() const { return useAOA; }

    // Ids with the test rule: empty while the format is off; the test id with useTestID; else the
    // configured one. The test ids are the simulated network's own, plainly fake.
    std::string AppId() const;
    std::string BannerID() const;
    std::string InterID() const;
    std::string RewardVideoID() const;
    std::string AOAID() const;
    std::string NativeID() const;

    // "Admob config android" on Android and wherever the game is not on a phone (it ships on Android);
    // "Admob config ios" when `ios` is asked for.
    static const char* AssetName(bool ios) { return ios ? IosName : AndroidName; }
};

void from_json(const nlohmann::json& j, AdmobConfig& c);

}  // namespace JRB::Ads
