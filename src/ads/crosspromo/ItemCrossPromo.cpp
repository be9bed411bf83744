/*
 * Ties one icon to the app named by its picture, and a tap on it to OpenPromotedApp(); without a
 * picture the package id is empty and taps do nothing.
 */
#include "src/ads/crosspromo/ItemCrossPromo.h"

#include "src/ads/crosspromo/PromotedApp.h"

namespace JRB::Ads::CrossPromo {

void ItemCrossPromo::InitItem(const std::shared_ptr<engine::Sprite>& img) {
    if (icon) icon->setSprite(img);
    packageName = img ? img->name : std::string();
    if (buttonIcon) {
        // Repeated calls would otherwise stack handlers and open the app more than once per tap.
        buttonIcon->onClick.removeAllListeners();
        buttonIcon->onClick.addListener(this, [this] { OnIconClick(); });
    }
}

void ItemCrossPromo::OnIconClick() {
    if (packageName.empty()) return;
    OpenPromotedApp(packageName, {}, PlayStoreUrl);
}

}  // namespace JRB::Ads::CrossPromo
