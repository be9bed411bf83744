// The "Game10" template: the train journey. Layout in canvas units from the centre of the
// 1920x1080 canvas, y up:
//   sky        a flat colour, and over it a layer of clouds and sun two screens wide that drifts
//              left while the train travels
//   panels     1920x1080 scenery (ground from y -100 down, rails at y -435); the one at the stop
//              stands at (0, 0), an arriving one starts at x 1920, a leaving one ends at x -1920.
//              A panel is built from pieces (Game10Scenery.h): the shared ground strip, then its
//              own buildings, trees and fence, each a small picture drawn at its own size
//   train      cars (340x260 pictures) centred at x -750 (red), -400 (violet), -50 (white),
//              300 (orange), y -290; the locomotive (460x360) at (700, -260) with Zubby in the cab.
//              A car takes drops over 340x400, from its wheels up to y -50
//   friends    wait at the school at x -600, -200, 200, 600, y 0 (0.8 of their riding size);
//              candies at the candy shop on the counter, same x, y 58
//   a house    door x -100..100 from y -100 (ground) up, where the friend stands; the candy
//              silhouette on the wall beside the door at (220, -5); the gift box on the crate at
//              (670, 90); Zubby's house has four gift tables at x -720, -470, 470, 720, a gift on
//              each at y 44
// Friends' colours: Tizzy orange, Moffle red, Dorla violet, Gusko white (each wears a shirt of its
// colour with the colour's shape on the chest); Zubby's house takes Zubby, whose colour is orange.
#include <string>
#include <string_view>
#include <vector>

#include "content/games/game10/Game10Scenery.h"
#include "content/kit/Kit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/frame/types/GameEnums.h"
#include "src/games/game10/BackgroundHouseGame10V2.h"
#include "src/games/game10/BanhXeAnim.h"
#include "src/games/game10/CandyGame10V2.h"
#include "src/games/game10/CandyShadowGame10V2.h"
#include "src/games/game10/CharacterGame10V2.h"
#include "src/games/game10/Game10ManagerV2.h"
#include "src/games/game10/GiftGame10V2.h"
#include "src/games/game10/HouseGame10v2.h"
#include "src/games/game10/ShadowGiftGame10V2.h"
#include "src/games/game10/SkySlideGame10V2.h"
#include "src/games/game10/ToaTauGame10V2.h"
#include "src/games/game10/ZBGame10Controller.h"
#include "src/games/game10/ZBHouseGame10V2.h"

