#include "engine/services/ads/AdScreens.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/services/ads/BannerView.h"
#include "engine/services/ads/FullScreenAd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::ads {

namespace {

const Color kSlate{0.184f, 0.227f, 0.29f, 1};
const Color kTag{1, 0.824f, 0.247f, 1};
const Color kPaper{0.933f, 0.949f, 0.969f, 1};

void stretch(GameObject* g) {
    auto* rt = g->rectTransform();
    rt->setAnchors({0, 0}, {1, 1});
    rt->setSizeDelta({0, 0});
    rt->setAnchoredPosition({0, 0});
}

// On the app's advert layer, at the order the app gives the kind of screen, seen through the
// overlay camera: an advert and the banner cover the whole screen, also the strip the scene
// leaves free for the banner.
GameObject* rootCanvas(const std::string& name, int order) {
    const AppDescription& app = Application::description();
    Canvas* c = Canvas::createRoot(name, order);
    c->worldCamera = Camera::overlayCamera();
    c->updatePlacement();
    if (!app.advertLayer.empty())
        c->sortingLayerName = app.advertLayer;
    else if (!app.sortingLayers.empty())
        c->sortingLayerName = app.sortingLayers.back();
    Runtime::current().scenes().dontDestroyOnLoad(c->gameObject());
    return c->gameObject();
}

Image* box(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color color, const char* art = nullptr,
           bool raycast = false) {
    GameObject* g = GameObject::createUI(name, parent);
    auto* img = g->addComponent<Image>();
    if (art) img->setSprite(Sprite::load(art));
    img->setColor(color);
    img->raycastTarget = raycast;
    g->rectTransform()->setSize(size);
    g->rectTransform()->setAnchoredPosition(pos);
    return img;
}

Text* label(GameObject* parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size, float fontSize,
            Color color, TextAlign align = TextAlign::MiddleCenter) {
    GameObject* g = GameObject::createUI(name, parent);
    auto* t = g->addComponent<Text>();
    t->setText(text);
    t->fontSize = fontSize;
    t->bold = true;
    t->alignment = align;
    t->richText = false;
    t->setColor(color);
    t->raycastTarget = false;
    g->rectTransform()->setSize(size);
    g->rectTransform()->setAnchoredPosition(pos);
    return t;
}

// The yellow "Advertisement" tag every advert carries.
void adTag(GameObject* parent, Vec2 pos, float fontSize) {
    Image* tag = box(parent, "Advertisement", pos, {fontSize * 8.2f, fontSize * 1.5f}, kTag);
    label(tag->gameObject(), "Label", "Advertisement", {0, 0}, {fontSize * 8.2f, fontSize * 1.5f}, fontSize, kSlate);
}

}  // namespace

bool AdScreen::closable() const { return Time::unscaledTime() - shownAt >= closeDelay; }

void AdScreen::onUpdate() {
    double t = Time::unscaledTime() - shownAt;
    GameObject* close = closeButton.get();
    if (close && !close->activeSelf() && t >= closeDelay) close->setActive(true);
    // The text changes once a second; it is only rebuilt then.
    int left = int(std::ceil((rewarded ? rewardSeconds : closeDelay) - t));
    if (left < 0) left = 0;
    Text* c = countdown.get();
    if (c && left != shownCount_) {
        shownCount_ = left;
        if (rewarded)
            c->setText(left > 0 ? "Reward in " + std::to_string(left) + " s" : "Reward earned!");
        else
            c->setText(left > 0 ? std::to_string(left) : "");
    }
    if (rewarded && !rewardDone_ && t >= rewardSeconds) {
        rewardDone_ = true;
        if (auto a = ad.lock()) a->CountdownDone();
    }
}

