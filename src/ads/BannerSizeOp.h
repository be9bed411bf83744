#pragma once
// Banner size option of the ad-network settings.
#include <cstdint>

#include "engine/services/ads/AdTypes.h"

namespace JRB::Ads {

enum class BannerSizeOp : int32_t {
    SmartBanner = 0,
    Banner_320x50 = 1,
    MediumRectangle_300x250 = 2,
    IABBanner_468x60 = 3,
    Leaderboard_728x90 = 4,
};

// The network size an option requests. MediumRectangle_300x250 asks for the full-width banner, as
// SmartBanner does.
inline engine::ads::AdSize ToAdSize(BannerSizeOp op) {
    switch (op) {
        case BannerSizeOp::Banner_320x50:
            return engine::ads::AdSize::banner();
        case BannerSizeOp::IABBanner_468x60:
            return engine::ads::AdSize::iabBanner();
        case BannerSizeOp::Leaderboard_728x90:
            return engine::ads::AdSize::leaderboard();
        case BannerSizeOp::SmartBanner:
        case BannerSizeOp::MediumRectangle_300x250:
        default:
            return engine::ads::AdSize::smartBanner();
    }
}

}  // namespace JRB::Ads
