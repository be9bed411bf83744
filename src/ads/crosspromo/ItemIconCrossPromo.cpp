/*
 * Fills one promotion icon with an app's details and opens its address on a tap, reporting
 * displays and confirmed opens to analytics.
 */
#include "src/ads/crosspromo/ItemIconCrossPromo.h"

#include "src/ads/crosspromo/PromotedApp.h"
#include "src/analytics/GAManager.h"

namespace JRB::Ads::CrossPromo {

using JRB::FirebaseLib::FA::GAManager;

void ItemIconCrossPromo::onStart() {
    if (btn) btn->onClick.addListener(this, [this] { OnClickIcon(); });
}

void ItemIconCrossPromo::onEnable() {
    if (auto* ga = GAManager::Instance()) ga->TrackShowIcons();
}

// May be called again for the same icon: texts, picture and address are all replaced, and absent
// optional widgets are skipped.
void ItemIconCrossPromo::InitializeItem(const std::shared_ptr<engine::Sprite>& icon_, const std::string& url_,
                                        const std::string& name, const std::string& about_) {
    if (caption) caption->setText(name);
    if (about) about->setText(about_);
    if (icon) {
        icon->setSprite(icon_);
        icon->setEnabled(icon_ != nullptr);  // an advert still downloading shows nothing yet
    }
    url = url_;
}

void ItemIconCrossPromo::OnClickIcon() {
    // Until InitializeItem supplies an address, a tap does nothing and is not counted.
    if (url.empty()) return;
    // counted when the address really opens, after the gate
    OpenPromotedUrl(url, [] {
        if (auto* ga = GAManager::Instance()) ga->TrackClickIcons();
    });
}

}  // namespace JRB::Ads::CrossPromo
