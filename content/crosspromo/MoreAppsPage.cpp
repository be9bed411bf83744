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

// Our apps: package id (the icon's file name and store page), name and what it is, in one line.
struct OurApp {
    const char* id;
    const char* name;
    const char* about;
};
const std::array<OurApp, 3> kApps{{
    {"zubby.pebbleton.paints", "Zubby Paints", "Colour pictures with Zubby and his friends."},
    {"zubby.pebbleton.music", "Moffle's Music Band", "Drums, bells and songs to play along with."},
    {"zubby.pebbleton.garden", "Tizzy's Garden", "Plant seeds, water them, watch them grow."},
}};

const OurApp* listedApp(const std::string& url) {
    for (const OurApp& app : kApps)
        if (url == StorePageOf(app.id)) return &app;
    return nullptr;
}

void setText(Text* t, const std::string& s) {
    if (t && t->text() != s) t->setText(s);
}

// Keeps the page whole whatever the server sends and when: the big picture is named and described
// under it (our own words for our apps, the server's for others; the authored picture is our
// first app's), and the "Popular" row shows only the server's apps that the list of all our apps
// does not already show and that have their icon, name and one line about them, its heading only
// while one is shown.
class MoreAppsCaptions : public Component {
public:
    Ref<NativeCrossPromo> native;
    Ref<Text> bannerName, bannerAbout;
    Ref<GameObject> icons, heading;
    void onLateUpdate() override {
        if (NativeCrossPromo* n = native.get()) {
            std::string name = kApps[0].name, about = kApps[0].about;
            if (!n->url.empty()) {
                if (const OurApp* app = listedApp(n->url)) {
                    name = app->name;
                    about = app->about;
                } else {
                    name = n->name;
                    about = n->about;
                }
            }
            setText(bannerName.get(), name);
            setText(bannerAbout.get(), about);
        }
        GameObject* row = icons.get();
        GameObject* h = heading.get();
        if (!row || !h) return;
        bool any = false;
        for (auto& child : row->children()) {
            auto* item = child->getComponent<ItemIconCrossPromo>();
            const bool whole = item && !listedApp(item->url) && item->icon && item->icon->enabled() && item->caption &&
                               !item->caption->text().empty() && item->about && !item->about->text().empty();
            if (child->activeSelf() != whole) child->setActive(whole);
            any = any || whole;
        }
        if (h->activeSelf() != any) h->setActive(any);
        if (!laidOut_ || compact_ != any) layOut(any);
    }

private:
    // The picture and its words fill the column alone, and make room when the row shows.
    void layOut(bool compact) {
        laidOut_ = true;
        compact_ = compact;
        auto place = [](Component* c, Vec2 pos, Vec2 size) {
            if (!c) return;
            c->gameObject()->rectTransform()->setAnchoredPosition(pos);
            c->gameObject()->rectTransform()->setSize(size);
        };
        const float x = -360;
        place(native.get(), {x, compact ? 70.0f : 10.0f}, compact ? Vec2{440, 220} : Vec2{640, 320});
        place(bannerName.get(), {x, compact ? -70.0f : -195.0f}, {620, 50});
        place(bannerAbout.get(), {x, compact ? -112.0f : -238.0f}, {620, 40});
    }
    bool laidOut_ = false, compact_ = false;
};

GameObject* buildIcon(GameObject* staging) {
    Button* b = kit::button(staging, "Icon", "art/crosspromo/zubby.pebbleton.paints.svg", {0, 0}, {110, 110});
    auto* item = b->gameObject()->addComponent<ItemIconCrossPromo>();
    item->btn = b;
    item->icon = b->gameObject()->getComponent<Image>();
    // The app's name under its icon, and a line about it under that.
    item->caption = parents::label(b->gameObject(), "Name", "", {0, -78}, {200, 36}, 22);
    item->about = parents::label(b->gameObject(), "About", "", {0, -122}, {200, 48}, 17, {0.42f, 0.36f, 0.48f, 1});
    return b->gameObject();
}

GameObject* row(GameObject* parent, const std::string& name, Vec2 pos) {
    GameObject* g = kit::group(parent, name, pos, {640, 190});
    auto* layout = g->addComponent<HorizontalLayoutGroup>();
    layout->spacing = 100;  // room for each icon's 200-wide name under it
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

    // The newest house advert, big, with its name and a line about it.
    parents::label(box, "NewLabel", "New", {-360, 210}, {600, 60}, 34);
    Button* banner = kit::button(box, "Native", "art/houseads/banner_paint.svg", {-360, 70}, {440, 220});
    auto* native = banner->gameObject()->addComponent<NativeCrossPromo>();
    native->btn = banner;
    native->icon = banner->gameObject()->getComponent<Image>();
    auto* captions = box->addComponent<MoreAppsCaptions>();
    captions->native = native;
    captions->bannerName = parents::label(box, "NewName", kApps[0].name, {-360, -70}, {620, 50}, 34, parents::kInk,
                                          TextAlign::MiddleCenter);
    captions->bannerAbout = parents::label(box, "NewAbout", kApps[0].about, {-360, -112}, {620, 40}, 24,
                                           {0.42f, 0.36f, 0.48f, 1}, TextAlign::MiddleCenter);

    // The house adverts' icons, once the server's are downloaded; until then nothing (the list
    // beside shows our apps).
    GameObject* popular = parents::label(box, "RowLabel", "Popular", {-360, -170}, {600, 50}, 30)->gameObject();
    GameObject* icons = row(box, "Icons", {-360, -250});
    auto* manager = box->addComponent<VeyAdsIconManager>();
    manager->itemPre = kIconTemplate;
    manager->contentIcons = icons;
    captions->icons = icons;
    captions->heading = popular;
    popular->setActive(false);

    // The authored list of our apps, each with its name and what it is: a tap launches the app
    // when installed, else opens its store page.
    parents::label(box, "ListLabel", "All our apps", {370, 210}, {600, 60}, 34);
    GameObject* list = kit::group(box, "OurApps", {370, -80}, {640, 500});
    GameObject* content = kit::group(list, "Content", {0, 0}, {640, 500});
    for (size_t i = 0; i < kApps.size(); ++i) {
        const float y = 165.0f - 165.0f * float(i);
        Button* b = kit::button(content, "App" + std::to_string(i + 1), "art/crosspromo/zubby.pebbleton.paints.svg",
                                {-240, y}, {140, 140});
        auto* item = b->gameObject()->addComponent<ItemCrossPromo>();
        item->buttonIcon = b;
        item->icon = b->gameObject()->getComponent<Image>();
        parents::label(list, "Name" + std::to_string(i + 1), kApps[i].name, {80, y + 32}, {460, 56}, 34, parents::kInk,
                       TextAlign::MiddleLeft);
        parents::label(list, "About" + std::to_string(i + 1), kApps[i].about, {80, y - 28}, {460, 70}, 24,
                       {0.42f, 0.36f, 0.48f, 1}, TextAlign::UpperLeft);
    }
    auto* promo = list->addComponent<CrossPromo>();
    promo->content = content;
    for (const OurApp& app : kApps)
        promo->icons.push_back(Sprite::load(std::string("art/crosspromo/") + app.id + ".svg"));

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
