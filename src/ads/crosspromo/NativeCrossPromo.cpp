#include "src/ads/crosspromo/NativeCrossPromo.h"

#include "src/ads/AdsManager.h"
#include "src/ads/ConstValue.h"
#include "src/ads/crosspromo/PromotedApp.h"
#include "src/ads/house/VeyAdsManager.h"
#include "src/ads/house/VeyAdsNetworking.h"
#include "src/analytics/GAManager.h"

namespace JRB::Ads::CrossPromo {

using JRB::FirebaseLib::FA::GAManager;

static VeyAdsManager* House() {
    AdsManager* ads = AdsManager::Instance();
    return ads ? ads->VeyAdsControl() : nullptr;
}

void NativeCrossPromo::onStart() {
    if (btn) btn->onClick.addListener(this, [this] { OnClickIcon(); });
    // Owned by this component: an update after its scene unloaded reaches nothing.
    if (VeyAdsManager* house = House()) house->UpdateAdsAssets().addListener(this, [this] { InitNativeAds(); });
}

void NativeCrossPromo::onEnable() { InitNativeAds(); }

void NativeCrossPromo::InitNativeAds() {
    if (auto* ga = GAManager::Instance()) ga->TrackShowNative();
    VeyAdsManager* house = House();
    if (!house || !house->IsAdsAssetsAble() || house->ListAdAssets().empty() || !house->ListAdAssets()[0]) return;
    const AdAsset& first = *house->ListAdAssets()[0];
    // Picture, address and name change together: until the banner is downloaded the authored
    // picture stays, and so does what a tap opens.
    if (!first.Banner()) return;
    if (icon) icon->setSprite(first.Banner());
    url = first.UrlGame();
    name = first.NameGame();
    about = first.ShortGame();
}

void NativeCrossPromo::OnClickIcon() {
    if (url.empty()) return;
    // the click is counted (server and analytics) once the address really opens, after the gate
    OpenPromotedUrl(url, [] {
        VeyAdsNetworking::PostData(ConstValue::AdClick, {});
        if (auto* ga = GAManager::Instance()) ga->TrackClickNative();
    });
}

}  // namespace JRB::Ads::CrossPromo
