// The "Game7" template: a bedroom with a toy box. Layout in canvas units from the centre of the
// 1920x1080 canvas, y up:
//   column     260x760 at (-560, 0): three places at y 240, 0, -240 for objects of 200 px
//   box        stands on the floor at (-100, -420), 420 wide; closed it is 350 tall, the light
//              shines up from its opening
//   silhouettes  a 3x3 grid at x 300, 540, 780 and y 250, 10, -230 (200 px each)
//   walker     Gusko, smaller (far away), crosses behind everything with his feet at y -330
//   closing    Zubby and Moffle slide in from the left to x -650, Tizzy, Dorla and Gusko from
//              the right to x -100, feet at y -460
// The column stays clear of the menu button; nothing the child drags starts in the bottom 8 %.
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
#include "engine/ui/LayoutGroup.h"
#include "src/games/game7/Game7Manager.h"
#include "src/games/game7/ItemAnim/BongDen.h"
#include "src/games/game7/ItemGame7Controller.h"
#include "src/games/game7/ShadowGame7Controller.h"
#include "src/games/game7/ZBAndFriend.h"

namespace {

using namespace engine;
namespace kit = content::kit;
using namespace Game::Scripts::Gameplay::Game7;

// Nine objects: about 4 s of opening, then a drag of a few seconds each for a preschooler (with a
// wrong silhouette now and then) and 3.5 s of closing, so about 50-80 s. The round is as long as
// the box's list; the score counter is not used by this game.
const char* kObjects[] = {"lamp", "ball", "teddy", "duck", "car", "drum", "kite", "robot", "rocket"};
constexpr int kObjectCount = int(sizeof(kObjects) / sizeof(kObjects[0]));
constexpr float kItemSize = 140;  // drawn at the resting scale 1.428571: 200 px
const Color kShadowTint{0.24f, 0.17f, 0.31f, 0.6f};

std::string pictureOf(const std::string& name) {
    return name == "lamp" ? "art/game7/lamp_off.svg" : "art/toys/" + name + ".svg";
}

GameObject* objectItem(GameObject* parent, const std::string& name) {
    GameObject* root = kit::group(parent, name, {0, 0}, {kItemSize, kItemSize});
    kit::picture(root, "art/game7/item_plate.svg", true);
    root->addComponent<CanvasGroup>();
    GameObject* pic = kit::group(root, "Picture", {0, 0}, {kItemSize, kItemSize});
    kit::picture(pic, pictureOf(name));
    if (name == "lamp") {
        auto* lamp = pic->addComponent<Game::Scripts::Gameplay::Game7::ItemAnim::BongDen>();
        lamp->_denTat = Sprite::load("art/game7/lamp_off.svg");
        lamp->_denBat = Sprite::load("art/game7/lamp_on.svg");
    }
    root->addComponent<ItemGame7Controller>();
    root->setActive(false);
    return root;
}

GameObject* silhouette(GameObject* parent, const std::string& name, Vec2 pos) {
    GameObject* root = kit::group(parent, "Shadow_" + name, pos, {200, 200});
    Image* img = kit::picture(root, pictureOf(name), true);
    img->setColor(kShadowTint);
    kit::picture(kit::group(root, "Glow", {0, 0}, {220, 220}), "art/game7/slot_glow.svg");
    root->addComponent<ShadowGame7Controller>();
    root->transform().setLocalScale({0, 0, 0});
    root->setActive(false);
    return root;
}

GameObject* buildGame7(GameObject* staging) {
    GameObject* root = GameObject::createUI("Game7", staging);
    root->rectTransform()->setAnchors({0, 0}, {1, 1});
    root->rectTransform()->setSizeDelta({0, 0});

    kit::picture(kit::group(root, "Background", {0, 0}, {1920, 1080}), "art/game7/background.svg");

    GameObject* walker = kit::group(root, "Walker", {-1250, -330}, {10, 10});
    kit::figure(walker, "Figure", "Gusko", {0, 0}, 0.6f)->getComponent<SkeletonGraphic>()->startingAnimation = "walk";
    walker->setActive(false);
    GameObject* walkLeft = kit::marker(root, "SatanLeftPos", {-1250, -330});
    GameObject* walkRight = kit::marker(root, "SatanRightPos", {1250, -330});

    GameObject* shadows = kit::group(root, "Shadows", {0, 0}, {100, 100});
    std::vector<GameObject*> shadowObjs;
    for (int i = 0; i < kObjectCount; ++i)
        shadowObjs.push_back(
            silhouette(shadows, kObjects[i], {300 + 240.0f * float(i % 3), 250 - 240.0f * float(i / 3)}));

    GameObject* body = kit::group(root, "BoxBody", {-100, -420}, {10, 10});
    GameObject* back = kit::group(body, "MatSau", {0, 320}, {420, 140});
    kit::picture(back, "art/game7/box_back.svg");
    GameObject* light = kit::group(body, "AnhSang", {0, 250}, {420, 700});
    light->rectTransform()->setPivot({0.5f, 0});
    Image* lightImg = kit::picture(light, "art/game7/box_light.svg");
    lightImg->setColor({1, 1, 1, 0});
    GameObject* front = kit::group(body, "MatTruoc", {0, 140}, {420, 280});
    kit::picture(front, "art/game7/box_front.svg");
    GameObject* fullBox = kit::group(body, "FullBox", {0, 175}, {420, 350});
    kit::picture(fullBox, "art/game7/box_closed.svg", true);
    GameObject* lid = kit::group(body, "Nap", {0, 300}, {420, 100});
    kit::picture(lid, "art/game7/box_lid.svg");

    kit::image(root, "ColumnArt", "art/game7/column.svg", {-560, 0}, {260, 760});
    GameObject* column = kit::group(root, "Column", {-560, 0}, {200, 760});
    auto* layout = column->addComponent<VerticalLayoutGroup>();
    layout->childAlignment = ChildAlignment::UpperCenter;
    layout->padding.top = 380 - 240 - kItemSize / 2;
    layout->spacing = 240 - kItemSize;

    GameObject* inBox = kit::group(root, "InTheBox", {-100, -250}, {10, 10});
    std::vector<GameObject*> items;
    for (const char* o : kObjects) items.push_back(objectItem(inBox, o));

    GameObject* closing = kit::group(root, "ZBAndFriends", {0, 0}, {1920, 1080});
    GameObject* group1 = kit::group(closing, "Group1", {-1500, -460}, {10, 10});
    kit::figure(group1, "Zubby", "Zubby", {-110, 0}, 0.8f);
    kit::figure(group1, "Moffle", "Moffle", {110, 0}, 0.8f);
    GameObject* group2 = kit::group(closing, "Group2", {1500, -460}, {10, 10});
    kit::figure(group2, "Tizzy", "Tizzy", {-220, 0}, 0.8f);
    kit::figure(group2, "Dorla", "Dorla", {0, 0}, 0.8f);
    kit::figure(group2, "Gusko", "Gusko", {220, 0}, 0.8f);
    auto* zb = closing->addComponent<ZBAndFriend>();
    zb->_group1 = group1;
    zb->_group2 = group2;
    zb->_pos1 = kit::marker(closing, "Pos1", {-650, -460});
    zb->_pos2 = kit::marker(closing, "Pos2", {-100, -460});
    closing->setActive(false);

    auto* gm = root->addComponent<Game7Manager>();
    gm->_verticalLayout = layout;
    gm->_fullBox = fullBox;
    gm->_matTruoc = front;
    gm->_matSau = back;
    gm->_anhSang = lightImg;
    gm->_nap = lid;
    for (auto* i : items) gm->_listItem.push_back(i);
    for (auto* s : shadowObjs) gm->_listShadow.push_back(s);
    gm->_satan = walker;
    gm->_satanLeftPos = walkLeft;
    gm->_satanRightPos = walkRight;
    gm->_zbAndFriends = closing;
    return root;
}

void registerGame7(Runtime& rt) {
    rt.templates().define("Game7", buildGame7);
    kit::setGameTurns("GAME7", kObjectCount);
}

}  // namespace

ENGINE_REGISTER(registerGame7);
