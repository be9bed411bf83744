// The "Game3" template: a classroom. Layout in canvas units from the centre of the 1920x1080
// canvas, y up:
//   friends    stand with their feet at (-560|0|560, -262), about 255x357; each bubble is up and
//              to the right of its friend's head (300x260 centred 150, 470 above the feet)
//   toys       four places at x -660, -220, 220, 660, y -372 (160 px), in front of the friends
//   walker     Tizzy, smaller (far away), crosses behind the friends at the foot of the wall, y -232, from off screen
//   intro      the street with the red bus driving up to the school
// Friends run in from the left, off screen even on 21:9 phones. Nothing overlaps at rest.
#include <string>
#include <vector>

#include "content/kit/Kit.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/frame/types/GameEnums.h"
#include "src/games/game3/CharacterGame3Controller.h"
#include "src/games/game3/Game3Manager.h"
#include "src/games/game3/IntroGame3.h"
#include "src/games/game3/ItemGame3Controller.h"

namespace {

using namespace engine;
namespace kit = content::kit;
using Game::Scripts::Manager::All::Gender;
using namespace Game::Scripts::Gameplay::Game3;

// Three turns: a turn is ~4 s of friends running in and greeting, three drags of a few seconds
// each for a preschooler (with a wrong friend or a dropped toy now and then) and 3.5 s of leaving,
// so about 20-30 s; with the 7 s intro, about 70-100 s in all. Ten toys: three are given away a
// turn, so the third turn still draws four (the unwanted ones come back).
constexpr int kMaxScore = 3;
constexpr float kFriendScale = 0.85f;
constexpr float kToyScale = 0.8f;

// The classroom (tools/assetgen/make_games357.py): the wall and its top band as flat colours, the
// decorations, then the opaque floor strip with the rug.
constexpr kit::ScenePiece kClassroom[] = {
    {nullptr, 0, 0, 1920, 756, 0xFFE9C2},         {nullptr, 0, 0, 1920, 60, 0xFFD8A0},
    {"art/game3/window.svg", 80, 140, 400, 350},  {"art/game3/blackboard.svg", 614, 104, 692, 392},
    {"art/game3/clock.svg", 1480, 120, 160, 160}, {"art/game3/bunting.svg", 0, 64, 1920, 140},
    {"art/game3/shelf.svg", 1434, 354, 392, 312}, {"art/game3/floor.svg", 0, 756, 1920, 324},
};

const char* kToys[] = {"ball", "teddy", "duck", "car", "drum", "kite", "robot", "rocket", "boat", "blocks"};

struct FriendDef {
    const char* rig;
    Gender gender;
};
const FriendDef kFriends[] = {
    {"Zubby", Gender::Boy}, {"Moffle", Gender::Girl},  {"Dorla", Gender::Girl},
    {"Gusko", Gender::Boy}, {"ChildBoy", Gender::Boy}, {"ChildGirl", Gender::Girl},
};

GameObject* friendObject(GameObject* parent, const FriendDef& f) {
    GameObject* root = kit::group(parent, f.rig, {0, 0}, {10, 10});
    kit::figure(root, "Figure", f.rig, {0, 0}, kFriendScale);
    // A generous invisible drop area over the whole figure.
    GameObject* hitBox = kit::group(root, "Hit", {0, 180}, {280, 400});
    auto* hit = hitBox->addComponent<Image>();
    hit->setColor({1, 1, 1, 0});
    hit->raycastTarget = true;
    GameObject* bubble = kit::group(root, "BongNghi", {150, 470}, {300, 260});
    kit::picture(bubble, "art/game3/bubble.svg");
    GameObject* question = kit::group(bubble, "Question", {8, 18}, {200, 200});
    question->transform().setLocalScale({0.72f, 0.72f, 1});
    kit::picture(question, "");
    bubble->setActive(false);
    auto* c = root->addComponent<CharacterGame3Controller>();
    c->_gender = f.gender;
    root->setActive(false);
    return root;
}

GameObject* toyObject(GameObject* parent, const std::string& name) {
    GameObject* root = kit::group(parent, name, {0, 0}, {200, 200});
    root->addComponent<CanvasGroup>();
    GameObject* pic = kit::group(root, "Picture", {0, 0}, {200, 200});
    pic->transform().setLocalScale({kToyScale, kToyScale, 1});
    std::string art = "art/toys/" + name + ".svg";
    kit::picture(pic, art, true);
    root->addComponent<ItemGame3Controller>()->_imgB = Sprite::load(art);
    root->setActive(false);
    return root;
}

GameObject* buildGame3(GameObject* staging) {
    GameObject* root = GameObject::createUI("Game3", staging);
    root->rectTransform()->setAnchors({0, 0}, {1, 1});
    root->rectTransform()->setSizeDelta({0, 0});

    kit::scenePieces(kit::group(root, "Background", {0, 0}, {1920, 1080}), kClassroom);

    // The walker, far behind the friends: drawn first and smaller.
    GameObject* walker = kit::group(root, "Walker", {-1250, -232}, {10, 10});
    GameObject* walkerFigure = kit::figure(walker, "Figure", "Tizzy", {0, 0}, 0.6f);
    walkerFigure->getComponent<SkeletonGraphic>()->startingAnimation = "walk";
    walker->setActive(false);
    GameObject* walkLeft = kit::marker(root, "SatanLeftPos", {-1250, -232});
    GameObject* walkRight = kit::marker(root, "SatanRightPos", {1250, -232});

    GameObject* friends = kit::group(root, "Friends", {0, 0}, {100, 100});
    std::vector<GameObject*> friendObjs;
    for (const auto& f : kFriends) friendObjs.push_back(friendObject(friends, f));
    GameObject* spawn = kit::marker(root, "CharacterSpawnPos", {-1300, -262});
    std::vector<GameObject*> ends;
    for (float x : {-560.0f, 0.0f, 560.0f}) ends.push_back(kit::marker(root, "CharacterEndPos", {x, -262}));

    GameObject* toys = kit::group(root, "Toys", {0, 0}, {100, 100});
    std::vector<GameObject*> toyObjs;
    for (const char* t : kToys) toyObjs.push_back(toyObject(toys, t));
    std::vector<GameObject*> toyPlaces;
    for (float x : {-660.0f, -220.0f, 220.0f, 660.0f})
        toyPlaces.push_back(kit::marker(root, "ItemSpawnPos", {x, -372}));

    GameObject* intro = kit::group(root, "IntroGame3", {0, 0}, {1920, 1080});
    kit::street(kit::group(intro, "Street", {0, 0}, {1920, 1080}));
    GameObject* school = kit::group(intro, "School", {480, 60}, {760, 560});
    kit::picture(school, "art/game3/school.svg");
    GameObject* bus = kit::group(intro, "Bus", {-1750, -300}, {600, 360});
    kit::picture(bus, "art/game2/bus_red.svg");
    kit::picture(kit::group(bus, "Roof", {0, 0}, {600, 360}), "art/game2/roof_red.svg");
    GameObject* busEnd = kit::marker(intro, "EndPosBus", {300, -300});  // at the school door
    auto* introCtrl = intro->addComponent<IntroGame3>();
    introCtrl->_bus = bus;
    introCtrl->_endPosBus = busEnd;
    intro->setActive(false);

    Image* mask = kit::fullScreenColor(root, "Mask", {1.0f, 0.96f, 0.89f, 1}, false);

    auto* gm = root->addComponent<Game3Manager>();
    for (auto* f : friendObjs) gm->_listCharacter.push_back(f);
    gm->_characterSpawnPos = spawn;
    for (auto* e : ends) gm->_characterEndPos.push_back(e);
    for (auto* t : toyObjs) gm->_listItem.push_back(t);
    for (auto* p : toyPlaces) gm->_itemSpawnPos.push_back(p);
    gm->_introGame3 = introCtrl;
    gm->_mask = mask;
    gm->_satan = walker;
    gm->_satanLeftPos = walkLeft;
    gm->_satanRightPos = walkRight;
    return root;
}

void registerGame3(Runtime& rt) {
    rt.templates().define("Game3", buildGame3);
    kit::setGameTurns("GAME3", kMaxScore);
}

}  // namespace

ENGINE_REGISTER(registerGame3);
