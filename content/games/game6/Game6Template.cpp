// The "Game6" template: a toy-shop wall with three conveyor belts. Layout in canvas units from the
// centre of the 1920x1080 canvas, y up:
//   belts      centred at x -260, y 230 / 0 / -230, 1360x220 each (below the menu button); seven 220x200 slots a belt,
//              30 apart, wrapping once a slot is wholly past the belt's left end (x -930)
//   character  stands at (720, -110), 300x460, comes from and leaves to x 1250 (off screen)
//   bubble     (700, 290), 380x320: the silhouette of the wanted item
// Dragged items move on the top layer ("ItemDrag"); nothing the child presses lies below y -340.
#include <string>
#include <vector>

#include "content/kit/Kit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "src/frame/types/GameEnums.h"
#include "src/games/game6/CharacterGame6Controller.h"
#include "src/games/game6/Game6Manager.h"
#include "src/games/game6/ItemGame6Controller.h"
#include "src/interaction/GhostItem.h"
#include "src/interaction/HorizontalScrollInfinity.h"
#include "src/interaction/ScrollManager.h"

namespace {

using namespace engine;
namespace kit = content::kit;
using Game::Scripts::Manager::All::Gender;
using namespace Game::Scripts::Gameplay::Game6;
using JRB::ActionLib::GhostItem;
using JRB::ActionLib::HorizontalScrollInfinity;

// Three characters of five items each use the fifteen items once: a walk of 2 s, five finds of a
// few seconds with 2 s between them and 4 s of leaving, about 30-40 s a character.
constexpr int kMaxScore = 3;
constexpr int kSlotsPerBelt = 7;
constexpr float kBeltWidth = 1360;
const char* kTypes[] = {"socks", "shirt", "trousers", "gloves", "hat"};
const char* kColours[] = {"yellow", "pink", "violet"};
struct Child {
    const char* rig;
    const char* skin;
    Gender gender;
};
const Child kChildren[] = {{"ChildGirl", "Pink", Gender::Girl},
                           {"ChildBoy", "Blue", Gender::Boy},
                           {"ChildGirl", "Yellow", Gender::Girl},
                           {"ChildBoy", "Green", Gender::Boy}};

GameObject* buildSlot(GameObject* staging) {
    GameObject* g = GameObject::createUI("Slot", staging);
    g->rectTransform()->setSizeDelta({220, 200});
    Image* img = kit::picture(g, "art/game6/slot.svg", true);
    g->addComponent<EventTrigger>();
    g->addComponent<GhostItem>()->image = img;
    return g;
}

// A belt: the list's root with its "Mask", "Litmit point" and "Block" children.
GameObject* belt(GameObject* parent, int index, float y, float velocity) {
    GameObject* root = kit::group(parent, "Strip" + std::to_string(index), {-260, y}, {kBeltWidth, 220});
    kit::image(root, "Belt", "art/game6/belt.svg", {0, 0}, {1400, 220});
    GameObject* mask = kit::group(root, "Mask", {0, 0}, {kBeltWidth, 220});
    mask->addComponent<RectMask>();
    kit::invisibleHit(mask);  // presses between slots scroll the belt
    mask->addComponent<EventTrigger>();
    kit::group(root, "Litmit point", {-(kBeltWidth / 2 + 250), 0}, {10, 10});
    GameObject* block = kit::group(root, "Block", {0, 0}, {kBeltWidth, 220});
    kit::invisibleHit(block);
    auto* list = root->addComponent<HorizontalScrollInfinity>();
    list->itemTemplate = {"Game6 Slot"};
    list->itemCount = kSlotsPerBelt;
    list->spacing = 30;
    list->velocity = velocity;
    list->initAwake = true;
    return root;
}

GameObject* buildGame6(GameObject* staging) {
    GameObject* root = GameObject::createUI("Game6", staging);
    root->rectTransform()->setAnchors({0, 0}, {1, 1});
    root->rectTransform()->setSizeDelta({0, 0});
    root->addComponent<JRB::ActionLib::ScrollManager>();
    kit::picture(kit::group(root, "Background", {0, 0}, {1920, 1080}), "art/game6/background.svg");

    GameObject* strips = kit::group(root, "Strips", {0, 0}, {100, 100});
    GameObject* s0 = belt(strips, 0, 230, 0.5f);
    GameObject* s1 = belt(strips, 1, 0, 0.7f);
    GameObject* s2 = belt(strips, 2, -230, 0.6f);

    GameObject* characters = kit::group(root, "Characters", {0, 0}, {100, 100});
    std::vector<GameObject*> people;
    for (const auto& c : kChildren) {
        GameObject* who = kit::group(characters, std::string(c.rig) + "_" + c.skin, {1250, -110}, {300, 460});
        kit::figure(who, "Figure", c.rig, {0, -230}, 1.05f, c.skin);
        kit::invisibleHit(who);  // on the root: it stays when the children are hidden
        who->addComponent<CharacterGame6Controller>()->_gender = c.gender;
        who->setActive(false);
        people.push_back(who);
    }
    GameObject* spawnPos = kit::group(root, "CharacterSpawnPos", {720, -110}, {10, 10});
    GameObject* endPos = kit::group(root, "CharacterEndPos", {1250, -110}, {10, 10});
    // A given piece lands in the friend's left hand, beside the body, so it never hides the chest.
    GameObject* givePos = kit::group(root, "EndPos", {560, -200}, {10, 10});

    Image* bubble = kit::image(root, "BongNghi", "art/game6/thought.svg", {700, 290}, {380, 320});
    GameObject* shadow = kit::group(bubble->gameObject(), "Shadow", {5, 30}, {200, 200});
    auto* shadowImg = shadow->addComponent<Image>();
    shadowImg->setColor({0.24f, 0.17f, 0.31f, 0.85f});  // the item's picture, darkened to its shape
    shadowImg->raycastTarget = false;
    bubble->gameObject()->transform().setLocalScale({0, 0, 1});
    bubble->gameObject()->setActive(false);

    GameObject* itemDrag = kit::group(root, "ItemDrag", {0, 0}, {100, 100});
    GameObject* store = kit::group(root, "ItemStore", {0, 0}, {100, 100});
    std::vector<ItemGame6Controller*> items;
    for (const char* colour : kColours)
        for (const char* type : kTypes) {
            std::string name = std::string(type) + "_" + colour;
            GameObject* item = kit::group(store, name, {0, 0}, {200, 200});
            kit::picture(item, "art/items/" + name + ".svg", true);
            item->addComponent<CanvasGroup>();
            auto* c = item->addComponent<ItemGame6Controller>();
            c->_itemDrag = itemDrag;
            item->setActive(false);
            items.push_back(c);
        }

    auto* gm = root->addComponent<Game6Manager>();
    for (auto* i : items) gm->_listItem.push_back(i);
    for (auto* p : people) gm->_listCharacter.push_back(p);
    gm->_mask = s0->findChild("Mask");
    gm->_mask1 = s1->findChild("Mask");
    gm->_mask2 = s2->findChild("Mask");
    gm->_bongNghi = bubble->gameObject();
    gm->_shadowImage = shadowImg;
    gm->_endPos = givePos;
    gm->_characterSpawnPos = spawnPos;
    gm->_characterEndPos = endPos;
    return root;
}

void registerGame6(Runtime& rt) {
    rt.templates().define("Game6 Slot", buildSlot);
    rt.templates().define("Game6", buildGame6);
    kit::setGameTurns("GAME6", kMaxScore);
}

}  // namespace

ENGINE_REGISTER(registerGame6);
