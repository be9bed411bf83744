#pragma once
// The house-ad source of the ads facade: the studio's own cross-promotion adverts. This version has
// no adverts yet (nothing is fetched, nothing is ever ready); it offers the operations the facade
// calls so the facade's source choice is complete. The operations are virtual so tests can stand
// in a house side that has adverts.
#include <functional>

#include "src/ads/SafeCallBack.h"
#include "src/ads/house/AdGetData.h"

namespace JRB::Ads {

class VeyAdsManager : public SafeCallBack {
public:
    // Called once by the facade after the component is added.
    virtual void Setup() {}

    // A default advert from the previous run is on disk and usable.
    virtual bool IsDefaultAssetsAble() const { return isDefaultAssetsAble; }
    // At least one advert from the server is completely downloaded (and house adverts are not blocked).
    virtual bool HasAdsFromServer() const { return false; }
    bool HasAds() const { return IsDefaultAssetsAble() || HasAdsFromServer(); }

    // True when an advert was put on screen; `onShowAdFinished(true)` follows when it closes.
    // False when none was ready, after invoking `onShowAdFinished(false)` (when given).
    virtual bool ShowInterstitial(std::function<void(bool)> onShowAdFinished);
    // True when an advert was put on screen: on close `onSuccess` (count-down completed), then
    // `onClosed`. False when none was ready, after invoking `onClosed` (when given).
    virtual bool ShowRewardVideo(std::function<void()> onSuccess, std::function<void()> onClosed);

    // The server's advert list (empty until it arrives); `ad_count` caps the every-third rule.
    const AdGetData& AdsStats() const { return adsStats; }

protected:
    AdGetData adsStats;
    bool isDefaultAssetsAble = false;
};

}  // namespace JRB::Ads
