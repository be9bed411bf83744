// The "Game2" template: a street with a bus stop. Layout in canvas units from the centre of the
// 1920x1080 canvas, y up (pavement y -160..-320, road below):
//   bus        stops with its centre at (-480, -300), 600x360: x -780..-180, wheels on the road
//   stop sign  (-80, -100), 200x440 scaled 0.7: x -150..-10
//   friends    waiting at x 150, 480, 810 (about 225x315, feet on the pavement at y -290)
// The bus comes from the left and leaves to the right, off screen even on 21:9 phones; nothing
// overlaps at rest.
#include <string>
#include <vector>

#include "content/kit/Kit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/frame/types/GameEnums.h"
#include "src/games/game2/BusGame2Controller.h"
#include "src/games/game2/CharacterGame2Controller.h"
#include "src/games/game2/Game2Manager.h"

namespace {

using namespace engine;
namespace kit = content::kit;
using Game::Scripts::Manager::All::Gender;
using Game::Scripts::Manager::All::ItemColor;
using namespace Game::Scripts::Gameplay::Game2;

// Six buses a round: a bus takes ~3 s to arrive, a few seconds for the child's drag and 3.5 s to
// leave, so about 60-80 s in all. Eight friends (two of each bus colour) leave two waiting at the
// end and always give three distinct colours for the first fill-up.
constexpr int kMaxScore = 6;
constexpr float kFriendScale = 0.75f;
// Passengers look out of the windows at this size (a window is 116 px wide).
constexpr float kPassengerScale = 0.42f;

struct Friend {
    ItemColor colour;
    Gender gender;
    const char* skin;
};
const Friend kFriends[] = {
    {ItemColor::Red, Gender::Girl, "Red"},       {ItemColor::Red, Gender::Boy, "Red"},
    {ItemColor::Whilte, Gender::Boy, "Whilte"},  {ItemColor::Whilte, Gender::Girl, "Whilte"},
    {ItemColor::Orange, Gender::Girl, "Orange"}, {ItemColor::Orange, Gender::Boy, "Orange"},
    {ItemColor::Violet, Gender::Boy, "Violet"},  {ItemColor::Violet, Gender::Girl, "Violet"},
};

const char* colourFile(ItemColor c) {
    switch (c) {
        case ItemColor::Red:
            return "red";
        case ItemColor::Whilte:
            return "white";
        case ItemColor::Orange:
            return "orange";
        default:
            return "violet";
    }
}

// A friend: an invisible hit box around the figure (easy to grab), the figure below it with its
// feet 110 px under the friend's position, so a seated passenger shows from the waist up.
GameObject* friendObject(GameObject* parent, const Friend& f, int index) {
    std::string name = std::string(f.gender == Gender::Boy ? "Boy" : "Girl") + "_" + colourFile(f.colour);
    GameObject* root = kit::group(parent, name + "_" + std::to_string(index), {0, 0}, {10, 10});
    root->addComponent<CanvasGroup>();
    // A generous invisible hit box over the whole figure, so small fingers find it easily.
    GameObject* hitBox = kit::group(root, "Hit", {0, 100}, {260, 440});
    auto* hit = hitBox->addComponent<Image>();
    hit->setColor({1, 1, 1, 0});
    hit->raycastTarget = true;
    kit::figure(root, "Figure", f.gender == Gender::Boy ? "ChildBoy" : "ChildGirl", {0, -110}, 1, f.skin);
    auto* c = root->addComponent<CharacterGame2Controller>();
    c->_characterColor = f.colour;
    c->_gender = f.gender;
    root->setActive(false);
    return root;
}

GameObject* buildGame2(GameObject* staging) {
    GameObject* root = GameObject::createUI("Game2", staging);
    root->rectTransform()->setAnchors({0, 0}, {1, 1});
    root->rectTransform()->setSizeDelta({0, 0});

    kit::street(kit::group(root, "Background", {0, 0}, {1920, 1080}));
    GameObject* sign = kit::group(root, "BusStopSign", {-80, -100}, {200, 440});
    sign->transform().setLocalScale({0.7f, 0.7f, 1});
    kit::picture(sign, "art/game2/bus_stop.svg");

    GameObject* play = kit::group(root, "Play", {0, 0}, {100, 100});
    GameObject* friendsLayer = kit::group(play, "FriendsLayer", {0, 0}, {100, 100});
    GameObject* places = kit::group(friendsLayer, "CharacterSpawnPos", {0, 0}, {100, 100});
    std::vector<GameObject*> spawn;
    for (float x : {150.0f, 480.0f, 810.0f})
        spawn.push_back(
            kit::group(places, "Pos" + std::to_string(spawn.size()), {x, -290 + 110 * kFriendScale}, {10, 10}));
    GameObject* characters = kit::group(friendsLayer, "Characters", {0, 0}, {100, 100});
    characters->transform().setLocalScale({kFriendScale, kFriendScale, 1});
    std::vector<GameObject*> friends;
    for (const auto& f : kFriends) friends.push_back(friendObject(characters, f, int(friends.size())));

    GameObject* busLayer = kit::group(play, "BusLayer", {0, 0}, {100, 100});
    GameObject* bus = kit::group(busLayer, "Bus", {-1750, -300}, {600, 360});
    auto* body = kit::picture(bus, "art/game2/bus_red.svg", true);
    (void)body;
    // Seats: the window centres, at the passengers' waist height.
    for (float x : {-126.0f, 4.0f, 134.0f}) kit::group(bus, "Seat", {x, -10}, {10, 10});
    GameObject* passengers = kit::group(bus, "Passengers", {0, 0}, {100, 100});
    passengers->transform().setLocalScale({kPassengerScale, kPassengerScale, 1});
    GameObject* roof = kit::group(bus, "Roof", {0, 0}, {600, 360});
    auto* roofImg = kit::picture(roof, "art/game2/roof_red.svg", true);
    GameObject* smoke = kit::group(bus, "Smoke", {-360, -120}, {180, 120});
    kit::picture(smoke, "art/game2/exhaust_smoke.svg");
    smoke->setActive(false);
    auto* busCtrl = bus->addComponent<BusGame2Controller>();
    busCtrl->_xeBusDo = Sprite::load("art/game2/bus_red.svg");
    busCtrl->_xeBusTrang = Sprite::load("art/game2/bus_white.svg");
    busCtrl->_xeBusCam = Sprite::load("art/game2/bus_orange.svg");
    busCtrl->_xeBusTim = Sprite::load("art/game2/bus_violet.svg");
    busCtrl->_doTren = Sprite::load("art/game2/roof_red.svg");
    busCtrl->_trangTren = Sprite::load("art/game2/roof_white.svg");
    busCtrl->_camTren = Sprite::load("art/game2/roof_orange.svg");
    busCtrl->_timTren = Sprite::load("art/game2/roof_violet.svg");
    busCtrl->_matTren = roofImg;
    bus->setActive(false);

    GameObject* startPos = kit::group(root, "StartPosBus", {-1750, -300}, {10, 10});
    GameObject* stopPos = kit::group(root, "StopPosBus", {-480, -300}, {10, 10});
    GameObject* endPos = kit::group(root, "EndPosBus", {1800, -300}, {10, 10});

    GameObject* hand = kit::group(root, "Hand", {0, 0}, {10, 10});
    hand->setTag("TayChi");
    GameObject* handPic = kit::group(hand, "Picture", {0, 0}, {200, 220});
    handPic->rectTransform()->setPivot({62.0f / 200.0f, 1.0f - 8.0f / 220.0f});  // the fingertip
    kit::picture(handPic, "art/tutorial/hand.svg");
    hand->setActive(false);

    auto* gm = root->addComponent<Game2Manager>();
    for (auto* f : friends) gm->_listCharacter.push_back(f);
    for (auto* p : spawn) gm->_characterSpawnPos.push_back(p);
    gm->_characterParent = characters;
    gm->_bus = bus;
    gm->_startPosBus = startPos;
    gm->_stopPosBus = stopPos;
    gm->_endPosBus = endPos;
    gm->_busParent = passengers;
    gm->_fxSmoke = smoke;
    return root;
}

void registerGame2(Runtime& rt) {
    rt.templates().define("Game2", buildGame2);
    kit::setGameTurns("GAME2", kMaxScore);
}

}  // namespace

ENGINE_REGISTER(registerGame2);
