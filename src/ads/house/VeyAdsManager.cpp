/*
 * Both show calls put nothing on screen: each reports failure through its callback, when given,
 * and returns false.
 */
#include "src/ads/house/VeyAdsManager.h"

namespace JRB::Ads {

bool VeyAdsManager::ShowInterstitial(std::function<void(bool)> onShowAdFinished) {
    if (onShowAdFinished) onShowAdFinished(false);
    return false;
}

bool VeyAdsManager::ShowRewardVideo(std::function<void()> /*onSuccess*/, std::function<void()> onClosed) {
    if (onClosed) onClosed();
    return false;
}

}  // namespace JRB::Ads
