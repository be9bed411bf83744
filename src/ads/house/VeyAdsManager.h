#pragma once
// The house-ad source of the ads facade: registers this device with the house-ad server, fetches
// the advert list, downloads every advert's icon, banner and video (retrying without end), and
// shows a random complete advert full screen (interstitial or rewarded video). The first advert to
// complete in a run becomes the default on disk, which the next run can show before (or without)
// reaching the server (see DefaultAssetsStore for how it is replaced without ever being torn).
//
// The five operations the facade calls are virtual: the facade's tests derive from this class to
// stand in a house side that has adverts.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Multicast.h"
#include "src/ads/SafeCallBack.h"
#include "src/ads/house/AdAsset.h"
#include "src/ads/house/AdGetData.h"
#include "src/ads/house/VeyAdsConfig.h"

namespace JRB::Ads::Format {
class InterstitialsAdsFormat;
class VideoRewardAdsFormat;
}  // namespace JRB::Ads::Format

namespace JRB::Ads {

class VeyAdsManager : public SafeCallBack {
public:
    static constexpr const char* InterPortrait = "Interstitials ads portrait";
    static constexpr const char* InterLandscape = "Interstitials ads landscape";
    static constexpr const char* VideoPortrait = "Video reward ads portrait";
    static constexpr const char* VideoLandscape = "Video reward ads landscape";

    // The settings asset "VeyAds config"; null when missing.
    static const VeyAdsConfig* Config();

    // Called once by the facade after the component is added.
    virtual void Setup();

    virtual bool IsDefaultAssetsAble() const { return isDefaultAssetsAble; }
    // At least one server advert is completely downloaded and house adverts are not blocked.
    virtual bool HasAdsFromServer() const;
    bool HasAds() const { return IsDefaultAssetsAble() || HasAdsFromServer(); }

    // True when an advert was put on screen; `onShowAdFinished(true)` follows when it closes.
    // False when none was ready, after invoking `onShowAdFinished(false)` (when given).
    virtual bool ShowInterstitial(std::function<void(bool)> onShowAdFinished);
    // True when an advert was put on screen: on close `onSuccess` (count-down completed), then
    // `onClosed`. False when none was ready, after invoking `onClosed` (when given).
    virtual bool ShowRewardVideo(std::function<void()> onSuccess, std::function<void()> onClosed);

    const AdGetData& AdsStats() const { return adsStats; }
    engine::Multicast<>& UpdateAdsAssets() { return updateAdsAssets; }
    const std::vector<std::unique_ptr<AdAsset>>& ListAdAssets() const { return listAdAssets; }
    std::vector<std::unique_ptr<AdAsset>>& ListAdAssets() { return listAdAssets; }
    bool IsInforAdsAble() const { return isInforAdsAble; }
    bool IsRequestingInfor() const { return isRequestingInfor; }
    bool IsAdsAssetsAble() const { return isAdsAssetsAble; }
    void IsAdsAssetsAble(bool on) { isAdsAssetsAble = on; }

    AdAsset* GetAdAsset();
    AdAsset* GetDefaultAssetIfHas();
    void RequestInforAndDownloadAdsAssets();
    void RequestAdsInfor(std::function<void()> OnComplete);
    void RequestAdsAssets();
    void LoadDefaultAssets();
    void OverrideDefaultAssets(AdAsset* adAsset, int order);

    Format::InterstitialsAdsFormat* InterAds();
    Format::VideoRewardAdsFormat* VideoRewardAds();

    void onDestroy() override;

protected:
    AdGetData adsStats;
    bool isDefaultAssetsAble = false;

private:
    bool enableLog() const;

    engine::Multicast<> updateAdsAssets;
    std::vector<std::unique_ptr<AdAsset>> listAdAssets;
    bool _listMade = false;
    std::unique_ptr<AdAsset> defaultAssets;
    engine::Ref<Format::InterstitialsAdsFormat> interAds;
    engine::Ref<Format::VideoRewardAdsFormat> videoRewardAds;
    bool isInforAdsAble = false;
    bool isRequestingInfor = false;
    bool isAdsAssetsAble = false;
    bool isRequestingAdsAssets = false;
    bool houseOff_ = false;  // no house-ad server named
};

}  // namespace JRB::Ads
