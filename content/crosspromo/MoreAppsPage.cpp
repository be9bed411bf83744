// The grown-ups' "More apps from us" page, opened from the parents' panel (itself behind the
// parental gate), so the studio's promotion sits where a parent finds it and never among the
// child's games. On it: the newest house advert's banner (NativeCrossPromo), a row of up to three
// house-advert icons (VeyAdsIconManager, with authored defaults until the server's arrive) and the
// authored list of our apps (CrossPromo). Every tap that would leave the app asks the gate again.
// Also the "Cross Promo Icon" template the icon row copies.
#include <array>

#include "content/kit/Kit.h"
#include "content/parents/ParentsUi.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LayoutGroup.h"
#include "src/ads/crosspromo/CrossPromo.h"
#include "src/ads/crosspromo/ItemCrossPromo.h"
#include "src/ads/crosspromo/ItemIconCrossPromo.h"
#include "src/ads/crosspromo/NativeCrossPromo.h"
#include "src/ads/crosspromo/PromotedApp.h"
#include "src/ads/crosspromo/VeyAdsIconManager.h"
#include "src/parents/ParentsPanel.h"

namespace content::crosspromo {

using namespace engine;
using namespace JRB::Ads::CrossPromo;
namespace kit = content::kit;
namespace parents = content::parents;

const char* const kMoreAppsTemplate = Game::Scripts::Parents::ParentsPanel::kMoreAppsTemplateName;
const char* const kIconTemplate = "Cross Promo Icon";

namespace {

// Our imaginary apps: package id (the icon's file name) and store page.
const std::array<const char*, 3> kApps = {"zubby.pebbleton.paints", "zubby.pebbleton.music", "zubby.pebbleton.garden"};

GameObject* buildIcon(GameObject* staging) {
    Button* b = kit::button(staging, "Icon", "art/crosspromo/zubby.pebbleton.paints.svg", {0, 0}, {180, 180});
    auto* item = b->gameObject()->addComponent<ItemIconCrossPromo>();
    item->btn = b;
    item->icon = b->gameObject()->getComponent<Image>();
    return b->gameObject();
}

GameObject* row(GameObject* parent, const std::string& name, Vec2 pos) {
    GameObject* g = kit::group(parent, name, pos, {640, 190});
    auto* layout = g->addComponent<HorizontalLayoutGroup>();
    layout->spacing = 40;
    layout->childAlignment = ChildAlignment::MiddleCenter;
    return g;
}

GameObject* buildPage(GameObject* staging) {
    GameObject* root = parents::overlayCanvas(staging, kMoreAppsTemplate, 950);
    kit::fullScreenColor(root, "Dimmer", {0.10f, 0.12f, 0.22f, 0.5f});
    GameObject* box =
        kit::image(root, "Panel", "art/crosspromo/panel_more_apps.svg", {0, 20}, {1500, 900}, true)->gameObject();
    parents::label(box, "Title", "More apps from us", {0, 370}, {900, 90}, 48);
    parents::label(box, "Note", "Each one opens the store page. A grown-up confirms first.", {0, 290}, {1300, 60}, 30);

    // The newest house advert, big.
    parents::label(box, "NewLabel", "New", {-360, 210}, {600, 60}, 34);
    Button* banner = kit::button(box, "Native", "art/houseads/banner_paint.svg", {-360, 30}, {560, 280});
    auto* native = banner->gameObject()->addComponent<NativeCrossPromo>();
    native->btn = banner;
    native->icon = banner->gameObject()->getComponent<Image>();

    // The house adverts' icons (defaults until the server's are downloaded).
    parents::label(box, "RowLabel", "Popular", {370, 210}, {600, 60}, 34);
    GameObject* icons = row(box, "Icons", {370, 60});
    auto* manager = box->addComponent<VeyAdsIconManager>();
    manager->itemPre = kIconTemplate;
    manager->contentIcons = icons;
    for (const char* app : kApps) {
        manager->defaultIcons.push_back(Sprite::load(std::string("art/crosspromo/") + app + ".svg"));
        manager->defaultLink.push_back(StorePageOf(app));
    }

    // The authored list of our apps: each item launches the app when installed, else its store page.
    parents::label(box, "ListLabel", "All our apps", {0, -180}, {900, 60}, 34);
    GameObject* list = kit::group(box, "OurApps", {0, -305}, {900, 200});
    GameObject* content = row(list, "Content", {0, 0});
    for (size_t i = 0; i < kApps.size(); ++i) {
        Button* b = kit::button(content, "App" + std::to_string(i + 1), "art/crosspromo/zubby.pebbleton.paints.svg",
                                {0, 0}, {180, 180});
        auto* item = b->gameObject()->addComponent<ItemCrossPromo>();
        item->buttonIcon = b;
        item->icon = b->gameObject()->getComponent<Image>();
    }
    auto* promo = list->addComponent<CrossPromo>();
    promo->content = content;
    for (const char* app : kApps) promo->icons.push_back(Sprite::load(std::string("art/crosspromo/") + app + ".svg"));

    Ref<GameObject> self(root);
    kit::button(box, "Close", "art/ui/btn_close.svg", {660, 360}, {140, 140}, [self] {
        if (GameObject* g = self.get()) GameObject::destroy(g);
    });
    return root;
}

void registerPage(Runtime& rt) {
    rt.templates().define(kIconTemplate, buildIcon);
    rt.templates().define(kMoreAppsTemplate, buildPage);
}

}  // namespace

}  // namespace content::crosspromo

ENGINE_REGISTER(content::crosspromo::registerPage);
