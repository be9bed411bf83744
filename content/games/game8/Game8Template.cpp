// The "Game8" template: a party room with a table. Layout in canvas units from the centre of the
// 1920x1080 canvas, y up:
//   boxes      300x240 at x -560, 0, 560, y 60 (on the table); the question bubble above each,
//              220x240 centred 230 higher
//   toys       200x200 at x -660, -220, 220, 660, y -320 (lowest edge y -420, clear of the bottom 8%)
// Toys are drawn above the boxes; a dragged toy moves to the drag layer over everything.
#include <string>
#include <vector>

#include "content/kit/Kit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/frame/flow/GameManager.h"
#include "src/games/game8/Game8ManagerV2.h"
#include "src/games/game8/GiftGame8Controller.h"
#include "src/games/game8/ItemGame8Controller.h"
#include "src/toolkit/Master.h"

namespace {

using namespace engine;
namespace kit = content::kit;
using namespace Game::Scripts::Gameplay::Game8;

// Three turns of three boxes: about 20-30 s a turn for a preschooler (a second of pop-ups, three
// drags, 1.5 s of closing), so 60-100 s in all. Ten toys give each turn three to ask for and an
// extra one, also in the last turn.
constexpr int kMaxScore = 3;
const char* kToys[] = {"ball", "duck", "teddy", "car", "rocket", "drum", "boat", "kite", "robot", "dino"};
const char* kBoxColours[] = {"red", "blue", "green", "yellow"};

GameObject* giftBox(GameObject* parent, const std::string& colour, int index) {
    GameObject* box = kit::group(parent, "GiftBox_" + colour + "_" + std::to_string(index), {0, 0}, {300, 240});
    kit::picture(box, "art/game8/box_" + colour + ".svg", true);
    kit::marker(box, "Land", {0, -10});
    Image* lid = kit::image(box, "Nap", "art/game8/lid_" + colour + ".svg", {0, 0}, {300, 240});
    JRB::Common::Master::ChangeAlpha(lid, 0);
    GameObject* question = kit::group(box, Game::Scripts::Manager::All::GameManager::Question, {0, 230}, {220, 240});
    kit::picture(question, "art/game8/question.svg");
    kit::image(question, "Picture", "", {0, 16}, {150, 150});
    box->addComponent<GiftGame8Controller>();
    box->setActive(false);
    return box;
}

GameObject* toy(GameObject* parent, GameObject* dragLayer, const std::string& name) {
    GameObject* root = kit::group(parent, "Toy_" + name, {0, 0}, {200, 200});
    root->addComponent<CanvasGroup>();
    std::string art = "art/game8/toy_" + name + ".svg";
    kit::image(root, "Picture", art, {0, 0}, {200, 200}, true);
    auto* c = root->addComponent<ItemGame8Controller>();
    c->_itemDrag = dragLayer;
    c->_questionImage = Sprite::load(art);
    root->setActive(false);
    return root;
}

GameObject* buildGame8(GameObject* staging) {
    GameObject* root = GameObject::createUI("Game8", staging);
    root->rectTransform()->setAnchors({0, 0}, {1, 1});
    root->rectTransform()->setSizeDelta({0, 0});
    kit::picture(kit::group(root, "Background", {0, 0}, {1920, 1080}), "art/game8/background.svg");

    GameObject* boxes = kit::group(root, "Boxes", {0, 0}, {100, 100});
    GameObject* toys = kit::group(root, "Toys", {0, 0}, {100, 100});
    GameObject* drag = kit::group(root, "ItemDrag", {0, 0}, {100, 100});

    auto* gm = root->addComponent<Game8ManagerV2>();
    int i = 0;
    for (const char* c : kBoxColours) {
        gm->_listGiftBox.push_back(giftBox(boxes, c, i++));
        gm->_listGiftBox.push_back(giftBox(boxes, c, i++));
    }
    for (float x : {-560.0f, 0.0f, 560.0f})
        gm->_spawnGiftBoxPos.push_back(
            kit::marker(root, "BoxPos" + std::to_string(gm->_spawnGiftBoxPos.size()), {x, 60}));
    for (const char* t : kToys) gm->_listItem.push_back(toy(toys, drag, t));
    for (float x : {-660.0f, -220.0f, 220.0f, 660.0f})
        gm->_itemSpawnPos.push_back(kit::marker(root, "ItemPos" + std::to_string(gm->_itemSpawnPos.size()), {x, -320}));
    return root;
}

void registerGame8(Runtime& rt) {
    rt.templates().define("Game8", buildGame8);
    kit::setGameTurns("GAME8", kMaxScore);
}

}  // namespace

ENGINE_REGISTER(registerGame8);
