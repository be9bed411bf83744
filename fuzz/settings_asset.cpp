// Settings assets read into their records: the house-ad and ad-network settings with their
// limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "src/ads/AdmobConfig.h"
#include "src/ads/house/VeyAdsConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::Log::setConsoleEnabled(false), true);
    (void)quiet;
    auto j = nlohmann::json::parse(data, data + size, nullptr, false);
    if (j.is_discarded()) return 0;
    try {
        JRB::Ads::VeyAdsConfig vey;
        from_json(j, vey);
        if (vey.maxImageBytes < 1 || vey.maxImageBytes > JRB::Ads::VeyAdsConfig::MaxImageBytesLimit) std::abort();
        if (vey.maxVideoBytes < 1 || vey.maxImagePixels < 1 || vey.maxAdsPerReply < 1) std::abort();
        if (!(vey.requestDeadlineSeconds >= 1) || !(vey.downloadDeadlineSeconds >= 1)) std::abort();
        if (vey.maxVideoWidth < 16 || vey.maxVideoHeight < 16) std::abort();
    } catch (const nlohmann::json::exception&) {
        // A field of the wrong kind: the loader reports the asset as not fitting its record.
    }
    try {
        JRB::Ads::AdmobConfig admob;
        from_json(j, admob);
        if (!(admob.inter_interval >= 0) || !(admob.rv_interval >= 0)) std::abort();
    } catch (const nlohmann::json::exception&) {
    }
    return 0;
}
