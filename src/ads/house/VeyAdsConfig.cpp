/*
 * Reads the house-ad settings from JSON and works out the addresses the rest of the house-ad code
 * talks to. The loader runs once per settings object and puts the numeric limits through range
 * checks, so later code can use them as they are. The server base is computed again on every call
 * from the stored settings, the installed flag and the environment; the IP lookup address is built
 * on top of that base.
 */
#include "src/ads/house/VeyAdsConfig.h"

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/JsonFields.h"
#include "engine/net/HttpRequest.h"
#include "src/toolkit/Master.h"

namespace JRB::Ads {

int VeyAdsConfig::GameStoreId() const { return JRB::Common::Master::IsAndroid() ? gameStoreIdAndroid : gameStoreIdIos; }

// The order of precedence in the build tree is the environment variable, then the development
// server, then serverUrl; an installed game uses serverUrl alone. A variable that is set but empty
// counts as unset. Trailing slashes are cut because RequestServer adds its own "/" before the
// command. An empty result means no server, which Setup tests for.
std::string VeyAdsConfig::URL() const {
    const bool installed = engine::Application::description().installed;
    std::string u = serverUrl;
    if (installed) {
        // The development server and its override are for the build tree: an installed game talks
        // only to the server its maker's settings name.
    } else if (const char* env = std::getenv(UrlOverrideEnv); env && *env) {
        u = env;
    } else if (useDevServer) {
        u = URL_Dev;
    }
    while (!u.empty() && u.back() == '/') u.pop_back();
    return u;
}

std::string VeyAdsConfig::IpLookupURL() const {
    if (ipLookupUrl.empty() || ipLookupUrl[0] != '/') return ipLookupUrl;
    std::string base = URL();
    size_t scheme = base.find("://");
    size_t path = scheme == std::string::npos ? std::string::npos : base.find('/', scheme + 3);
    return (path == std::string::npos ? base : base.substr(0, path)) + ipLookupUrl;
}

bool VeyAdsConfig::IsAllowedAddress(const std::string& url) { return engine::HttpRequest::isSecureOrLocal(url); }

void from_json(const nlohmann::json& j, VeyAdsConfig& c) {
    // A missing key takes the fallback given here, but a key present with another JSON type makes
    // value() throw.
    c.enableLog = j.value("enableLog", false);
    c.useDevServer = j.value("useDevServer", false);
    c.serverUrl = j.value("serverUrl", std::string());
    c.sendTrackingWhileEditor = j.value("sendTrackingWhileEditor", false);
    c.isBlockAds = j.value("isBlockAds", false);
    c.useInterstitialAd = j.value("useInterstitialAd", false);
    c.useRewardVideoAd = j.value("useRewardVideoAd", false);
    c.apiKey = j.value("apiKey", std::string());
    c.ipLookupUrl = j.value("ipLookupUrl", std::string("/ip"));
    using engine::json_fields::boundedInt;
    using engine::json_fields::boundedNumber;
    // A fresh object supplies the fallbacks, so the default limits are written only once, as the
    // member initialisers in the header.
    const VeyAdsConfig defaults;
    c.maxImageBytes = boundedInt(j, "maxImageBytes", defaults.maxImageBytes, 1, VeyAdsConfig::MaxImageBytesLimit,
                                 VeyAdsConfig::AssetName);
    c.maxVideoBytes = boundedInt(j, "maxVideoBytes", defaults.maxVideoBytes, 1, VeyAdsConfig::MaxVideoBytesLimit,
                                 VeyAdsConfig::AssetName);
    c.maxImagePixels = boundedInt(j, "maxImagePixels", defaults.maxImagePixels, 1, VeyAdsConfig::MaxImagePixelsLimit,
                                  VeyAdsConfig::AssetName);
    // The bounds are those of a 32-bit int, so the narrowing cast cannot change the value.
    c.gameStoreIdAndroid = int(boundedInt(j, "gameStoreIdAndroid", 0, INT32_MIN, INT32_MAX, VeyAdsConfig::AssetName));
    c.gameStoreIdIos = int(boundedInt(j, "gameStoreIdIos", 0, INT32_MIN, INT32_MAX, VeyAdsConfig::AssetName));
    c.maxAdsPerReply = int(boundedInt(j, "maxAdsPerReply", defaults.maxAdsPerReply, 1, 1000, VeyAdsConfig::AssetName));
    c.requestDeadlineSeconds =
        boundedNumber(j, "requestDeadlineSeconds", defaults.requestDeadlineSeconds, 1, 3600, VeyAdsConfig::AssetName);
    c.downloadDeadlineSeconds =
        boundedNumber(j, "downloadDeadlineSeconds", defaults.downloadDeadlineSeconds, 1, 3600, VeyAdsConfig::AssetName);
    c.maxVideoWidth = int(boundedInt(j, "maxVideoWidth", defaults.maxVideoWidth, 16, 8192, VeyAdsConfig::AssetName));
    c.maxVideoHeight = int(boundedInt(j, "maxVideoHeight", defaults.maxVideoHeight, 16, 8192, VeyAdsConfig::AssetName));
}

}  // namespace JRB::Ads