GameObject* buildFullScreen(const std::shared_ptr<FullScreenAd>& ad, double closeDelay, double rewardSeconds) {
    const bool rewarded = ad->Format() == AdFormat::Rewarded;
    GameObject* root = rootCanvas("Ad Network Advert", Application::description().fullScreenAdvertOrder);
    // The backdrop takes every press, so nothing of the game underneath can be hit.
    Image* dim = box(root, "Backdrop", {0, 0}, {0, 0}, {0.08f, 0.1f, 0.14f, 0.9f}, nullptr, true);
    stretch(dim->gameObject());
    // Slate with a paper inside and a striped top edge: plain fills but for the stripes, so the
    // frame holds no full-size picture and the painter skips what the paper covers.
    GameObject* panel = box(root, "Frame", {0, 0}, {1500, 900}, kSlate)->gameObject();
    box(panel, "Paper", {0, 0}, {1476, 820}, kPaper);
    box(panel, "Stripes", {0, 424}, {1476, 28}, Color::white(), "art/ads/ad_frame_stripes.svg");
    adTag(panel, {-520, 380}, 34);
    const char* kind = rewarded                            ? "Rewarded test advert"
                       : ad->Format() == AdFormat::AppOpen ? "App-open test advert"
                                                           : "Test advert";
    label(panel, "Kind", kind, {120, 380}, {700, 60}, 34, kSlate, TextAlign::MiddleLeft);

    // The advert's content: a tap is a click, which a simulated advert only reports.
    Image* content = box(panel, "Content", {0, 10}, {640, 400}, Color::white(), "art/ads/ad_sample.svg", true);
    std::weak_ptr<FullScreenAd> weak = ad;
    content->gameObject()->addComponent<Button>()->onClick.addListener([weak] {
        if (auto a = weak.lock()) a->ContentTapped();
    });
    label(panel, "Title", "Toy Blocks Land", {0, -270}, {1000, 80}, 60, kSlate);
    label(panel, "Note", "A simulated advert from the test ad network", {0, -350}, {1200, 50}, 30,
          {0.35f, 0.4f, 0.48f, 1});

    auto* screen = root->addComponent<AdScreen>();
    screen->ad = ad;
    screen->rewarded = rewarded;
    screen->shownAt = Time::unscaledTime();
    screen->closeDelay = closeDelay;
    screen->rewardSeconds = rewardSeconds;
    screen->countdown = label(panel, "Countdown", "", {420, 380}, {300, 60}, 34, kSlate, TextAlign::MiddleRight);

    Image* closeImg = box(panel, "Close", {690, 390}, {120, 120}, Color::white(), "art/ads/ad_close.svg", true);
    closeImg->gameObject()->addComponent<Button>()->onClick.addListener([weak] {
        if (auto a = weak.lock()) a->ClosePressed();
    });
    closeImg->gameObject()->setActive(false);
    screen->closeButton = closeImg->gameObject();
    screen->onUpdate();  // the count-down's first text
    return root;
}

GameObject* buildBannerStrip(const std::shared_ptr<BannerView>& view) {
    GameObject* root = rootCanvas("Ad Network Banner", Application::description().bannerAdvertOrder);
    const AdSize& size = view->Size();
    const bool bottom = view->Position() == AdPosition::Bottom;
    GameObject* strip = GameObject::createUI("Banner", root);
    auto* rt = strip->rectTransform();
    rt->setAnchors({0, bottom ? 0.f : 1.f}, {1, bottom ? 0.f : 1.f});
    rt->setPivot({0.5f, bottom ? 0.f : 1.f});
    rt->setSizeDelta({0, float(size.height)});
    rt->setAnchoredPosition({0, 0});
    auto* bg = strip->addComponent<Image>();
    bg->setColor(kSlate);
    // A strip along the bottom edge lies where children rest their wrists: it takes no taps there, so
    // a resting hand never opens the parental gate in the middle of a game. At the top it does.
    bg->raycastTarget = !bottom;
    if (!bottom) {
        std::weak_ptr<BannerView> weak = view;
        strip->addComponent<Button>()->onClick.addListener([weak] {
            if (auto v = weak.lock()) v->ContentTapped();
        });
    }
    float h = float(size.height);
    float font = std::min(28.f, h * 0.5f);
    GameObject* inner = GameObject::createUI("Content", strip);
    inner->rectTransform()->setSize({size.fullWidth ? 1200.f : float(size.width) * 2.2f, h});
    adTag(inner, {-inner->rectTransform()->sizeDelta().x / 2 + font * 4.3f, 0}, font);
    box(inner, "Picture", {0, 0}, {h * 200 / 44 * 0.85f, h * 0.85f}, Color::white(), "art/ads/ad_banner_sample.svg");
    label(inner, "Title", "Toy Blocks Land - test banner", {390, 0}, {520, h}, font, Color::white(),
          TextAlign::MiddleLeft);
    return root;
}

}  // namespace engine::ads
