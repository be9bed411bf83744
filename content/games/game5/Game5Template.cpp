// The "Game5" template: a playroom with a line of hooks under the ceiling. Layout in canvas units
// from the centre of the 1920x1080 canvas, y up:
//   eggs       hang from six hooks at x -600..750 (every 270, clear of the menu button), y 440; an egg is 200x260 below
//   its
//              hook and swings about it
//   the middle the chosen egg hangs from (0, 430) at three times its size (600x780, down to -350)
//   Zubby      feet at (-760, -500), thinking; the bubble (330x286) at (-420, -160)
//   shelf      1100x120 centred at (330, -430); five toy places on it at x -110..770
// Nothing the child taps is in the bottom 8 %; eggs are 200x260 at their smallest.
#include <string>
#include <vector>

#include "content/kit/Kit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "src/games/game5/EggPartNames.h"
#include "src/games/game5/Game5Manager.h"
#include "src/games/game5/ItemGame5Controller.h"

namespace {

using namespace engine;
namespace kit = content::kit;
using Game::Scripts::Manager::All::EnumGame;
using namespace Game::Scripts::Gameplay::Game5;

// Five eggs a round: a turn is 3.5 s of eggs popping up, a few seconds to find the egg in the
// bubble (with a wrong one now and then), 2 s of staging, two cracking taps and 2.3 s of breaking,
// so about 15-20 s for a preschooler; five turns are about 75-100 s. Ten eggs: a turn hangs six
// and uses one up, so the fifth turn still has six.
constexpr int kMaxScore = 5;

const char* kEggs[] = {"pink_dots",    "blue_stars", "green_stripes", "yellow_hearts", "violet_waves",
                       "orange_spots", "red_polka",  "sky_clouds",    "white_rainbow", "mint_flowers"};
const char* kToys[] = {"ball", "teddy", "duck", "car", "drum", "kite", "robot", "rocket", "boat", "blocks"};

Image* part(GameObject* egg, const char* name, const std::string& art, Vec2 pos, Vec2 size, bool raycast = false) {
    Image* img = kit::picture(kit::group(egg, name, pos, size), art, raycast);
    return img;
}

// The light behind an egg: eight rays 420 across, as four bars of two opposite rays: across,
// upright and two turned by 45 degrees. The first bar is the light's own image (what the egg
// scales away), the others its children. Bars, not one square picture of the rays: the egg
// swings, so its light is drawn turned, which costs for every pixel of the picture, and the rays
// fill a fifth of a square. The upright bar is its own upright picture, since a picture is read
// fastest along its rows. Their tips meet behind the egg.
void light(GameObject* egg) {
    constexpr Vec2 kBar{400.3f, 39.4f};  // 244x24 of the 256 square the rays were drawn in
    GameObject* light = kit::group(egg, EnumGame::AnhSang, {0, -130}, kBar);
    kit::picture(light, "art/game5/light_rays.svg");
    for (auto [name, art, size, angle] :
         {std::tuple{"RaysUp", "art/game5/light_rays_upright.svg", Vec2{kBar.y, kBar.x}, 0.0f},
          std::tuple{"Rays45", "art/game5/light_rays_diagonal.svg", kBar, 45.0f},
          std::tuple{"Rays135", "art/game5/light_rays_diagonal.svg", kBar, 135.0f}}) {
        GameObject* bar = kit::group(light, name, {0, 0}, size);
        bar->transform().setLocalEulerAngles({0, 0, angle});
        kit::picture(bar, art);
    }
}

// An egg hangs from its own position (the hook); its body is drawn below it.
GameObject* eggObject(GameObject* parent, const std::string& name) {
    GameObject* root = kit::group(parent, "Egg_" + name, {0, 0}, {10, 10});
    std::string base = "art/game5/egg_" + name;
    light(root);
    part(root, EnumGame::CatDuoi, base + "_bottom.svg", {0, -130}, {200, 260});
    part(root, EnumGame::CatTren, base + "_top.svg", {0, -130}, {200, 260});
    part(root, EnumGame::Trung, base + ".svg", {0, -130}, {200, 260}, true);
    for (auto [crackName, art, x] : {std::tuple{EnumGame::VetNut1, "art/game5/crack1.svg", -50.0f},
                                     std::tuple{EnumGame::VetNut2, "art/game5/crack2.svg", 50.0f}}) {
        Image* crack = part(root, crackName, art, {x, -130}, {100, 260});
        crack->fillMethod = Image::FillMethod::Horizontal;
        crack->fillOrigin = Image::OriginLeft;
        crack->setFillAmount(0);
    }
    part(root, EnumGame::Moc, "art/game5/hook.svg", {0, 8}, {80, 90});
    root->addComponent<ItemGame5Controller>()->_questionSprite = Sprite::load(base + ".svg");
    root->setActive(false);
    return root;
}

GameObject* buildGame5(GameObject* staging) {
    GameObject* root = GameObject::createUI("Game5", staging);
    root->rectTransform()->setAnchors({0, 0}, {1, 1});
    root->rectTransform()->setSizeDelta({0, 0});

    kit::picture(kit::group(root, "Background", {0, 0}, {1920, 1080}), "art/game5/background.svg");

    GameObject* shelf = kit::group(root, "Shelf", {330, -430}, {1100, 120});
    kit::picture(shelf, "art/game5/shelf.svg");
    GameObject* shelfPlaces = kit::group(root, "ShelfPlaces", {0, 0}, {100, 100});
    std::vector<GameObject*> places;
    for (int i = 0; i < kMaxScore; ++i)
        places.push_back(
            kit::marker(shelfPlaces, "EndPosToy" + std::to_string(i), {330 + 220.0f * float(i - 2), -322}));

    kit::figure(root, "Zubby", "Zubby", {-760, -500}, 0.8f);
    GameObject* bubble = kit::group(root, "BongNghi", {-420, -160}, {300, 260});
    bubble->transform().setLocalScale({1.1f, 1.1f, 1});
    kit::picture(bubble, "art/game3/bubble.svg");
    GameObject* question = kit::group(bubble, "Question", {8, 18}, {200, 260});
    question->transform().setLocalScale({0.6f, 0.6f, 1});
    Image* questionImg = kit::picture(question, "");
    bubble->setActive(false);

    // The dimmer lies under the eggs, so the chosen egg shines over it.
    Image* mask = kit::fullScreenColor(root, "Mask", {0.1f, 0.05f, 0.2f, 0}, false);

    GameObject* eggs = kit::group(root, "Eggs", {0, 0}, {100, 100});
    std::vector<GameObject*> eggObjs;
    for (const char* e : kEggs) eggObjs.push_back(eggObject(eggs, e));
    std::vector<GameObject*> hooks;
    for (int i = 0; i < 6; ++i)
        hooks.push_back(kit::marker(root, "EggsSpawnPos" + std::to_string(i), {-600 + 270.0f * float(i), 440}));
    GameObject* middle = kit::marker(root, "EndPosEggs", {0, 430});

    GameObject* toys = kit::group(root, "Toys", {0, 0}, {100, 100});
    std::vector<GameObject*> toyObjs;
    for (const char* t : kToys) {
        GameObject* toy = kit::group(toys, t, {0, 0}, {200, 200});
        kit::picture(toy, std::string("art/toys/") + t + ".svg");
        toy->addComponent<ToyGame5Controller>();
        toy->setActive(false);
        toyObjs.push_back(toy);
    }
    GameObject* spawnToy = kit::marker(root, "SpawnToy", {0, 40});

    auto* gm = root->addComponent<Game5Manager>();
    for (auto* e : eggObjs) gm->_eggsList.push_back(e);
    for (auto* h : hooks) gm->_eggsSpawnPos.push_back(h);
    gm->_endPosEggs = middle;
    for (auto* t : toyObjs) gm->_listToy.push_back(t);
    gm->_spawnToy = spawnToy;
    for (auto* p : places) gm->_endPosToy.push_back(p);
    gm->_bongNghi = bubble;
    gm->_question = questionImg;
    gm->_mask = mask;
    return root;
}

void registerGame5(Runtime& rt) {
    rt.templates().define("Game5", buildGame5);
    kit::setGameTurns("GAME5", kMaxScore);
}

}  // namespace

ENGINE_REGISTER(registerGame5);
