/*
 * Fills a row of advert icons from one of two sources. Each InitListIcons empties the row first,
 * then either copies the authored defaults at once or starts a routine that reads the house
 * manager's list a moment later. Both paths end in AddIcon, which records each copy in itemIcons
 * so that the next Clear can destroy it.
 */
#include "src/ads/crosspromo/VeyAdsIconManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "src/ads/AdsManager.h"
#include "src/ads/house/VeyAdsManager.h"

namespace JRB::Ads::CrossPromo {

using namespace engine;

static VeyAdsManager* House() {
    AdsManager* ads = AdsManager::Instance();
    return ads ? ads->VeyAdsControl() : nullptr;
}

void VeyAdsIconManager::onStart() {
    itemIcons.clear();
    // Owned by this component: an update after its scene unloaded reaches nothing.
    if (VeyAdsManager* house = House()) house->UpdateAdsAssets().addListener(this, [this] { InitListIcons(); });
    InitListIcons();
}

void VeyAdsIconManager::InitListIcons() {
    Clear();
    VeyAdsManager* house = House();
    if (!house || !house->IsAdsAssetsAble()) {
        LoadDefault();
        return;
    }
    startRoutine(FillFromServer());
}

Routine VeyAdsIconManager::FillFromServer() {
    co_await WaitSecondsRealtime(0.1);
    // Looked up again after the wait, because the manager seen by InitListIcons may be gone by
    // now; the row then stays empty.
    VeyAdsManager* house = House();
    if (!house) co_return;
    const auto& ads = house->ListAdAssets();
    // Entries are taken whether or not their downloads are done; an unfinished one shows no icon yet.
    const size_t n = std::min(ads.size(), size_t(kMaxIcons));
    // Five adverts give three icons. A null entry among the first three is skipped, not replaced
    // by the fourth.
    for (size_t i = 0; i < n; ++i)
        if (ads[i]) AddIcon(ads[i]->Icon(), ads[i]->UrlGame(), ads[i]->NameGame(), ads[i]->ShortGame());
}

void VeyAdsIconManager::LoadDefault() {
    // An icon needs its link, so the shorter list decides: 3 icons with 2 links show 2.
    const size_t n = std::min(defaultIcons.size(), defaultLink.size());
    if (defaultIcons.size() != defaultLink.size())
        Log::warning("VeyAdsIconManager: " + std::to_string(defaultIcons.size()) + " default icons but " +
                     std::to_string(defaultLink.size()) + " links; showing " + std::to_string(n));
    for (size_t i = 0; i < n; ++i) AddIcon(defaultIcons[i], defaultLink[i]);
}

ItemIconCrossPromo* VeyAdsIconManager::AddIcon(const std::shared_ptr<Sprite>& icon, const std::string& url,
                                               const std::string& name, const std::string& about) {
    if (!contentIcons) return nullptr;
    GameObject* copy = Runtime::current().templates().instantiate(itemPre, contentIcons.get());
    auto* item = copy ? copy->getComponent<ItemIconCrossPromo>() : nullptr;
    if (!item) {
        Log::error("VeyAdsIconManager: the template \"" + itemPre + "\" has no ItemIconCrossPromo");
        // A copy without the component is never put in itemIcons, so Clear could not remove it
        // later.
        if (copy) GameObject::destroyImmediate(copy);
        return nullptr;
    }
    item->InitializeItem(icon, url, name, about);
    itemIcons.emplace_back(item);
    return item;
}

void VeyAdsIconManager::Clear() {
    // The reference is tested because an icon may have been destroyed by other means since it was
    // added.
    for (auto& item : itemIcons)
        if (item) GameObject::destroyImmediate(item->gameObject());
    itemIcons.clear();
}

}  // namespace JRB::Ads::CrossPromo
