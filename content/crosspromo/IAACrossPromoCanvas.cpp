// The "IAA CrossPromo Canvas" template: the self-contained cross-promotion unit. Two full-screen
// screens over everything but the parental gate, each marked "Ad" in its corner so it never
// passes for the game: the interstitial (a picture per screen shape, or the video) and the
// rewarded video. The close button sits in a ring that fills before it unlocks; the store button
// opens the promoted app behind the gate.
#include "content/kit/Kit.h"
#include "content/parents/ParentsUi.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "src/ads/crosspromo/CrossPromoIAA.h"

namespace {

using namespace engine;
using namespace JRB::CrossPromoIAA;
namespace kit = content::kit;
namespace parents = content::parents;

constexpr int kOrder = 900;  // adverts stay under the parental gate (1000)
const char* kPromoted = "zubby.pebbleton.paints";

// The parts both screens have: the frozen-game backdrop, the video, the tag, close and store.
void buildCommon(GameObject* screen, CrossPromoScreen* s) {
    kit::fullScreenColor(screen, "Backdrop", {0.08f, 0.09f, 0.16f, 1});
    GameObject* video = GameObject::createUI("Video", screen);
    video->rectTransform()->setSize({2208, 1242});
    auto* raw = video->addComponent<RawImage>();
    raw->raycastTarget = false;
    s->videoImage = raw;
    s->videoPlayer = video->addComponent<VideoPlayer>();
    video->setActive(false);
    s->videoClipPhone = "video/iaa_phone.mp4";
    s->videoClipTablet = "video/iaa_tablet.mp4";
    s->packageName = kPromoted;

    // Top-left, anchored to the corner so wide screens keep it there.
    GameObject* tag = kit::image(screen, "AdTag", "art/crosspromo/ad_tag.svg", {0, 0}, {120, 64})->gameObject();
    tag->rectTransform()->setAnchors({0, 1}, {0, 1});
    tag->rectTransform()->setAnchoredPosition({90, -60});
    parents::label(tag, "Text", "Ad", {0, 0}, {120, 64}, 36);

    GameObject* corner = kit::group(screen, "CloseCorner", {0, 0}, {150, 150});
    corner->rectTransform()->setAnchors({1, 1}, {1, 1});
    corner->rectTransform()->setAnchoredPosition({-100, -100});
    Image* ring = kit::image(corner, "Fill", "art/crosspromo/fill_ring.svg", {0, 0}, {150, 150});
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->setFillAmount(0);
    s->fillCloseButton = ring;
    s->buttonClose = kit::button(corner, "Close", "art/houseads/close.svg", {0, 0}, {110, 110});
    s->buttonClose->interactable = false;

    GameObject* store = kit::group(screen, "StoreCorner", {0, 0}, {360, 120});
    store->rectTransform()->setAnchors({1, 0}, {1, 0});
    store->rectTransform()->setAnchoredPosition({-240, 190});  // clear of the wrist band at the bottom
    s->openLink = kit::button(store, "OpenLink", "art/houseads/btn_store.svg", {0, 0}, {360, 120});
}

GameObject* buildCanvas(GameObject* staging) {
    GameObject* root = parents::overlayCanvas(staging, CrossPromoIAA::kTemplateName, kOrder);
    auto* unit = root->addComponent<CrossPromoIAA>();

    GameObject* inter = GameObject::createUI("Interstitials", root);
    inter->rectTransform()->setAnchors({0, 0}, {1, 1});
    inter->rectTransform()->setSizeDelta({0, 0});
    auto* i = inter->addComponent<Interstitials>();
    buildCommon(inter, i);
    const struct {
        const char* shape;
        const char* label;
        Vec2 size;
    } shapes[] = {{"normal", "16:9", {1920, 1080}}, {"long", "19.5:9", {2340, 1080}}, {"tablet", "4:3", {1440, 1080}}};
    for (const auto& sh : shapes) {
        ConfigInterstitials config;
        config.ScreenAspectRatio = sh.label;
        for (int n = 1; n <= 2; ++n)
            if (auto sprite =
                    Sprite::load(std::string("art/crosspromo/iaa_") + sh.shape + "_" + std::to_string(n) + ".svg"))
                config.Pictures.push_back(sprite);
        i->configInterstitials.push_back(config);
        Image* frame = kit::image(inter, std::string("Picture_") + sh.shape,
                                  std::string("art/crosspromo/iaa_") + sh.shape + "_1.svg", {0, 0}, sh.size);
        frame->gameObject()->setActive(false);
        i->AspectImages.emplace_back(frame);
    }
    // the picture frames lie under the tag and buttons
    for (auto& img : i->AspectImages) img->gameObject()->transform().setSiblingIndex(1);
    inter->setActive(false);
    unit->interstitials = i;

    GameObject* reward = GameObject::createUI("RewardedVideo", root);
    reward->rectTransform()->setAnchors({0, 0}, {1, 1});
    reward->rectTransform()->setSizeDelta({0, 0});
    auto* r = reward->addComponent<RewardedVideo>();
    buildCommon(reward, r);
    reward->setActive(false);
    unit->rewardedVideo = r;
    return root;
}

void registerCanvas(Runtime& rt) { rt.templates().define(CrossPromoIAA::kTemplateName, buildCanvas); }

}  // namespace

ENGINE_REGISTER(registerCanvas);
