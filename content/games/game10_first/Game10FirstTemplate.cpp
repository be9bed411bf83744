// The "Game10 First" template: the first arrangement of the train journey. Layout in canvas units
// from the centre of the 1920x1080 canvas, y up:
//   sky        a tiling picture over y -60 .. 540, scrolled while the train travels
//   train      four 340x260 cars at x -770 / -420 / -70 / 280, y -290, the locomotive at (640, -275);
//              the train art is the complete journey's (art/game10/), the rest is this arrangement's
//   loading    four places at x -660 / -220 / 220 / 660, y 80, where friends and candies pop up
//   houses     on a strip whose places lie 1200 apart from x 1500 (off screen); the strip brings
//              each to x 0, y 60, above the train; Zubby's house comes the same way at the end
// Loaded actors ride on the drop layer, drawn over the cars.
#include <string>
#include <vector>

#include "content/kit/ColourCues.h"
#include "content/kit/Kit.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "src/frame/types/GameEnums.h"
#include "src/games/game10_first/BackgroundScroll.h"
#include "src/games/game10_first/CandyController.h"
#include "src/games/game10_first/CharacterGame10Controller.h"
#include "src/games/game10_first/Game10Manager.h"
#include "src/games/game10_first/GiftForZBController.h"
#include "src/games/game10_first/HouseGame10Controller.h"
#include "src/games/game10_first/TrainGame10Controller.h"

