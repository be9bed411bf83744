// The "Game4" template: a country road with a packing bench. Layout in canvas units from the
// centre of the 1920x1080 canvas, y up:
//   bench      five item places at y 230, x -640 .. 640 (items 200x200, resting on the bench top)
//   car        stops with its centre at (0, -270), 600x360: the road is y -240 .. -540
//   bubble     (0, 0), 280x240, between the bench and the car; it takes no pointer hits
// The car comes from x -1400 or 1400, off screen even on 21:9 phones. Packed items shrink to half
// size into the backpack basket at the car's back.
#include <string>
#include <vector>

#include "content/kit/Kit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/games/game4/CarGame4Controller.h"
#include "src/games/game4/Game4Manager.h"
#include "src/games/game4/ItemGame4Controller.h"

namespace {

using namespace engine;
namespace kit = content::kit;
using namespace Game::Scripts::Gameplay::Game4;

// Three cars a round: a car takes 3 s to arrive and 3 s to show its items, five drags of a few
// seconds each with a second for the bubble, then 6 s to leave: about 25-35 s a car.
constexpr int kMaxScore = 3;
const char* kTypes[] = {"socks", "shirt", "trousers", "gloves", "hat", "scarf"};
const char* kColours[] = {"red", "blue", "green"};

GameObject* buildGame4(GameObject* staging) {
    GameObject* root = GameObject::createUI("Game4", staging);
    root->rectTransform()->setAnchors({0, 0}, {1, 1});
    root->rectTransform()->setSizeDelta({0, 0});
    kit::picture(kit::group(root, "Background", {0, 0}, {1920, 1080}), "art/game4/background.svg");

    GameObject* carLayer = kit::group(root, "CarLayer", {0, 0}, {100, 100});
    GameObject* car = kit::group(carLayer, "Car", {-1400, -270}, {600, 360});
    kit::picture(car, "art/game4/car.svg", true);
    GameObject* backPack = kit::group(car, "BackPack", {-128, 65}, {250, 90});
    auto* carCtrl = car->addComponent<CarGame4Controller>();
    carCtrl->_backPack = backPack;
    const Vec2 lands[] = {{-205, 95}, {-150, 100}, {-95, 95}, {-40, 100}, {-122, 135}};
    for (Vec2 p : lands) carCtrl->_endPosItem.push_back(kit::group(car, "Land", p, {10, 10}));
    car->setActive(false);

    GameObject* left = kit::group(root, "CarLeftPos", {-1400, -270}, {10, 10});
    GameObject* center = kit::group(root, "CarCenterPos", {0, -270}, {10, 10});
    GameObject* right = kit::group(root, "CarRightPos", {1400, -270}, {10, 10});

    Image* bubble = kit::image(root, "Bubble", "art/game4/bubble.svg", {0, 0}, {280, 240});
    GameObject* pic = kit::group(bubble->gameObject(), "Picture", {0, 18}, {200, 200});
    pic->transform().setLocalScale({0.8f, 0.8f, 1});
    pic->addComponent<Image>()->raycastTarget = false;
    bubble->gameObject()->setActive(false);

    GameObject* places = kit::group(root, "ItemSpawnPos", {0, 0}, {100, 100});
    std::vector<GameObject*> spawn;
    for (float x : {-640.0f, -320.0f, 0.0f, 320.0f, 640.0f})
        spawn.push_back(kit::group(places, "Pos" + std::to_string(spawn.size()), {x, 230}, {10, 10}));

    GameObject* items = kit::group(root, "Items", {0, 0}, {100, 100});
    std::vector<GameObject*> all;
    for (const char* colour : kColours)
        for (const char* type : kTypes) {
            std::string name = std::string(type) + "_" + colour;
            GameObject* item = kit::group(items, name, {0, 230}, {200, 200});
            kit::picture(item, "art/items/" + name + ".svg", true);
            item->addComponent<CanvasGroup>();
            item->addComponent<ItemGame4Controller>();
            item->setActive(false);
            all.push_back(item);
        }

    auto* gm = root->addComponent<Game4Manager>();
    gm->_car = car;
    gm->_carLeftPos = left;
    gm->_carCenterPos = center;
    gm->_carRightPos = right;
    gm->_questionImage = bubble;
    for (auto* i : all) gm->_listItem.push_back(i);
    for (auto* p : spawn) gm->_itemSpawnPos.push_back(p);
    return root;
}

void registerGame4(Runtime& rt) {
    rt.templates().define("Game4", buildGame4);
    kit::setGameTurns("GAME4", kMaxScore);
}

}  // namespace

ENGINE_REGISTER(registerGame4);
