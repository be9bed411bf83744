#include "src/ads/house/VeyAdsConfig.h"

#include <cstdlib>

#include "engine/net/HttpRequest.h"
#include "src/toolkit/Master.h"

namespace JRB::Ads {

int VeyAdsConfig::GameStoreId() const { return JRB::Common::Master::IsAndroid() ? gameStoreIdAndroid : gameStoreIdIos; }

std::string VeyAdsConfig::URL() const {
    if (const char* env = std::getenv(UrlOverrideEnv); env && *env) {
        std::string u = env;
        while (!u.empty() && u.back() == '/') u.pop_back();
        return u;
    }
    return useDevServer ? URL_Dev : URL_Main;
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
    c.enableLog = j.value("enableLog", false);
    c.useDevServer = j.value("useDevServer", false);
    c.sendTrackingWhileEditor = j.value("sendTrackingWhileEditor", false);
    c.isBlockAds = j.value("isBlockAds", false);
    c.useInterstitialAd = j.value("useInterstitialAd", false);
    c.useRewardVideoAd = j.value("useRewardVideoAd", false);
    c.gameStoreIdAndroid = j.value("gameStoreIdAndroid", 0);
    c.gameStoreIdIos = j.value("gameStoreIdIos", 0);
    c.apiKey = j.value("apiKey", std::string());
    c.ipLookupUrl = j.value("ipLookupUrl", std::string("/ip"));
    c.maxImageBytes = j.value("maxImageBytes", int64_t(4) << 20);
    c.maxVideoBytes = j.value("maxVideoBytes", int64_t(16) << 20);
    c.maxAdsPerReply = j.value("maxAdsPerReply", 10);
    c.requestDeadlineSeconds = j.value("requestDeadlineSeconds", 60.0);
    c.downloadDeadlineSeconds = j.value("downloadDeadlineSeconds", 300.0);
    c.maxVideoWidth = j.value("maxVideoWidth", 1920);
    c.maxVideoHeight = j.value("maxVideoHeight", 1920);
}

}  // namespace JRB::Ads
