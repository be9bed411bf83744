// The "Game1" template: a garden with two clothes lines, Zubby on the left and the basket on the
// right. Layout in canvas units from the centre of the 1920x1080 canvas, y up:
//   lines      x -630..870, upper y 172..488, lower y -218..98 (scale 0.88)
//   items      five on each rope at x -440, -160, 120, 400, 680 (160 px, hanging from the rope)
//   Zubby      feet at (-780, -500), about 270x380, runs in from off screen (also on 21:9)
//   basket     centre (620, -390), 380x280; the pair waits at (-160, -380) and (40, -380) first
// Nothing overlaps at 16:9 while the child plays.
#include <string>
#include <vector>

#include "content/kit/Kit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "src/frame/types/GameEnums.h"
#include "src/games/game1/CharacterGame1Controller.h"
#include "src/games/game1/Game1Manager.h"
#include "src/games/game1/ItemGame1Controller.h"

namespace {

using namespace engine;
namespace kit = content::kit;
using Game::Scripts::Manager::All::ItemColor;
using Game::Scripts::Manager::All::ItemType;
using namespace Game::Scripts::Gameplay::Game1;

// Five pairs a batch, two batches a round: about 70-90 s for a preschooler (a right pair takes
// ~3 s of throw, a child needs a few seconds and some misses per pair), plus 7 s of intro and entry.
constexpr int kMaxScore = 2;
constexpr float kItemScale = 0.8f;
constexpr float kLineScale = 0.88f;
constexpr Vec2 kLineCentre{120, 0};
constexpr float kUpperLineY = 330, kLowerLineY = -60;
const float kItemX[5] = {-440, -160, 120, 400, 680};

struct Kind {
    ItemType type;
    const char* file;
};
struct Colour {
    ItemColor colour;
    const char* file;
};
// One pair per kind and colour, so no two pairs of a batch look alike.
struct PairDef {
    Kind kind;
    Colour colour;
};
const Kind kSocks{ItemType::Tat, "socks"}, kShirt{ItemType::Ao, "shirt"}, kTrousers{ItemType::Quan, "trousers"},
    kGloves{ItemType::GangTay, "gloves"}, kHat{ItemType::Mu, "hat"}, kScarf{ItemType::Khan, "scarf"};
const Colour kRed{ItemColor::Red, "red"}, kBlue{ItemColor::Blue, "blue"}, kYellow{ItemColor::Yellow, "yellow"},
    kPink{ItemColor::Pink, "pink"}, kGreen{ItemColor::Green, "green"}, kOrange{ItemColor::Orange, "orange"},
    kViolet{ItemColor::Violet, "violet"};
const PairDef kPairs[] = {
    {kSocks, kRed},    {kSocks, kBlue}, {kGloves, kYellow},   {kGloves, kGreen},
    {kShirt, kOrange}, {kShirt, kPink}, {kTrousers, kViolet}, {kTrousers, kBlue},
    {kHat, kRed},      {kHat, kYellow}, {kScarf, kGreen},     {kScarf, kViolet},
};

std::string itemTemplateName(const PairDef& p, bool left) {
    return std::string("Game1 item ") + p.kind.file + "_" + p.colour.file + (left ? " L" : " R");
}

// Rope height at x along a line (it sags 40 px in the middle), in canvas units.
float ropeY(float lineY, float x) {
    float half = 790 * kLineScale, u = (x - kLineCentre.x) / half;
    float top = lineY + 180 * kLineScale;
    return top - (70 + 40 * (1 - u * u)) * kLineScale;
}

void defineItem(Runtime& rt, const PairDef& p, bool left) {
    rt.templates().define(itemTemplateName(p, left), [p, left](GameObject* staging) {
        GameObject* root = kit::group(staging, std::string(p.kind.file) + "_" + p.colour.file, {0, 0}, {200, 200});
        root->transform().setLocalScale({left ? -kItemScale : kItemScale, kItemScale, 1});
        auto* item = root->addComponent<ItemGame1Controller>();
        item->_itemType = p.kind.type;
        item->_itemColor = p.colour.colour;
        GameObject* pic = kit::group(root, "Picture", {0, 0}, {200, 200});
        kit::picture(pic, std::string("art/items/") + p.kind.file + "_" + p.colour.file + ".svg", true);
        // Drawn over the picture but open in the middle, so the picked item stays in plain sight.
        kit::image(pic, "Picked", "art/game1/picked.svg", {0, 0}, {240, 240})->gameObject()->setActive(false);
        kit::picture(kit::group(root, "Peg", {0, 100}, {44, 96}), "art/game1/peg.svg");
        return root;
    });
}

// The character: a holder at the feet with the rig's figure as its first child.
GameObject* character(GameObject* parent, const std::string& rig, Vec2 feet, float scale) {
    GameObject* holder = kit::group(parent, rig, feet, {10, 10});
    holder->transform().setLocalScale({scale, scale, 1});
    kit::figure(holder, "Figure", rig, {0, 0});
    holder->addComponent<CharacterGame1Controller>();
    return holder;
}

GameObject* buildGame1(GameObject* staging) {
    GameObject* root = GameObject::createUI("Game1", staging);
    root->rectTransform()->setAnchors({0, 0}, {1, 1});
    root->rectTransform()->setSizeDelta({0, 0});

    kit::picture(kit::group(root, "Background", {0, 0}, {1920, 1080}), "art/game1/background.svg");

    GameObject* day = kit::group(root, "DayTren", kLineCentre, {1700, 800});
    for (float y : {kUpperLineY, kLowerLineY}) {
        GameObject* line = kit::group(day, "Line", {0, y - kLineCentre.y}, {1700, 360});
        line->transform().setLocalScale({kLineScale, kLineScale, 1});
        kit::picture(line, "art/game1/line.svg");
    }
    day->setActive(false);

    std::vector<GameObject*> places, pegs;
    GameObject* placesRoot = kit::group(root, "SpawnPos", {0, 0}, {100, 100});
    GameObject* pegsRoot = kit::group(root, "Moc", {0, 0}, {100, 100});
    for (float lineY : {kUpperLineY, kLowerLineY})
        for (float x : kItemX) {
            float rope = ropeY(lineY, x);
            // The peg grips the rope; the item hangs from the peg.
            float centre = rope - 100 * kItemScale + 8;
            places.push_back(kit::group(placesRoot, "Pos" + std::to_string(places.size()), {x, centre}, {10, 10}));
            GameObject* peg = kit::group(pegsRoot, "Moc" + std::to_string(pegs.size()), {x, rope - 40}, {44, 96});
            kit::picture(peg, "art/game1/peg.svg");
            peg->setActive(false);
            pegs.push_back(peg);
        }

    GameObject* basket = kit::group(root, "Basket", {1150, -390}, {380, 280});
    kit::picture(basket, "art/game1/basket.svg");
    GameObject* inside = kit::group(basket, "Inside", {0, 40}, {340, 80});
    std::vector<GameObject*> landings;
    for (float x : {-100.0f, -35.0f, 35.0f, 100.0f})
        landings.push_back(kit::group(basket, "Land", {x, 70 - std::abs(x) * 0.15f}, {10, 10}));
    basket->setActive(false);
    (void)inside;
    GameObject* basketPos = kit::group(root, "BasketPos", {620, -390}, {10, 10});

    GameObject* zubby = character(root, "Zubby", {-1450, -500}, 0.9f);
    // Left active off screen, so its animation switch is ready when the run-in starts.
    GameObject* secondPos = kit::group(root, "CharacterSecondPos", {-780, -500}, {10, 10});

    GameObject* items = kit::group(root, "Items", {0, 0}, {100, 100});
    GameObject* endLeft = kit::group(root, "ItemEndPosLeft", {-160, -380}, {10, 10});
    GameObject* endRight = kit::group(root, "ItemEndPosRight", {40, -380}, {10, 10});

    GameObject* intro = kit::group(root, "IntroGame1", {0, 0}, {1920, 1080});
    auto* introPic = kit::picture(kit::group(intro, "RawImage", {0, 0}, {1920, 1080}), "art/game1/intro.svg");
    introPic->raycastTarget = false;
    intro->setActive(false);

    auto* gm = root->addComponent<Game1Manager>();
    for (auto* p : places) gm->_itemSpawnPos.push_back(p);
    for (auto& p : kPairs)
        for (bool left : {false, true}) gm->_items.push_back(TemplateRef{itemTemplateName(p, left)});
    gm->_itemEndPosLeft = endLeft;
    gm->_itemEndPosRight = endRight;
    for (auto* l : landings) gm->_moveToTarget.push_back(l);
    gm->_character = zubby;
    gm->_characterSecondPos = secondPos;
    gm->_dayTren = day;
    for (auto* p : pegs) gm->_moc.push_back(p);
    gm->_itemParent = items;
    gm->_target = basket;
    gm->_targetPos = basketPos;
    gm->_introGame1 = intro;
    return root;
}

void registerGame1(Runtime& rt) {
    for (auto& p : kPairs)
        for (bool left : {false, true}) defineItem(rt, p, left);
    rt.templates().define("Game1", buildGame1);
    kit::setGameTurns("GAME1", kMaxScore);
}

}  // namespace

ENGINE_REGISTER(registerGame1);
