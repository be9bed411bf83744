// The house-ad server's "ad-get" reply, as the game reads it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "src/ads/house/AdGetData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    JRB::Ads::AdGetData out;
    std::string error;
    if (JRB::Ads::AdGetData::FromJson(std::string(reinterpret_cast<const char*>(data), size), out, error)) {
        for (const auto& ad : out.data) (void)(ad.title.size() + ad.icon.size() + ad.video_url.size());
    }
    return 0;
}
