/*
 * Builds the scene objects that the game templates and screens are assembled from, and holds the
 * number of turns for each mini-game. The visual helpers rest on one another: image() creates a UI
 * child and hands it to picture() for the sprite, and buttons, full-screen pictures and scene
 * pieces all go through image(). Effects work differently: defineEffects() only stores factories
 * in the runtime's template registry, and the objects are made later, when a template is built.
 * The turns table is shared by the whole process, while templates belong to the runtime they were
 * defined in.
 */
#include "content/kit/Kit.h"

#include <map>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Camera.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "src/frame/effects/AnimControl.h"
#include "src/frame/effects/FxBong.h"
#include "src/frame/effects/ParticleEmitter.h"
#include "src/frame/effects/ParticleFX.h"
#include "src/interaction/AnimationSpineController.h"

namespace content::kit {

using namespace engine;

GameObject* camera() {
    GameObject* cam = GameObject::create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().setPosition({0, 0, -10});
    cam->addComponent<Camera>()->setBackgroundColor({0.66f, 0.89f, 1.0f, 1});
    return cam;
}

GameObject* canvas(const std::string& name, int sortingOrder) {
    Canvas* c = Canvas::createRoot(name, sortingOrder);
    c->gameObject()->setTag("Canvas");
    return c->gameObject();
}

Image* picture(GameObject* g, const std::string& art, bool raycast) {
    auto* img = g->addComponent<Image>();
    img->raycastTarget = raycast;
    // Empty art leaves the image without a sprite, for a flat colour or a picture set later at run
    // time.
    img->setSprite(art.empty() ? nullptr : Sprite::load(art));
    return img;
}

Image* image(GameObject* parent, const std::string& name, const std::string& art, Vec2 pos, Vec2 size, bool raycast) {
    GameObject* g = GameObject::createUI(name, parent);
    Image* img = picture(g, art, raycast);
    auto sprite = img->sprite();
    // One non-positive side is enough to replace both: {300, 0} gives the picture's own size, not
    // a width of 300. Without a sprite there is nothing to measure, so it becomes 100x100.
    if (size.x <= 0 || size.y <= 0) size = sprite ? sprite->pixelSize() : Vec2{100, 100};
    g->rectTransform()->setSize(size);
    g->rectTransform()->setAnchoredPosition(pos);
    return img;
}

// With the anchors on the parent's corners, the size delta is the difference from the parent's
// size, so zero makes the rectangle follow the parent exactly.
static void stretch(GameObject* g) {
    g->rectTransform()->setAnchors({0, 0}, {1, 1});
    g->rectTransform()->setSizeDelta({0, 0});
    g->rectTransform()->setAnchoredPosition({0, 0});
}

Image* fullScreenImage(GameObject* parent, const std::string& name, const std::string& art, bool raycast) {
    // The size here only keeps image() from taking the picture's own; stretch() then replaces it.
    Image* img = image(parent, name, art, {0, 0}, {1920, 1080}, raycast);
    stretch(img->gameObject());
    return img;
}

Image* fullScreenColor(GameObject* parent, const std::string& name, Color color, bool raycast) {
    GameObject* g = GameObject::createUI(name, parent);
    stretch(g);
    auto* img = g->addComponent<Image>();
    img->setColor(color);
    img->raycastTarget = raycast;
    return img;
}

Image* scenePiece(GameObject* parent, const ScenePiece& s, const char* art) {
    if (!art) art = s.art;
    // Turns a top-left corner with y down into a centre with y up. The sun at (1622, 52), 156x156,
    // gets x 1622 + 78 - 960 = 740 and y 540 - (52 + 78) = 410.
    const Vec2 centre{float(s.x) + float(s.w) / 2 - 960, 540 - (float(s.y) + float(s.h) / 2)};
    Image* img = image(parent, art ? "Piece" : "Fill", art ? art : "", centre, {float(s.w), float(s.h)});
    // Shifts bind tighter than &, so each channel is shifted down first and then masked: 0xA8E4FF
    // gives 168, 228 and 255, each divided by 255.
    if (!art)
        img->setColor({float(s.rgb >> 16 & 255) / 255, float(s.rgb >> 8 & 255) / 255, float(s.rgb & 255) / 255, 1});
    return img;
}

void scenePieces(GameObject* parent, std::span<const ScenePiece> pieces) {
    for (const ScenePiece& s : pieces) scenePiece(parent, s);
}

void street(GameObject* parent) {
    // Drawn by tools/assetgen/make_street.py.
    static constexpr ScenePiece kStreet[] = {
        {nullptr, 0, 0, 1920, 1080, 0xA8E4FF},
        {"art/game2/sun.svg", 1622, 52, 156, 156},
        {"art/game2/cloud.svg", 270, 88, 230, 100},
        {"art/game2/hills.svg", 0, 490, 1920, 210},
        {"art/game2/house_pink.svg", 52, 222, 356, 478},
        {"art/game2/house_yellow.svg", 492, 282, 316, 418},
        {"art/game2/house_blue.svg", 1112, 192, 376, 508},
        {"art/game2/tree_big.svg", 1542, 412, 196, 288},
        {"art/game2/tree_small.svg", 850, 492, 136, 208},
    };
    // Later pieces cover earlier ones, so the sky fill comes first and the bands below come last.
    // The hills, houses and trees end at y 700, and the first band, starting at 696, covers their
    // bottom edge.
    scenePieces(parent, kStreet);
    // The pavement with its line, the kerb and the road, as bands across the street from the top
    // down (y, height, colour); the outlines between them are bands of the outline colour.
    constexpr unsigned outline = 0x3D2B4F, pavement = 0xE8DCCB;
    // Each band starts where the one before ends (696 + 8 = 704, 704 + 33 = 737) and the last
    // reaches 868 + 212 = 1080. Changing one height means moving every band after it, or a gap or
    // overlap appears.
    const int bands[][3] = {{696, 8, outline}, {704, 33, pavement}, {737, 6, 0xCFC1AD}, {743, 95, pavement},
                            {838, 8, outline}, {846, 14, 0xB8B8C4}, {860, 8, outline},  {868, 212, 0x6E6E7E}};
    // The table holds ints, and braces refuse a narrowing conversion of a run-time int to
    // unsigned, hence the cast.
    for (const auto& [y, h, rgb] : bands) scenePiece(parent, {nullptr, 0, y, 1920, h, unsigned(rgb)});
    // Six marks, at x 60 to 1660, each 160 long with a gap of 160.
    for (int x = 60; x < 1920; x += 320) scenePiece(parent, {"art/game2/lane_mark.svg", x, 966, 160, 20});
}

Button* button(GameObject* parent, const std::string& name, const std::string& art, Vec2 pos, Vec2 size,
               std::function<void()> onClick) {
    Image* img = image(parent, name, art, pos, size, true);
    auto* b = img->gameObject()->addComponent<Button>();
    // An empty callback is not added, since calling an empty std::function throws; the caller can
    // still add listeners to the returned button.
    if (onClick) b->onClick.addListener(std::move(onClick));
    return b;
}

GameObject* figure(GameObject* parent, const std::string& name, const std::string& rig, Vec2 feet, float scale,
                   const std::string& skin) {
    GameObject* g = GameObject::createUI(name, parent);
    // Built switched off so the player reads its rig on creation, also when made at run time.
    g->setActive(false);
    auto* rt = g->rectTransform();
    // The pivot at the bottom centre makes the anchored position the feet, and scaling keeps them
    // in place: at 0.75 the 300x420 box becomes 225x315 above the same point.
    rt->setPivot({0.5f, 0});
    rt->setSize({300, 420});
    rt->setAnchoredPosition(feet);
    g->transform().setLocalScale({scale, scale, 1});
    auto* p = g->addComponent<SkeletonGraphic>();
    p->skeletonDataAsset = "art/characters/" + rig + "/rig.json";
    p->initialSkinName = skin;
    p->startingAnimation = "idle";
    p->startingLoop = true;
    g->addComponent<JRB::Animation::AnimationSpineController>();
    g->addComponent<Game::Scripts::Anim::AnimControl>();
    // Must stay after the rig, skin and starting animation are set, as switching on is when they
    // are read.
    g->setActive(true);
    return g;
}

Image* invisibleHit(GameObject* g) {
    auto* hit = g->addComponent<Image>();
    // Zero alpha hides the image but leaves its rectangle in place for pointer hits.
    hit->setColor({1, 1, 1, 0});
    hit->raycastTarget = true;
    return hit;
}

GameObject* marker(GameObject* parent, const std::string& name, Vec2 pos) {
    GameObject* g = GameObject::createUI(name, parent);
    g->rectTransform()->setSize({0, 0});
    g->rectTransform()->setAnchoredPosition(pos);
    return g;
}

GameObject* group(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    GameObject* g = GameObject::createUI(name, parent);
    g->rectTransform()->setSize(size);
    g->rectTransform()->setAnchoredPosition(pos);
    return g;
}

namespace {

using Game::Scripts::FX::ParticleEmitter;

// One effect: a ParticleFX root with an emitter. Sizes are in effect units: the spawner scales
// the root by 150-300, so 1 unit is 150-300 canvas pixels.
struct FxRecipe {
    const char* name;
    const char* art;
    // Goes to the ParticleFX root, apart from the emitter's own particle lifetime. Where a recipe
    // sets both, this one is 0.2 s longer, so particles from the opening burst can finish.
    float life;
    // A plain function pointer, so the lambdas in the recipes cannot capture anything.
    void (*tune)(ParticleEmitter&);
};

void defineFx(Runtime& rt, const FxRecipe& recipe) {
    // The factory runs after defineEffects() has returned and its recipe array is gone, so it
    // captures a copy. The copied pointers stay valid because they point to string literals.
    FxRecipe s = recipe;
    rt.templates().define(s.name, [s](GameObject* staging) {
        GameObject* g = GameObject::createUI(s.name, staging);
        g->rectTransform()->setSize({1, 1});
        g->addComponent<Game::Scripts::FX::ParticleFX>()->_lifeTime = s.life;
        auto* e = g->addComponent<ParticleEmitter>();
        e->sprite = s.art;
        // Runs last, and whatever a recipe leaves out keeps the emitter's default.
        s.tune(*e);
        return g;
    });
}

}  // namespace

void defineEffects(Runtime& rt) {
    const FxRecipe recipes[] = {
        {"FX Mouse", "art/fx/sparkle.svg", 0.7f,
         [](ParticleEmitter& e) {
             // A burst equal to the maximum releases the whole allowance at once.
             e.maxParticles = e.burst = 8;
             e.speedMin = 0.3f;
             e.speedMax = 0.8f;
             e.startSize = 0.25f;
             e.endSize = 0.05f;
             e.lifetime = 0.5f;
         }},
        {"FX Drag", "art/fx/drag_sparkle.svg", 1.0f,
         [](ParticleEmitter& e) {
             e.maxParticles = 16;
             // Starts with 2 and adds 14 a second for 0.8 s, about 13 in all, which stays under
             // the cap of 16.
             e.burst = 2;
             e.rate = 14;
             e.emitDuration = 0.8f;
             e.speedMin = 0.05f;
             e.speedMax = 0.25f;
             e.startSize = 0.2f;
             e.endSize = 0.05f;
         }},
        {"FX Light", "art/fx/light.svg", 1.2f,
         [](ParticleEmitter& e) {
             e.maxParticles = e.burst = 6;
             e.speedMin = 0.02f;
             e.speedMax = 0.15f;
             e.startSize = 0.5f;
             e.endSize = 0.9f;
             e.spinMax = 60;
             e.lifetime = 1.0f;
         }},
        {"FX Smoke", "art/fx/smoke.svg", 1.2f,
         [](ParticleEmitter& e) {
             e.maxParticles = e.burst = 8;
             e.speedMin = 0.2f;
             e.speedMax = 0.5f;
             e.spreadDegrees = 140;
             e.startSize = 0.4f;
             e.endSize = 0.8f;
             e.startAlpha = 0.9f;
             e.lifetime = 1.0f;
         }},
        {"FX Blast", "art/fx/blast.svg", 0.8f,
         [](ParticleEmitter& e) {
             e.maxParticles = e.burst = 10;
             e.speedMin = 1.5f;
             e.speedMax = 3.5f;
             e.startSize = 0.6f;
             e.endSize = 0.15f;
             e.gravity = 3;
             e.lifetime = 0.6f;
         }},
    };
    for (auto& s : recipes) defineFx(rt, s);
    for (int i = 1; i <= 3; ++i) {
        std::string name = "FX Bong" + std::to_string(i);
        std::string art = "art/fx/bubble" + std::to_string(i) + ".svg";
        // Name and art are captured by value because both are locals of one loop pass. Unlike the
        // recipes above, the size here is in canvas pixels, not effect units.
        rt.templates().define(name, [name, art](GameObject* staging) {
            GameObject* g = GameObject::createUI(name, staging);
            auto* img = g->addComponent<Image>();
            img->setSprite(Sprite::load(art));
            g->rectTransform()->setSize({140, 140});
            g->addComponent<Game::Scripts::FX::FxBong>();
            return g;
        });
    }
}

namespace {
std::map<std::string, int>& turnsTable() {
    // Created on the first call, so the table exists whichever registration reaches it first.
    static std::map<std::string, int> t;
    return t;
}
}  // namespace

// Setting a key again replaces its earlier value.
void setGameTurns(const std::string& levelKey, int turns) { turnsTable()[levelKey] = turns; }

int gameTurns(const std::string& levelKey) {
    // Uses find() rather than [], so asking about an unknown key does not add it to the table.
    auto it = turnsTable().find(levelKey);
    return it == turnsTable().end() ? 0 : it->second;
}

static void registerEffects(Runtime& rt) { defineEffects(rt); }
ENGINE_REGISTER(registerEffects);

}  // namespace content::kit
