// "RenderTest": a small scene showing each kind of drawing at known places, so a headless run
// with screenshots can be checked pixel by pixel (tests/e2e) and looked at by a person:
//   world sprite, red, 2x2 units at (-6, 2); a blue square turned 45 degrees at (6, 2);
//   a 200x200 mask at canvas (0, 200) clipping a 600x100 green bar;
//   an outlined text at canvas (0, -100); a yellow image at canvas (500, -250), radially filled a
//   quarter clockwise from the bottom (its lower-left quadrant); the logo at canvas (-500, -250);
//   a grey tap target at canvas (-800, 400) that turns orange while toggled on by a click and logs
//   where the pointer was ("RenderTest: tap at x,y"), to check input mapping in a real window.
// Canvas units are reference pixels from the screen centre, y up.
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "engine/render/QuadGeometry.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace content::dev {

using namespace engine;

namespace {

std::shared_ptr<Sprite> solid(Color c, int size = 200) {
    std::vector<uint8_t> px(size_t(size) * size_t(size) * 4);
    RGBA8 b = toRGBA8(c);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = b.r;
        px[i + 1] = b.g;
        px[i + 2] = b.b;
        px[i + 3] = b.a;
    }
    return Sprite::fromTexture(Texture::fromPixels(size, size, std::move(px)));
}

class TapToggle : public Component, public IPointerClickHandler {
public:
    void onPointerClick(PointerEventData& d) override {
        on_ = !on_;
        gameObject()->getComponent<Image>()->setColor(on_ ? Color{1, 0.5f, 0, 1} : Color{0.6f, 0.6f, 0.6f, 1});
        Log::info("RenderTest: tap at " + std::to_string(int(d.position.x)) + "," + std::to_string(int(d.position.y)));
    }

private:
    bool on_ = false;
};

GameObject* box(const char* name, GameObject* parent, Vec2 pos, Vec2 size) {
    GameObject* g = GameObject::createUI(name, parent);
    g->rectTransform()->setAnchoredPosition(pos);
    g->rectTransform()->setSize(size);
    return g;
}

void build(Scene&) {
    GameObject* cam = GameObject::create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().setPosition({0, 0, -10});
    cam->addComponent<Camera>()->setBackgroundColor({0.12f, 0.14f, 0.30f, 1});

    GameObject* sprite = GameObject::create("Sprite");
    sprite->transform().setPosition({-6, 2, 0});
    sprite->addComponent<SpriteRenderer>()->setSprite(solid(Color::red()));

    GameObject* diamond = GameObject::create("Diamond");
    diamond->transform().setPosition({6, 2, 0});
    diamond->transform().setLocalEulerAngles({0, 0, 45});
    diamond->addComponent<SpriteRenderer>()->setSprite(solid({0.1f, 0.3f, 1.0f, 1}));

    GameObject* canvas = Canvas::createRoot("Canvas")->gameObject();

    GameObject* mask = box("Mask", canvas, {0, 200}, {200, 200});
    mask->addComponent<RectMask>();
    box("Masked", mask, {0, 0}, {600, 100})->addComponent<Image>()->setColor({0.1f, 0.8f, 0.2f, 1});

    auto* text = box("Title", canvas, {0, -100}, {900, 160})->addComponent<Text>();
    text->setText("Zubby <color=#FFD700>draws</color>");
    text->fontSize = 110;
    text->outline = true;

    auto* radial = box("Radial", canvas, {500, -250}, {200, 200})->addComponent<Image>();
    radial->setSprite(solid({1.0f, 0.85f, 0.1f, 1}, 64));
    radial->fillMethod = Image::FillMethod::Radial360;
    radial->fillOrigin = 0;
    radial->fillClockwise = true;
    radial->setFillAmount(0.25f);

    GameObject* tap = box("Tap", canvas, {-800, 400}, {160, 120});
    tap->addComponent<Image>()->setColor({0.6f, 0.6f, 0.6f, 1});
    tap->addComponent<TapToggle>();

    auto* logo = box("Logo", canvas, {-500, -250}, {320, 320})->addComponent<Image>();
    logo->setSprite(Sprite::load("art/ui/logo.svg"));
    logo->preserveAspect = true;
}

void registerScene(Runtime& rt) { rt.scenes().registerScene("RenderTest", build); }
ENGINE_REGISTER(registerScene);

}  // namespace

}  // namespace content::dev