namespace {

using namespace engine;
namespace kit = content::kit;
using Game::Scripts::Manager::All::Gender;
using Game::Scripts::Manager::All::ItemColor;
using namespace Game::Scripts::Gameplay::Game10;

const std::string kArt = "art/game10_first/";
constexpr float kSkyWidth = 2600;  // wide enough for 21:9 phones

struct Colour {
    ItemColor colour;
    const char* file;
    const char* skin;
    const char* rig;
};
const Colour kColours[] = {{ItemColor::Orange, "orange", "Orange", "ChildGirl"},
                           {ItemColor::Whilte, "white", "Whilte", "ChildBoy"},
                           {ItemColor::Violet, "violet", "Violet", "ChildGirl"},
                           {ItemColor::Red, "red", "Red", "ChildBoy"}};

template <class Actor>
Actor* actor(GameObject* g, ItemColor colour) {
    g->addComponent<CanvasGroup>();
    auto* a = g->addComponent<Actor>();
    a->_itemColor = colour;
    g->setActive(false);
    return a;
}

GameObject* buildGame10First(GameObject* staging) {
    GameObject* root = GameObject::createUI("Game10 First", staging);
    root->rectTransform()->setAnchors({0, 0}, {1, 1});
    root->rectTransform()->setSizeDelta({0, 0});

    GameObject* skyObj = kit::group(root, "Sky", {0, 240}, {kSkyWidth, 600});
    auto* sky = skyObj->addComponent<RawImage>();
    sky->setTexture(Texture::fromFile(Application::assetPath(kArt + "sky.svg")));
    sky->uvRect = {0, 0, kSkyWidth / 1920, 1};
    sky->raycastTarget = false;
    auto* scroll = root->addComponent<BackgroundScroll>();
    scroll->_rawImage = sky;
    kit::picture(kit::group(root, "Ground", {0, 0}, {1920, 1080}), kArt + "ground.svg");

    // The strip of houses and its places (four houses, then the place after the last).
    GameObject* strip = kit::group(root, "HouseList", {0, 0}, {100, 100});
    std::vector<GameObject*> places;
    for (int i = 0; i < 5; ++i)
        places.push_back(kit::group(strip, "HousePos" + std::to_string(i), {1500.0f + 1200.0f * i, 60}, {10, 10}));
    std::vector<GameObject*> houses;
    for (const auto& c : kColours) {
        GameObject* house = kit::group(strip, std::string("House_") + c.file, {1500, 60}, {400, 420});
        kit::picture(house, kArt + "house_" + c.file + ".svg", true);
        house->addComponent<HouseGame10Controller>()->_itemColor = c.colour;
        kit::group(house, "CharacterPos", {-110, -60}, {10, 10});
        kit::group(house, "GiftForZBPos", {120, -130}, {10, 10});
        GameObject* gift = kit::group(house, "GiftForZB", {120, -130}, {130, 130});
        kit::picture(gift, kArt + "gift_" + c.file + ".svg", true);
        actor<GiftForZBController>(gift, c.colour);
        house->setActive(false);
        houses.push_back(house);
    }
    GameObject* zbHouse = kit::group(root, "ZubbyHouse", {1500, 80}, {460, 480});
    kit::picture(zbHouse, kArt + "house_zubby.svg");
    kit::group(zbHouse, "GiftPos", {60, -170}, {10, 10});
    GameObject* zubby = kit::figure(zbHouse, "Zubby", "Zubby", {-330, -240}, 0.75f);

    GameObject* train = kit::group(root, "Train", {0, 0}, {100, 100});
    kit::image(train, "Locomotive", "art/game10/locomotive.svg", {640, -275}, {460, 360});
    std::vector<GameObject*> carPlaces, cars;
    for (float x : {-770.0f, -420.0f, -70.0f, 280.0f})
        carPlaces.push_back(kit::group(root, "CarPos" + std::to_string(carPlaces.size()), {x, -290}, {10, 10}));
    for (const auto& c : kColours) {
        GameObject* car = kit::group(train, std::string("Car_") + c.file, {-770, -290}, {340, 260});
        kit::picture(car, std::string("art/game10/car_back_") + c.file + ".svg", true);
        kit::group(car, "Seat", {0, 45}, {10, 10});  // a rider's middle, standing in the car
        kit::image(car, "Front", std::string("art/game10/car_front_") + c.file + ".svg", {0, 0}, {340, 260});
        car->addComponent<TrainGame10Controller>()->_itemColor = c.colour;
        car->setActive(false);
        cars.push_back(car);
    }

    GameObject* actors = kit::group(root, "Actors", {0, 0}, {100, 100});
    std::vector<GameObject*> spawn;
    for (float x : {-660.0f, -220.0f, 220.0f, 660.0f})
        spawn.push_back(kit::group(root, "SpawnPos" + std::to_string(spawn.size()), {x, 80}, {10, 10}));
    std::vector<GameObject*> friends, candies;
    for (const auto& c : kColours) {
        GameObject* f = kit::group(actors, std::string(c.rig) + "_" + c.file, {0, 80}, {200, 280});
        kit::invisibleHit(f);
        kit::figure(f, "Figure", c.rig, {0, -140}, 0.62f, c.skin);
        // The colour's shape on the friend's chest, for children who match by shape.
        kit::image(f, "Cue", std::string(kit::colourCue(c.colour).art), {0, -40}, {44, 44});
        actor<CharacterGame10Controller>(f, c.colour);
        friends.push_back(f);
        GameObject* candy = kit::group(actors, std::string("Candy_") + c.file, {0, 80}, {150, 150});
        kit::picture(candy, kArt + "candy_" + c.file + ".svg", true);
        actor<CandyController>(candy, c.colour);
        candies.push_back(candy);
    }
    GameObject* drop = kit::group(root, "DropLayer", {0, 0}, {100, 100});
    drop->addComponent<CanvasGroup>();

    auto* gm = root->addComponent<Game10Manager>();
    for (auto* f : friends) gm->_listCharacter.push_back(f);
    for (auto* p : spawn) gm->_characterSpawnPos.push_back(p);
    gm->_zubbyCharacter = zubby;
    for (auto* c : cars) gm->_trainCar.push_back(c);
    for (auto* p : carPlaces) gm->_trainCarSpawnPos.push_back(p);
    gm->_dropObj = drop;
    gm->_houseListObj = strip;
    for (auto* h : houses) gm->_houseList.push_back(h);
    gm->_zbHouse = zbHouse;
    for (auto* p : places) gm->_spawnHousePos.push_back(p);
    for (auto* c : candies) gm->_candyList.push_back(c);
    return root;
}

void registerGame10First(Runtime& rt) { rt.templates().define("Game10 First", buildGame10First); }

}  // namespace

ENGINE_REGISTER(registerGame10First);
