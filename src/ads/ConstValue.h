#pragma once
// Every key, log title, server command and file name of the advertising subsystem.
#include <string>

namespace JRB::Ads {

struct ConstValue {
    // Log titles.
    static constexpr const char* Banner = "Banner";
    static constexpr const char* Interstitial = "Interstitial";
    static constexpr const char* RewardVideo = "RewardVideo";
    static constexpr const char* RewardInter = "RewardInter";
    // Network names.
    static constexpr const char* AdmobAds = "admob";
    static constexpr const char* VeyAds = "vey_ads";
    // House-ad server commands.
    static constexpr const char* Token = "token";
    static constexpr const char* AdCount = "ad-count";
    static constexpr const char* AdImpression = "ad-impression";
    static constexpr const char* AdClick = "ad-click";
    static constexpr const char* AdGet = "ad-get";
    // Settings-store keys and short paths of the default house advert.
    static constexpr const char* DefaultTitleKey = "default_title_vey";
    static constexpr const char* DefaultUrlGameKey = "default_url_vey";
    static constexpr const char* DefaultIconPath = "default_icon.png";
    static constexpr const char* DefaultBannerPath = "default_banner.png";
    static constexpr const char* DefaultVideoClipPath = "default_video.mp4";
    // Settings-store counters of the source choice.
    static constexpr const char* ShowAdCountKey = "show_ads_count";
    static constexpr const char* ShowVeyAdCountKey = "show_vey_ads_count";
    static constexpr const char* ClickVeyAdCountKey = "click_vey_ads_count";

    // "temp_video_{order}.mp4": the cached video of the house advert at that index of the list.
    static std::string GetVideoClipShortPath(int order) { return "temp_video_" + std::to_string(order) + ".mp4"; }
};

}  // namespace JRB::Ads
