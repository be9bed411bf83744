// The house-advert icon row and native picture, on a house side that the test fills with adverts,
// and the grown-ups' page that carries them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../AdsTestSupport.h"
#include "content/kit/Kit.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Registrations.h"
#include "engine/render/Sprite.h"
#include "engine/services/AnalyticsService.h"
#include "engine/ui/Text.h"
#include "src/ads/crosspromo/ItemCrossPromo.h"
#include "src/ads/crosspromo/ItemIconCrossPromo.h"
#include "src/ads/crosspromo/NativeCrossPromo.h"
#include "src/ads/crosspromo/PromotedApp.h"
#include "src/ads/crosspromo/VeyAdsIconManager.h"
#include "src/ads/house/AdAsset.h"
#include "src/parents/ParentalGate.h"
#include "src/parents/ParentsPanel.h"
#include "support/ParentalGateHelper.h"

using namespace engine;
using namespace JRB::Ads::CrossPromo;
using Game::Scripts::Parents::ParentalGate;
using JRB::Ads::AdAsset;

namespace {

// Puts the ads fixture together with a pointer, a record of opened addresses and an icon row.
// `row` belongs to its scene and is not owned here, so it must not be used after that scene is
// unloaded.
struct HouseViews : ads_test::AdsFixture {
    ScriptedInput input{t.runtime};
    std::vector<std::string> opened;
    VeyAdsIconManager* row = nullptr;

