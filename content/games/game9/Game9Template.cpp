// The "Game9" template: a snowy schoolyard. Layout in canvas units from the centre of the
// 1920x1080 canvas, y up:
//   children   stand at x -600, 0, 600 with their feet at y -180 (about 225x315 each)
//   gifts      200x200, left on the path at x -300, 340, 790, y -330 (lowest edge y -430)
//   walker     Zubby with his sack walks from x -1400 to 1400 along y -430 (feet), off screen at
//              both ends; each gift is left a little behind where he is at that moment (his walk
//              eases out, so they are not evenly spaced)
// Children draw under the walker, the walker under the gifts.
#include <string>
#include <vector>

#include "content/kit/Kit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/frame/types/GameEnums.h"
#include "src/games/game9/CharacterGame9Controller.h"
#include "src/games/game9/Game9Manager.h"
#include "src/games/game9/GiftGame9.h"

namespace {

using namespace engine;
namespace kit = content::kit;
using Game::Scripts::Manager::All::Gender;
using Game::Scripts::Manager::All::ItemColor;
using namespace Game::Scripts::Gameplay::Game9;

// Two turns of three children: a turn's greetings and walk take about 5 s, and a preschooler's
// three deliveries 20-30 s, so about a minute in all. Eight classmates (a boy and a girl per
// colour) allow two turns; the two left over stay at home.
constexpr int kMaxScore = 2;
constexpr float kFigureScale = 0.75f;

struct Colour {
    ItemColor colour;
    const char* skin;
    const char* file;
};
const Colour kColours[] = {{ItemColor::Red, "Red", "red"},
                           {ItemColor::Whilte, "Whilte", "white"},
                           {ItemColor::Orange, "Orange", "orange"},
                           {ItemColor::Violet, "Violet", "violet"}};

// A child: the figure first (the controller's animated figure), then a generous invisible hit box
// that takes the gift. The object's position is the child's middle, where a gift flies to.
GameObject* child(GameObject* parent, const Colour& c, Gender g) {
    std::string name = std::string(g == Gender::Boy ? "Boy_" : "Girl_") + c.file;
    GameObject* root = kit::group(parent, name, {0, 0}, {10, 10});
    kit::figure(root, "Figure", g == Gender::Boy ? "ChildBoy" : "ChildGirl", {0, -150}, kFigureScale, c.skin);
    // The colour skin has the colour's shape printed on the shirt already: no second badge over it.
    GameObject* hitBox = kit::group(root, "Hit", {0, 10}, {240, 340});
    auto* hit = hitBox->addComponent<Image>();
    hit->setColor({1, 1, 1, 0});
    auto* ctl = root->addComponent<CharacterGame9Controller>();
    ctl->_itemColor = c.colour;
    ctl->_gender = g;
    root->setActive(false);
    return root;
}

GameObject* gift(GameObject* parent, const Colour& c, int index) {
    GameObject* root =
        kit::group(parent, std::string("Gift_") + c.file + "_" + std::to_string(index), {0, 0}, {200, 200});
    root->addComponent<CanvasGroup>();
    kit::image(root, "Picture", std::string("art/game9/gift_") + c.file + ".svg", {0, 0}, {200, 200}, true);
    root->addComponent<GiftGame9>()->_itemColor = c.colour;
    root->transform().setLocalScale({0, 0, 0});
    root->setActive(false);
    return root;
}

GameObject* buildGame9(GameObject* staging) {
    GameObject* root = GameObject::createUI("Game9", staging);
    root->rectTransform()->setAnchors({0, 0}, {1, 1});
    root->rectTransform()->setSizeDelta({0, 0});
    kit::picture(kit::group(root, "Background", {0, 0}, {1920, 1080}), "art/game9/background.svg");

    GameObject* children = kit::group(root, "Children", {0, 0}, {100, 100});
    GameObject* walkerLayer = kit::group(root, "WalkerLayer", {0, 0}, {100, 100});
    GameObject* gifts = kit::group(root, "Gifts", {0, 0}, {100, 100});

    auto* gm = root->addComponent<Game9Manager>();
    int i = 0;
    for (const Colour& c : kColours) {
        gm->_characterList.push_back(child(children, c, Gender::Boy));
        gm->_characterList.push_back(child(children, c, Gender::Girl));
        gm->_gifts.push_back(gift(gifts, c, i++));
        gm->_gifts.push_back(gift(gifts, c, i++));
    }
    for (float x : {-600.0f, 0.0f, 600.0f})
        gm->_characterEndPos.push_back(
            kit::marker(root, "CharacterPos" + std::to_string(gm->_characterEndPos.size()), {x, -30}));
    for (float x : {790.0f, 340.0f, -300.0f})
        gm->_spawnGiftPos.push_back(kit::marker(root, "GiftPos" + std::to_string(gm->_spawnGiftPos.size()), {x, -330}));

    GameObject* walker = kit::group(walkerLayer, "Walker", {-1400, -430}, {10, 10});
    kit::figure(walker, "Figure", "Zubby", {0, 0}, kFigureScale);
    kit::image(walker, "Sack", "art/game9/sack.svg", {-120, 150}, {150, 165});
    walker->setActive(false);
    gm->_satan = walker;
    gm->_satanStartPos = kit::marker(root, "WalkStart", {-1400, -430});
    gm->_satanEndPos = kit::marker(root, "WalkEnd", {1400, -430});
    return root;
}

void registerGame9(Runtime& rt) {
    rt.templates().define("Game9", buildGame9);
    kit::setGameTurns("GAME9", kMaxScore);
}

}  // namespace

ENGINE_REGISTER(registerGame9);
