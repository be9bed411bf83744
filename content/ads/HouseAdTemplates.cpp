// The house-advert screens, each in a landscape and a portrait layout: "Interstitials ads
// landscape/portrait", "Video reward ads landscape/portrait", and the count-down prompt
// "Reward inter popup". They draw on the "Overlay" layer under the parental gate (order 1000), so
// the gate opened from a store button shows over them. Every control is at least 110 reference
// pixels each way and none sits in the bottom 8% of the screen.
#include <string>

#include "content/kit/Kit.h"
#include "content/parents/ParentsUi.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "src/ads/house/InterstitialsAdsFormat.h"
#include "src/ads/house/RewardInterstitialPopup.h"
#include "src/ads/house/StopRewardAdsPopup.h"
#include "src/ads/house/VeyAdsManager.h"
#include "src/ads/house/VideoRewardAdsFormat.h"
#include "src/toolkit/KeepRatio.h"

namespace {

using namespace engine;
using namespace JRB::Ads::Format;
using JRB::Ads::VeyAdsManager;
using JRB::Common::KeepRatio;
namespace kit = content::kit;
namespace parents = content::parents;

constexpr int kAdOrder = 900;  // under the parental gate
const Color kDim{0.16f, 0.11f, 0.22f, 0.92f};
const Color kCream{1.0f, 0.96f, 0.88f, 1};

// Positions (reference pixels from the canvas centre, y up) of one orientation.
struct Layout {
    // The media and strip are centred on their points, so edges lie half a size away. In landscape
    // the media spans y -230 to 390 and the strip -440 to -240, which leaves a 10-pixel gap.
    // Moving or resizing one means checking the other.
    Vec2 media, mediaBox;   // the banner or video and the box it fits in
    Vec2 strip, stripSize;  // the cream panel with icon, title and store button
    Vec2 icon, title, titleSize, store;
    Vec2 close;  // centre of the close area
    float titleFont;
};

// Landscape: 1920 x 1080. Portrait: the canvas is 1080 tall and about 608 wide (9:16).
const Layout kLandscape{{0, 80},      {1200, 620}, {0, -340},   {1500, 200}, {-600, -340},
                        {-120, -340}, {620, 110},  {520, -340}, {640, 470},  52};
// The 580-wide strip leaves about 14 pixels on each side of the 608-wide canvas. There is no room
// for the store button beside the title as in landscape, so it sits lower in a taller strip. The
// strip ends at y -360, above the bottom 8%, which starts near -454.
const Layout kPortrait{{0, 150},   {560, 420}, {0, -210}, {580, 300}, {-190, -160},
                       {50, -160}, {300, 100}, {0, -285}, {150, 470}, 34};

// The dimmer is the first child, so whatever a builder adds later draws over it and gets its
// presses first.
GameObject* adCanvas(GameObject* staging, const std::string& name) {
    GameObject* root = parents::overlayCanvas(staging, name, kAdOrder);
    // Takes every press that misses the advert's own controls, so the frozen game never reacts.
    kit::fullScreenColor(root, "Dimmer", kDim);
    return root;
}

// The media object is not moved under the box. The box is an empty sibling whose rectangle
// KeepRatio samples, and FullObject mode applies to the media itself. The video screen calls this
// twice, so its root holds two children named "MediaBox" and the name alone does not identify one.
KeepRatio* mediaBox(GameObject* root, const Layout& l, GameObject* media) {
    GameObject* box = kit::group(root, "MediaBox", l.media, l.mediaBox);
    auto* keep = media->addComponent<KeepRatio>();
    keep->SampleRect(box->rectTransform());
    keep->Mode1(KeepRatio::Mode::FullObject);
    return keep;
}

// The cream strip: icon, title and the store button.
void infoStrip(GameObject* root, const Layout& l, AdsFormatBase* f, Button*& download) {
    // The panel is made before its contents so that they draw on top of it.
    kit::image(root, "Strip", "art/houseads/panel_title.svg", l.strip, l.stripSize);
    f->iconImage = kit::image(root, "Icon", "art/houseads/icon_paint.svg", l.icon, {150, 150});
    f->nameText =
        parents::label(root, "Title", "", l.title, l.titleSize, l.titleFont, parents::kInk, TextAlign::MiddleLeft);
    // Handed back through the reference because each screen type keeps the button in its own
    // field, while the icon, title and info badge go straight into the shared base.
    download = kit::button(root, "Download", "art/houseads/btn_store.svg", l.store, {330, 110});
    // The badge centre is 30 pixels in from the strip's top right corner, which leaves 10 pixels
    // around the 40-pixel picture. In landscape that is (720, -270), in portrait (260, -90).
    f->inforBtn = kit::image(root, "Info", "art/houseads/check.svg",
                             {l.strip.x + l.stripSize.x / 2 - 30, l.strip.y + l.stripSize.y / 2 - 30}, {40, 40})
                      ->gameObject();
}

// Builds one orientation and connects its controls to the format component. The root is returned
// inactive, so a copy stays hidden until it is shown.
GameObject* buildInterstitial(GameObject* staging, const Layout& l, const char* name) {
    GameObject* root = adCanvas(staging, name);
    auto* f = root->addComponent<InterstitialsAdsFormat>();

    GameObject* banner = GameObject::createUI("Banner", root);
    banner->rectTransform()->setAnchoredPosition(l.media);
    // Starts at the full box size; the KeepRatio added below takes the same box as its limit.
    banner->rectTransform()->setSize(l.mediaBox);
    kit::picture(banner, "art/houseads/banner_paint.svg", true);
    banner->addComponent<Button>();
    f->bannerImage = mediaBox(root, l, banner);

    Button* download = nullptr;
    infoStrip(root, l, f, download);
    f->downloadBtn = download;

    Button* close = kit::button(root, "Close", "art/houseads/close_cover.svg", l.close, {260, 110});
    f->closeBtn = close;
    // The word spans x -115 to 35 and the number 35 to 115, so they meet without overlapping
    // inside the 260-wide cover.
    f->closeText = parents::label(close->gameObject(), "CloseText", "Close", {-40, 0}, {150, 80}, 40, Color::white());
    f->closeTimeText = parents::label(close->gameObject(), "CloseTime", "5", {75, 0}, {80, 80}, 44, Color::white());
    // Occupies the same spot as the count-down number, so only one of the two should be visible at
    // a time.
    f->checkMarkCloseObj =
        kit::image(close->gameObject(), "CloseMark", "art/houseads/close.svg", {75, 0}, {80, 80})->gameObject();
    // The same white the label is built with, at 45% opacity.
    f->closeTextColor = {1, 1, 1, 0.45f};
    root->setActive(false);
    return root;
}

GameObject* buildVideoReward(GameObject* staging, const Layout& l, const char* name) {
    GameObject* root = adCanvas(staging, name);
    auto* f = root->addComponent<VideoRewardAdsFormat>();

    GameObject* video = GameObject::createUI("Video", root);
    video->rectTransform()->setAnchoredPosition(l.media);
    video->rectTransform()->setSize(l.mediaBox);
    // The video surface must catch presses itself for the Button on this object to get them.
    video->addComponent<RawImage>()->raycastTarget = true;
    auto* player = video->addComponent<VideoPlayer>();
    player->isLooping = true;  // the clip is shorter than the count-down
    video->addComponent<Button>();
    f->bannerVideo_VideoPlayer = player;
    f->bannerVideo_KeepRatio = mediaBox(root, l, video);

    // Lies exactly over the video and is made after it, so it covers the clip once activated. It
    // has its own KeepRatio because its picture may have a different shape from the video.
    Image* end = kit::image(root, "EndPicture", "art/houseads/banner_paint.svg", l.media, l.mediaBox);
    f->bannerImage_Image = end;
    f->bannerImage_KeepRatio = mediaBox(root, l, end->gameObject());
    end->gameObject()->setActive(false);

    Button* download = nullptr;
    infoStrip(root, l, f, download);
    f->downloadBtn = download;

    // Two widths for the same cover: the wide one holds the remaining-time text, the narrow one
    // the shorter reward text. The button is built at the wide size.
    f->remainSize = {530, 110};
    f->rewardSize = {400, 110};
    // Landscape: top right; portrait: centred, as the wide count-down would not fit beside the edge.
    Vec2 closePos = l.close.x > 500 ? l.close : Vec2{0, l.close.y};
    // In landscape the 530-wide cover at x 640 ends at 905, inside the 960 half-width. In portrait
    // x 150 would put its edge at 415, past the half-width of about 304, so x becomes 0.
    Button* close = kit::button(root, "Close", "art/houseads/close_cover.svg", closePos, f->remainSize);
    f->closeBtn = close;
    f->close_Cover = close->rectTransform();
    f->close_RemainText =
        parents::label(close->gameObject(), "Remain", "30 Seconds Remaining", {-40, 0}, {420, 80}, 32, Color::white());
    f->close_RewardText = parents::label(close->gameObject(), "Reward", "Reward earned", {-40, 0}, {300, 80}, 32,
                                         Color{1, 0.88f, 0.29f, 1});
    GameObject* x = kit::image(close->gameObject(), "X", "art/houseads/close.svg", {0, 0}, {80, 80})->gameObject();
    // Anchored to the cover's right edge, so the cross stays 55 pixels inside it at either width:
    // x 210 when the cover is 530 wide, 145 when it is 400.
    x->rectTransform()->setAnchorMin({1, 0.5f});
    x->rectTransform()->setAnchorMax({1, 0.5f});
    x->rectTransform()->setAnchoredPosition({-55, 0});
    f->close_XIcon = x->getComponent<Image>();

    // The "stop watching?" box.
    GameObject* box = kit::group(root, "StopPopup", {0, 0});
    // First in the box, so it lies under the question and buttons but over the rest of the screen,
    // whose controls get no presses while the box is open.
    kit::fullScreenColor(box, "Block", {0.1f, 0.07f, 0.15f, 0.6f});
    auto* popup = box->addComponent<StopRewardAdsPopup>();
    // The media width tells the orientations apart: 1200 gives a 900-wide panel, 560 gives one of
    // 560 that fits the portrait canvas.
    float w = l.mediaBox.x > 700 ? 900.0f : 560.0f;
    kit::image(box, "Panel", "art/houseads/panel_title.svg", {0, 40}, {w, 420});
    parents::label(box, "Question", "Stop the video?\nNo reward then.", {0, 130}, {w - 80, 180}, 44);
    // The buttons mirror each other about the centre. They sit at x -215 and 215 on the wide
    // panel, and at -130 and 130 on the narrow one, where 40 pixels remain between them.
    popup->resumeBtn = kit::button(box, "Resume", "art/houseads/btn_resume.svg", {-w / 4 + 10, -60}, {220, 120});
    popup->stopBtn = kit::button(box, "Stop", "art/houseads/btn_stop.svg", {w / 4 - 10, -60}, {220, 120});
    f->stopAdsPopup = popup;
    box->setActive(false);
    root->setActive(false);
    return root;
}

// One layout serves this prompt. It makes its own dimmer instead of using adCanvas because the
// component needs that object as its block area. Unlike the other screens, the root is left
// active.
GameObject* buildRewardPopup(GameObject* staging) {
    GameObject* root = parents::overlayCanvas(staging, RewardInterstitialPopup::TemplateName, kAdOrder);
    auto* p = root->addComponent<RewardInterstitialPopup>();
    p->_blockArea = kit::fullScreenColor(root, "BlockArea", kDim)->gameObject();
    GameObject* dialog = kit::group(root, "Dialog", {0, 40}, {900, 640});
    kit::image(dialog, "Panel", "art/houseads/panel_title.svg", {0, 0}, {900, 640});
    GameObject* banners = kit::group(dialog, "Banners", {0, 90}, {720, 360});
    // All the banners share one rectangle, so while several are active the last one covers the
    // others.
    for (const char* app : {"paint", "music", "garden"})
        kit::image(banners, app, std::string("art/houseads/banner_") + app + ".svg", {0, 0}, {720, 360});
    p->_bannerTrans = banners;
    p->_runAdsText = parents::label(dialog, "RunText", "Video starting in 5...", {0, -150}, {800, 70}, 40);
    p->_runAdsBtn = kit::button(dialog, "Run", "art/houseads/btn_resume.svg", {120, -250}, {220, 120});
    p->_closeBtn = kit::button(dialog, "Close", "art/houseads/close.svg", {-160, -250}, {120, 120});
    p->_dialog = dialog;
    return root;
}

void registerHouseAds(Runtime& rt) {
    // The same constant is the template's key and the name of the canvas it builds; keep the two
    // equal when adding a screen.
    rt.templates().define(VeyAdsManager::InterLandscape, [](GameObject* s) {
        return buildInterstitial(s, kLandscape, VeyAdsManager::InterLandscape);
    });
    rt.templates().define(VeyAdsManager::InterPortrait,
                          [](GameObject* s) { return buildInterstitial(s, kPortrait, VeyAdsManager::InterPortrait); });
    rt.templates().define(VeyAdsManager::VideoLandscape,
                          [](GameObject* s) { return buildVideoReward(s, kLandscape, VeyAdsManager::VideoLandscape); });
    rt.templates().define(VeyAdsManager::VideoPortrait,
                          [](GameObject* s) { return buildVideoReward(s, kPortrait, VeyAdsManager::VideoPortrait); });
    // Needs no wrapper, as the builder takes only the staging object and picks its own name.
    rt.templates().define(RewardInterstitialPopup::TemplateName, buildRewardPopup);
}

}  // namespace

ENGINE_REGISTER(registerHouseAds);