    // The registrations, the camera and the address recorder are in place before start(), so the
    // ads come up in a complete runtime. All of this happens in the constructor, which the test
    // framework runs before SetUp().
    HouseViews() {
        Registrations::runAll(t.runtime);
        content::kit::camera();
        t.runtime.setUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        start();
        run(0.2);
    }
    int events(const std::string& name) {
        auto names = t.runtime.service<AnalyticsService>().eventNames();
        return int(std::count(names.begin(), names.end(), name));
    }
    // `n` server adverts, all downloaded, as the house manager holds them once they are.
    void serverAdverts(int n) {
        auto icon = Sprite::load("art/houseads/icon_music.svg");
        auto banner = Sprite::load("art/houseads/banner_music.svg");
        // The adverts share one icon and one banner and differ by number: the third is "App 2"
        // with an address ending in app2. A test can therefore tell from the address alone which
        // advert a view took, and in what order.
        for (int i = 0; i < n; ++i)
            house->ListAdAssets().push_back(std::make_unique<AdAsset>(icon, banner, "", "App " + std::to_string(i),
                                                                      "https://example.org/app" + std::to_string(i)));
        // The list is filled and marked as ready before the update event goes out, because the
        // views look at both when they hear it.
        house->IsAdsAssetsAble(true);
        house->UpdateAdsAssets().invoke();
        run(0.2);  // the row fills a tenth of a second after the update
    }
    // Builds a row with as many default icons as links and returns its holder, so that a test can
    // switch the whole row off and on.
    GameObject* makeRow(int defaults) {
        GameObject* canvas = content::kit::canvas("RowCanvas");
        GameObject* holder = GameObject::createUI("Row", canvas);
        GameObject* icons = GameObject::createUI("Icons", holder);
        row = holder->addComponent<VeyAdsIconManager>();
        // The template's name and the parent for the icons are set right after the component is
        // added and before any time passes, since the row makes its icons from them once it
        // starts.
        row->itemPre = "Cross Promo Icon";
        row->contentIcons = icons;
        // The default icons share one picture; only the numbered links tell them apart.
        for (int i = 0; i < defaults; ++i) {
            row->defaultIcons.push_back(Sprite::load("art/crosspromo/zubby.pebbleton.paints.svg"));
            row->defaultLink.push_back("https://example.org/default" + std::to_string(i));
        }
        run(0.2);
        return holder;
    }
    std::vector<std::string> rowUrls() const {
        std::vector<std::string> urls;
        // Entries may have become null when their icon was destroyed, so they are passed over. The
        // order of the rest is the order in the row.
        for (auto& item : row->itemIcons)
            if (item) urls.push_back(item->url);
        return urls;
    }
};

TEST_F(HouseViews, TheRowShowsTheDefaultsThenSwitchesOnceToAtMostThreeServerAdverts) {
    makeRow(2);
    EXPECT_EQ(rowUrls(), (std::vector<std::string>{"https://example.org/default0", "https://example.org/default1"}));
    EXPECT_EQ(events("icons_display"), 2);

    serverAdverts(5);
    // Five adverts are on offer, but only the first three are taken, in the order of the list.
    EXPECT_EQ(rowUrls(), (std::vector<std::string>{"https://example.org/app0", "https://example.org/app1",
                                                   "https://example.org/app2"}));
    EXPECT_EQ(row->contentIcons->transform().childCount(), 3);  // the defaults are gone
    // Two displays from the defaults and three from the server's icons that replaced them.
    EXPECT_EQ(events("icons_display"), 5);
}

TEST_F(HouseViews, EachEnableOfAnIconCountsOneDisplay) {
    GameObject* holder = makeRow(3);
    EXPECT_EQ(events("icons_display"), 3);
    holder->setActive(false);
    // Switching the holder off and on enables the three icons a second time, which makes 3 + 3 = 6
    // displays.
    holder->setActive(true);
    run(0.1);
    EXPECT_EQ(events("icons_display"), 6);
}

TEST_F(HouseViews, DefaultIconsAndLinksOfDifferentLengthsFillOnlyThePairsWithOneWarning) {
    GameObject* canvas = content::kit::canvas("RowCanvas");
    GameObject* holder = GameObject::createUI("Row", canvas);
    row = holder->addComponent<VeyAdsIconManager>();
    row->itemPre = "Cross Promo Icon";
    row->contentIcons = GameObject::createUI("Icons", holder);
    row->defaultIcons = {Sprite::load("art/crosspromo/zubby.pebbleton.paints.svg"),
                         Sprite::load("art/crosspromo/zubby.pebbleton.music.svg")};
    // Two icons but one link: only the first pair becomes an icon, since a second one would have
    // nowhere to lead.
    row->defaultLink = {"https://example.org/only"};
    run(0.2);
    EXPECT_EQ(rowUrls(), (std::vector<std::string>{"https://example.org/only"}));
    EXPECT_EQ(log.count("VeyAdsIconManager: 2 default icons but 1 links"), 1);
}

TEST_F(HouseViews, AnUpdateAfterTheRowsSceneUnloadedReachesNothing) {
    t.runtime.scenes().registerScene("WithRow", [this](Scene&) { makeRow(1); });
    t.runtime.scenes().registerScene("Other", [](Scene&) { content::kit::camera(); });
    t.runtime.scenes().loadSceneNow("WithRow");
    run(0.2);
    // Made after the scene has been loaded, so the picture belongs to that scene just as the row
    // does and has to go with it.
    GameObject* holder = GameObject::createUI("Native", content::kit::canvas("NativeCanvas"));
    auto* native = holder->addComponent<NativeCrossPromo>();
    native->icon = holder->addComponent<Image>();
    run(0.1);
    // One listener is the row and one the picture. Both must take themselves off the event when
    // they are destroyed, because the house manager outlives the scene.
    EXPECT_EQ(house->UpdateAdsAssets().listenerCount(), 2);

    t.runtime.scenes().loadSceneNow("Other");
    run(0.1);
    EXPECT_EQ(house->UpdateAdsAssets().listenerCount(), 0);
    serverAdverts(3);  // would call the destroyed row and picture
    // The one display dates from when the picture was first shown; the update after the unload
    // adds none.
    EXPECT_EQ(events("native_display"), 1);
}

TEST_F(HouseViews, TheNativePictureShowsTheFirstAdvertAndOpensItOnlyBehindTheGate) {
    // The adverts are there before the picture is, so it has to fill itself when it is enabled and
    // not wait for the next update event.
    serverAdverts(2);
    Button* b = content::kit::button(content::kit::canvas("NativeCanvas"), "Native", "art/houseads/banner_paint.svg",
                                     {0, 0}, {600, 300});
    b->gameObject()->setActive(false);  // wired up before it is first shown, as a template is
    auto* native = b->gameObject()->addComponent<NativeCrossPromo>();
    native->btn = b;
    native->icon = b->gameObject()->getComponent<Image>();
    // Enabling is what fills the picture and counts its display, so the button and the image must
    // be set by now.
    b->gameObject()->setActive(true);
    run(0.1);
    EXPECT_EQ(native->url, "https://example.org/app0");
    EXPECT_EQ(native->icon->sprite(), house->ListAdAssets()[0]->Banner());
    EXPECT_EQ(events("native_display"), 1);

    input.tap(ScriptedInput::Target::of(b->gameObject()));
    while (!input.idle()) t.frames(1);
    t.frames(1);
    ASSERT_TRUE(ParentalGate::IsOpen());
    EXPECT_TRUE(opened.empty());
    // The click is counted together with the opening, once the gate is passed, so a tap that a
    // child gives up at the gate leaves no count.
    EXPECT_EQ(events("native_click"), 0);
    ASSERT_TRUE(testing_support::passParentalGate(t, input));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/app0"}));
    EXPECT_EQ(events("native_click"), 1);
}

TEST_F(HouseViews, TheParentsPanelOpensThePageWithAllThreeViews) {
    GameObject* canvas = content::kit::canvas("PanelCanvas");
    // Instantiates the template that the parents' panel names, so the checks run on the authored
    // page and not on a copy built by the test.
    GameObject* page =
        t.runtime.templates().instantiate(Game::Scripts::Parents::ParentsPanel::kMoreAppsTemplateName, canvas);
    ASSERT_NE(page, nullptr);
    run(0.2);
    std::vector<VeyAdsIconManager*> rows;
    page->getComponentsInChildren(rows);
    ASSERT_EQ(rows.size(), 1u);
    // No server adverts yet: the row is empty and its heading hidden, so it never repeats the list.
    EXPECT_EQ(rows[0]->itemIcons.size(), 0u);
    GameObject* popular = page->findChild("Panel")->findChild("RowLabel");
    ASSERT_TRUE(popular);
    EXPECT_FALSE(popular->activeSelf());
    std::vector<NativeCrossPromo*> natives;
    page->getComponentsInChildren(natives);
    EXPECT_EQ(natives.size(), 1u);
    std::vector<ItemCrossPromo*> list;
    page->getComponentsInChildren(list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->packageName, "zubby.pebbleton.paints");
    // Each of our apps has its name and a line about it beside its icon.
    std::vector<Text*> texts;
    page->getComponentsInChildren(texts);
    // All texts of the page go into one set, so the names are found wherever they stand and in
    // whatever order.
    std::set<std::string> seen;
    for (Text* text : texts) seen.insert(text->text());
    for (const char* name : {"Zubby Paints", "Moffle's Music Band", "Tizzy's Garden"})
        EXPECT_TRUE(seen.count(name)) << name;
}

}  // namespace