namespace {

using namespace engine;
namespace kit = content::kit;
using Game::Scripts::Manager::All::Gender;
using Game::Scripts::Manager::All::ItemColor;
using namespace Game::Scripts::Gameplay::Game10V2;

// The journey is the same every time: four friends, four candies, four gifts, each with a stop of
// its own (18 slides of 3 s, 54 s of travel) and 16 drags, so about two minutes at a preschooler's
// pace. It ends by the four gifts at Zubby's house, not by turns.
constexpr float kRiderScale = 0.6f;       // a friend's figure at its riding size
constexpr float kCarBackRows = 124;       // of a car's 260-row back wall picture, the rows that show
constexpr float kCandyShownScale = 0.6f;  // a candy's silhouette at a house, 156 px wide

struct Colour {
    ItemColor colour;
    const char* file;
    const char* skin;  // a friend's shirt of this colour
};
const Colour kRed{ItemColor::Red, "red", "Red"}, kWhite{ItemColor::Whilte, "white", "Whilte"},
    kOrange{ItemColor::Orange, "orange", "Orange"}, kViolet{ItemColor::Violet, "violet", "Violet"};

struct Friend {
    const char* rig;
    Colour colour;
    Gender gender;
};
const Friend kFriends[] = {{"Tizzy", kOrange, Gender::Girl},
                           {"Moffle", kRed, Gender::Boy},
                           {"Dorla", kViolet, Gender::Girl},
                           {"Gusko", kWhite, Gender::Boy}};

Image* hitArea(GameObject* g) {
    auto* img = g->addComponent<Image>();
    img->setColor({1, 1, 1, 0});
    return img;
}

// The pieces of one scenery drawing, as children of `parent` (a screen-sized group); `colour` names
// the colour that a piece's art leaves open (a friend's house).
void scenery(GameObject* parent, std::string_view name, std::string_view colour = {}) {
    for (const content::game10::ScenePanel& panel : content::game10::kScenery) {
        if (panel.name != name) continue;
        for (const kit::ScenePiece& s : panel.pieces) {
            std::string art = s.art ? s.art : "";
            if (size_t at = art.find(content::game10::kColour); at != std::string::npos)
                art.replace(at, content::game10::kColour.size(), colour);
            kit::scenePiece(parent, s, s.art ? art.c_str() : nullptr);
        }
        return;
    }
    Log::error("Game10: no scenery named " + std::string(name));
}

GameObject* panel(GameObject* parent, const std::string& name, std::string_view scene, bool shown,
                  std::string_view colour = {}) {
    GameObject* p = kit::group(parent, name, {shown ? 0.0f : 1920.0f, 0}, {1920, 1080});
    scenery(p, scene, colour);
    p->setActive(shown);
    return p;
}

// A rider: the figure first (the controller's animated figure), its feet 126 below the object, so
// the object sits at the figure's middle; then an invisible hit area. `skin` dresses a friend in
// its colour.
GameObject* rider(GameObject* parent, const std::string& name, const std::string& rig,
                  const std::string& skin = "default") {
    GameObject* root = kit::group(parent, name, {0, 0}, {10, 10});
    root->addComponent<CanvasGroup>();
    kit::figure(root, "Figure", rig, {0, -126}, kRiderScale, skin);
    hitArea(kit::group(root, "Hit", {0, 0}, {200, 280}));
    return root;
}

GameObject* friendActor(GameObject* parent, const Friend& f) {
    GameObject* root = rider(parent, f.rig, f.rig, f.colour.skin);
    auto* c = root->addComponent<CharacterGame10V2>();
    c->_itemColor = f.colour.colour;
    c->_gender = f.gender;
    root->setActive(false);
    return root;
}

// A candy or gift: its own picture takes the hits and flashes red when refused.
template <class T>
GameObject* load(GameObject* parent, const std::string& name, const std::string& art, float size, ItemColor colour) {
    GameObject* root = kit::group(parent, name, {0, 0}, {size, size});
    kit::picture(root, art, true);
    root->addComponent<CanvasGroup>();
    root->addComponent<T>()->_itemColor = colour;
    root->transform().setLocalScale({0, 0, 0});
    root->setActive(false);
    return root;
}

// A silhouette: the picture at the actor's size, inside a hit area twice as big, so a drop lands
// easily at the silhouette's small shown size.
template <class T>
T* silhouette(GameObject* parent, const std::string& name, const std::string& art, float size, Vec2 pos,
              ItemColor colour) {
    GameObject* root = kit::group(parent, name, pos, {440, 440});
    hitArea(root);
    kit::image(root, "Picture", art, {0, 0}, {size, size});
    auto* s = root->addComponent<T>();
    s->_houseColor = colour;
    root->transform().setLocalScale({0, 0, 0});
    root->setActive(false);
    return s;
}

// The door, its silhouette and the place inside: shared by the friends' and Zubby's houses.
template <class T>
T* door(GameObject* p, ItemColor colour) {
    GameObject* d = kit::group(p, "Door", {0, 30}, {220, 300});
    hitArea(d);
    kit::image(p, "Shadow", "art/game10/friend_shadow.svg", {0, -12}, {126, 176});
    kit::marker(p, "CharacterEndPos", {0, 40});
    auto* t = d->addComponent<T>();
    t->_houseColor = colour;
    return t;
}

GameObject* housePanel(GameObject* parent, const Friend& f) {
    GameObject* p = panel(parent, std::string("Nha") + f.rig, "house", false, f.colour.file);
    p->addComponent<BackgroundHouseGame10V2>();
    door<HouseGame10v2>(p, f.colour.colour);
    // The candy goes to the friend at the door: its silhouette waits on the wall beside the door, big.
    silhouette<CandyShadowGame10V2>(p, "ShadowCandy", std::string("art/game10/candy_shadow_") + f.colour.file + ".svg",
                                    260, {220, -5}, f.colour.colour)
        ->_shownScale = kCandyShownScale;
    kit::marker(p, "HopQuaPos", {670, 90});
    GameObject* gift =
        load<GiftGame10V2>(p, "HopQua", std::string("art/game10/gift_") + f.colour.file + ".svg", 280, f.colour.colour);
    gift->rectTransform()->setAnchoredPosition({670, 90});
    return p;
}

GameObject* wheel(GameObject* parent, Vec2 pos, float size, std::vector<GameObject*>& wheels) {
    GameObject* w = kit::image(parent, "Wheel", "art/game10/wheel.svg", pos, {size, size})->gameObject();
    w->addComponent<BanhXeAnim>();
    wheels.push_back(w);
    return w;
}

GameObject* car(GameObject* train, const Colour& c, float x, std::vector<GameObject*>& wheels) {
    GameObject* root = kit::group(train, std::string("Toa_") + c.file, {x, -250}, {340, 400});
    hitArea(root);
    // Below the front wall's top edge (y 116 of the picture) the back wall is hidden by the front
    // wall: only its top rows are drawn, which also spares scaling them through the idle bounce.
    Image* back = kit::image(root, "PhiaSau", std::string("art/game10/car_back_") + c.file + ".svg",
                             {0, -40 + (260 - kCarBackRows) / 2}, {340, kCarBackRows});
    if (back->sprite())
        back->setSprite(Sprite::fromTexture(back->sprite()->texture, {0, 260 - kCarBackRows, 340, kCarBackRows}));
    kit::marker(root, "EndPos", {0, 16});
    kit::marker(root, "CandyEndPos", {0, 10});
    kit::image(root, "FrontWall", std::string("art/game10/car_front_") + c.file + ".svg", {0, -40}, {340, 260});
    wheel(root, {-90, -150}, 100, wheels);
    wheel(root, {90, -150}, 100, wheels);
    root->addComponent<ToaTauGame10V2>()->_color = c.colour;
    return root;
}

GameObject* buildGame10(GameObject* staging) {
    GameObject* root = GameObject::createUI("Game10", staging);
    root->rectTransform()->setAnchors({0, 0}, {1, 1});
    root->rectTransform()->setSizeDelta({0, 0});
    auto* gm = root->addComponent<Game10ManagerV2>();

    scenery(kit::group(root, "SkyBase", {0, 0}, {1920, 1080}), "sky");
    GameObject* sky = kit::group(root, "Sky", {0, 0}, {1920, 1080});
    scenery(kit::group(sky, "Sky1", {0, 0}, {1920, 1080}), "clouds");
    scenery(kit::group(sky, "Sky2", {1920, 0}, {1920, 1080}), "clouds");
    gm->_sky = sky->addComponent<SkySlideGame10V2>();

    GameObject* panels = kit::group(root, "Panels", {0, 0}, {1920, 1080});
    GameObject* trainLayer = kit::group(root, "TauHoa", {0, 0}, {1920, 1080});
    GameObject* actors = kit::group(root, "Actors", {0, 0}, {1920, 1080});

    gm->_truong = panel(panels, "Truong", "school", true);
    gm->_duongDi = panel(panels, "DuongDi", "road", false);
    gm->_duongDi->addComponent<BackgroundHouseGame10V2>();
    gm->_layKeo = panel(panels, "LayKeo", "candy_shop", false);
    gm->_layKeo->addComponent<BackgroundHouseGame10V2>();
    std::vector<GameObject*> houses;
    for (const Friend& f : kFriends) houses.push_back(housePanel(panels, f));
    gm->_nhaTizzy = houses[0];
    gm->_nhaMoffle = houses[1];
    gm->_nhaDorla = houses[2];
    gm->_nhaGusko = houses[3];
    for (auto* h : houses) gm->_characterHouse.push_back(h->getComponent<BackgroundHouseGame10V2>());
    gm->_nhaZubby = panel(panels, "NhaZubby", "house_zubby", false);
    auto* zbDoor = door<ZBHouseGame10V2>(gm->_nhaZubby.get(), ItemColor::Orange);
    const Colour giftOrder[] = {kRed, kWhite, kOrange, kViolet};
    const float tableX[] = {-720, -470, 470, 720};  // a gift stands on each table's top
    for (int i = 0; i < 4; ++i)
        zbDoor->_listShadowGift.push_back(
            silhouette<ShadowGiftGame10V2>(gm->_nhaZubby.get(), std::string("ShadowGift_") + giftOrder[i].file,
                                           std::string("art/game10/gift_shadow_") + giftOrder[i].file + ".svg", 280,
                                           {tableX[i], 44}, giftOrder[i].colour));

    // The train: cars from the back, then the locomotive with Zubby behind its cab window.
    gm->_tauHoa = trainLayer;
    std::vector<GameObject*> wheels;
    gm->_toaDo = car(trainLayer, kRed, -750, wheels);
    gm->_toaTim = car(trainLayer, kViolet, -400, wheels);
    gm->_toaTrang = car(trainLayer, kWhite, -50, wheels);
    gm->_toaCam = car(trainLayer, kOrange, 300, wheels);
    for (auto* c : {gm->_toaCam.get(), gm->_toaTrang.get(), gm->_toaTim.get(), gm->_toaDo.get()})
        gm->_toaTau.push_back(c);
    GameObject* loco = kit::group(trainLayer, "DauTau", {700, -260}, {460, 360});
    gm->_dauTau = loco;
    kit::marker(loco, "ZBSpawnPos", {-134, 6});
    GameObject* zubby = rider(loco, "Zubby", "Zubby");
    zubby->rectTransform()->setAnchoredPosition({-134, 6});
    zubby->getComponent<CanvasGroup>()->blocksRaycasts = false;  // a driver until the finale
    auto* zb = zubby->addComponent<CharacterGame10V2>();
    zb->_itemColor = ItemColor::Orange;
    zb->_gender = Gender::Boy;
    zubby->addComponent<ZBGame10Controller>();
    gm->_zubby = zubby;
    kit::image(loco, "Picture", "art/game10/locomotive.svg", {0, 0}, {460, 360});
    for (float x : {-134.0f, 6.0f, 136.0f}) wheel(loco, {x, -140}, 100, wheels);
    for (auto* w : wheels) gm->_banhXes.push_back(w);

    for (const Friend& f : kFriends)
        gm->_characters.push_back(friendActor(actors, f)->getComponent<CharacterGame10V2>());
    for (const Colour& c : {kRed, kWhite, kOrange, kViolet})
        gm->_candy.push_back(load<CandyGame10V2>(actors, std::string("Candy_") + c.file,
                                                 std::string("art/game10/candy_") + c.file + ".svg", 260, c.colour)
                                 ->getComponent<CandyGame10V2>());
    for (float x : {-600.0f, -200.0f, 200.0f, 600.0f}) {
        gm->_characterSpawnPos.push_back(kit::marker(root, "CharacterPos", {x, 0}));
        gm->_candySpawnPos.push_back(kit::marker(root, "CandyPos", {x, 58}));
    }
    gm->_houseSpawnPos = kit::marker(root, "HouseSpawnPos", {1920, 0});
    gm->_houseCenterPos = kit::marker(root, "HouseCenterPos", {0, 0});
    gm->_houseEndPos = kit::marker(root, "HouseEndPos", {-1920, 0});
    return root;
}

void registerGame10(Runtime& rt) { rt.templates().define("Game10", buildGame10); }

}  // namespace

ENGINE_REGISTER(registerGame10);
