#pragma once
// Settings of the whole house-ad system, the asset "VeyAds config" under resources/settings/.
//
// The server's base address is the maker's `serverUrl`; empty (the shipped default) means no
// house-ad server, so no house advert at all. In the build tree (never in an installed game) the
// development settings turn on `useDevServer`, the development server on this machine (URL_Dev),
// and the environment variable ZUBBY_HOUSE_ADS_URL replaces the address (scripts/play sets it when
// it starts that server on a free port). Device records, access keys and advert files travel only
// over https, or plain http to this machine (127.0.0.1, ::1, localhost): any other address is
// refused (IsAllowedAddress), the first one of a request and each redirect's; commands, which
// carry the device record and the key, follow no redirect at all.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace JRB::Ads {

class VeyAdsConfig {
public:
    static constexpr const char* AssetName = "VeyAds config";
    static constexpr const char* URL_Dev = "http://127.0.0.1:8765/api/v1";
    static constexpr const char* UrlOverrideEnv = "ZUBBY_HOUSE_ADS_URL";

    bool enableLog = false;
    bool useDevServer = false;
    std::string serverUrl;
    bool sendTrackingWhileEditor = false;
    bool isBlockAds = false;
    bool useInterstitialAd = false;
    bool useRewardVideoAd = false;
    int gameStoreIdAndroid = 0;
    int gameStoreIdIos = 0;
    std::string apiKey;
    // The IP lookup; a path starting with "/" is on the house-ad server's own host.
    std::string ipLookupUrl = "/ip";
    // Largest advert files kept; a bigger download is dropped as a failure. Pictures (downloaded or
    // the default advert's on disk) declaring more than maxImagePixels are refused from their header.
    // A limit outside 1 to its *Limit in the asset (negative, zero, absurd) is refused with one
    // warning and the default kept.
    int64_t maxImageBytes = 4 << 20;
    int64_t maxVideoBytes = 16 << 20;
    int64_t maxImagePixels = 2048 * 2048;
    static constexpr int64_t MaxImageBytesLimit = int64_t(64) << 20;
    static constexpr int64_t MaxVideoBytesLimit = int64_t(256) << 20;
    static constexpr int64_t MaxImagePixelsLimit = int64_t(8192) * 8192;
    // Adverts of an ad-get reply that are used; the rest are dropped with one line.
    int maxAdsPerReply = 10;
    // Whole-request deadlines beside the HTTP layer's stall time-out: a command or IP lookup, and
    // one advert file.
    double requestDeadlineSeconds = 60;
    double downloadDeadlineSeconds = 300;
    // Largest advert video played; a bigger one is refused before any frame is decoded.
    int maxVideoWidth = 1920;
    int maxVideoHeight = 1920;

    bool EnableLog() const { return enableLog; }
    bool UseInterstitialAd() const { return useInterstitialAd; }
    bool UseRewardVideoAd() const { return useRewardVideoAd; }
    bool IsBlockAds() const { return isBlockAds; }
    bool SendTrackingWhileEditor() const { return sendTrackingWhileEditor; }
    const std::string& ApiKey() const { return apiKey; }
    int GameStoreId() const;
    // Empty when no server is named (or only a development one, in an installed game).
    std::string URL() const;
    std::string IpLookupURL() const;

    // https anywhere, http only to this machine.
    static bool IsAllowedAddress(const std::string& url);

    friend void from_json(const nlohmann::json& j, VeyAdsConfig& c);
};

}  // namespace JRB::Ads