namespace {

// "Popular" shows the server's apps by name and a line about them, but none the list of all our
// apps already shows and none that lacks its icon, name or line; the big picture is always named.
TEST_F(HouseViews, PopularNamesTheServersAppsThatTheListDoesNotShow) {
    GameObject* canvas = content::kit::canvas("PanelCanvas");
    GameObject* page =
        t.runtime.templates().instantiate(Game::Scripts::Parents::ParentsPanel::kMoreAppsTemplateName, canvas);
    ASSERT_NE(page, nullptr);
    run(0.2);
    GameObject* panel = page->findChild("Panel");
    // Reads a caption afresh on each call, so the same helper serves before and after an update.
    auto caption = [panel](const char* name) { return panel->findChild(name)->getComponent<Text>()->text(); };
    // Before any server advert: the authored picture, named as our first app.
    EXPECT_EQ(caption("NewName"), "Zubby Paints");
    EXPECT_FALSE(caption("NewAbout").empty());

    auto icon = Sprite::load("art/houseads/icon_music.svg");
    const std::string music = "https://play.google.com/store/apps/details?id=zubby.pebbleton.music";
    // This address carries the package id of an app that the list already shows, so the row leaves
    // it out even though its icon, name and line are all there.
    house->ListAdAssets().push_back(std::make_unique<AdAsset>(icon, icon, "", "Music from the server", music, "x"));
    house->ListAdAssets().push_back(std::make_unique<AdAsset>(icon, icon, "", "Gusko's Boats",
                                                              "https://example.org/boats", "Sail boats on a lake."));
    // Has a name and a line but no icon yet. Of the three adverts only the second passes each test
    // for the row.
    house->ListAdAssets().push_back(
        std::make_unique<AdAsset>(nullptr, icon, "", "Icon not here yet", "https://example.org/late", "Soon."));
    house->IsAdsAssetsAble(true);
    house->UpdateAdsAssets().invoke();
    run(0.3);
    GameObject* row = panel->findChild("Icons");
    ASSERT_TRUE(row);
    std::vector<std::string> shown;
    // Only active children count as shown; the row may hold others that are switched off.
    for (auto& child : row->children())
        if (child->activeSelf())
            shown.push_back(child->findChild("Name")->getComponent<Text>()->text() + " / " +
                            child->findChild("About")->getComponent<Text>()->text());
    EXPECT_EQ(shown, std::vector<std::string>{"Gusko's Boats / Sail boats on a lake."});
    EXPECT_TRUE(panel->findChild("RowLabel")->activeSelf());
    // The first advert is one of ours: named in our words, as the list beside names it.
    EXPECT_EQ(caption("NewName"), "Moffle's Music Band");
}

// Checks that the caption always belongs to the picture above it: the server's name may appear
// only together with the server's banner.
TEST_F(HouseViews, TheBigPictureOfAnotherAppTakesTheServersNameOnlyWithItsBanner) {
    GameObject* canvas = content::kit::canvas("PanelCanvas");
    GameObject* page =
        t.runtime.templates().instantiate(Game::Scripts::Parents::ParentsPanel::kMoreAppsTemplateName, canvas);
    ASSERT_NE(page, nullptr);
    run(0.2);
    GameObject* panel = page->findChild("Panel");
    auto caption = [panel](const char* name) { return panel->findChild(name)->getComponent<Text>()->text(); };
    auto icon = Sprite::load("art/houseads/icon_music.svg");
    // Its banner still downloading: the authored picture and its name stay.
    house->ListAdAssets().push_back(
        std::make_unique<AdAsset>(icon, nullptr, "", "Gusko's Boats", "https://example.org/boats", "Sail boats."));
    // The first update announces an advert whose banner is still null. The view has to keep the
    // authored picture and not show an empty one or a name that does not fit.
    house->IsAdsAssetsAble(true);
    house->UpdateAdsAssets().invoke();
    run(0.3);
    EXPECT_EQ(caption("NewName"), "Zubby Paints");
    // The banner arrives on the same advert, but the view learns of it only from the next update
    // event, so that is sent again. The list and its ready mark stay as they were.
    house->ListAdAssets()[0]->SetBanner(icon);
    house->UpdateAdsAssets().invoke();
    run(0.3);
    EXPECT_EQ(caption("NewName"), "Gusko's Boats");
    EXPECT_EQ(caption("NewAbout"), "Sail boats.");
}

}  // namespace
