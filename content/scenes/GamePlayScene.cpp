// "GamePlay": one mini-game at a time under the LevelManager, the effect spawner above it, the
// in-game menu button, the game-select panel (a button per level key that has a game, named by
// its key, and the home button "HOME2"), the finish menu and the cover that fades at the start.
// Mini-game templates are "Game1".."Game10"; until one is defined its key opens an empty scene.
#include "content/kit/Kit.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "src/frame/effects/HieuUng.h"
#include "src/frame/effects/SpawnManager.h"
#include "src/frame/flow/FinishPanel.h"
#include "src/frame/flow/GameManager.h"
#include "src/frame/flow/LevelManager.h"
#include "src/frame/flow/MenuManager.h"
#include "src/frame/flow/ScoreManager.h"
#include "src/frame/flow/SpawnObject.h"
#include "src/games/game10_first/Game10Arrangement.h"

namespace content::scenes {

using namespace engine;
using namespace Game::Scripts::Manager::GAMEPLAY;
using Game::Scripts::Manager::All::GameManager;
using Game::Scripts::Manager::All::HieuUng;
namespace Game10 = Game::Scripts::Gameplay::Game10;

namespace {

// Keys with a template slot, in the panel's order.
const char* kGameKeys[] = {"GAME1", "GAME2", "GAME3", "GAME4", "GAME5", "GAME6", "GAME7", "GAME8", "GAME9", "GAME10"};
constexpr int kTiles = int(sizeof kGameKeys / sizeof kGameKeys[0]);

GameObject* selectPanel(GameObject* canvas, MenuManager* menu) {
    GameObject* root = kit::group(canvas, "SelectGame");
    kit::fullScreenColor(root, "Dim", {0.1f, 0.05f, 0.2f, 0.55f});
    kit::image(root, "Panel", "art/ui/panel_select.svg", {0, 0}, {1400, 860}, true);
    // The cream area holds two rows of five tiles.
    for (int i = 0; i < kTiles; ++i) {
        int row = i < 5 ? 0 : 1, col = i < 5 ? i : i - 5;
        float x = -500.0f + 250.0f * col;
        float y = row == 0 ? 115.0f : -185.0f;
        std::string key = kGameKeys[i];
        std::string art = "art/ui/btn_" + std::string("game") + key.substr(4) + ".svg";
        menu->_btnList.push_back(kit::button(root, key, art, {x, y}, {220, 220}));
    }
    menu->_btnList.push_back(kit::button(root, GameManager::HOME2, "art/ui/btn_home.svg", {-640, 370}, {170, 170}));
    menu->_btnHideSelectGame = kit::button(root, "Close", "art/ui/btn_close.svg", {640, 370}, {170, 170});
    root->setActive(false);
    return root;
}

GameObject* finishMenu(GameObject* canvas, MenuManager* menu) {
    GameObject* root = kit::group(canvas, "MenuFinish");
    root->addComponent<Game::Scripts::Manager::MENU::FinishPanel>();
    kit::fullScreenColor(root, "Dim", {0.1f, 0.05f, 0.2f, 0.45f});
    kit::image(root, "Panel", "art/ui/panel_finish.svg", {0, 0}, {1000, 760}, true);
    // Praise on the panel's ribbon.
    GameObject* title = GameObject::createUI("Title", root);
    title->rectTransform()->setAnchoredPosition({0, 25});
    title->rectTransform()->setSizeDelta({720, 110});
    auto* text = title->addComponent<engine::Text>();
    text->setText("Well done!");
    text->fontSize = 76;
    text->outline = true;
    text->outlineColor = {0.45f, 0.08f, 0.1f, 1};
    text->raycastTarget = false;
    Ref<MenuManager> ref(menu);
    kit::button(root, "Replay", "art/ui/btn_replay.svg", {-170, -170}, {190, 190}, [ref] {
        if (MenuManager* m = ref.get()) m->BtnReplay();
    });
    kit::button(root, "Next", "art/ui/btn_next.svg", {170, -170}, {190, 190}, [ref] {
        if (MenuManager* m = ref.get()) m->BtnNextLevel();
    });
    root->setActive(false);
    return root;
}

// Levels whose game is not built yet open on a friendly note instead of an empty field: Zubby says
// more games are coming and a Play button starts the first game (through the usual game choice).
bool hasGame(const LevelManager* levels, const std::string& level) {
    const TemplateRef* slot = levels->SlotFor(level);
    return slot && slot->valid() && Runtime::current().templates().has(slot->name);
}

void comingSoonNotice(GameObject* canvas, MenuManager* menu, const LevelManager* levels, const std::string& level) {
    if (!GameManager::IsGameKey(level)) return;
    if (hasGame(levels, level)) return;
    GameObject* root = kit::group(canvas, "ComingSoon");
    kit::image(root, "Panel", "art/ui/panel_select.svg", {120, 40}, {1100, 640});
    kit::figure(root, "Zubby", "Zubby", {-620, -480});
    GameObject* title = GameObject::createUI("Title", root);
    title->rectTransform()->setAnchoredPosition({120, 120});
    title->rectTransform()->setSizeDelta({900, 260});
    auto* text = title->addComponent<engine::Text>();
    text->setText("More games are\ncoming soon!");
    text->fontSize = 76;
    text->setColor({0.35f, 0.2f, 0.55f, 1});
    text->raycastTarget = false;
    engine::Button* play = kit::button(root, GameManager::GAME1, "art/ui/btn_play.svg", {120, -140}, {220, 220});
    Ref<MenuManager> menuRef(menu);
    Ref<engine::Button> playRef(play);
    play->onClick.addListener([menuRef, playRef] {
        if (MenuManager* m = menuRef.get()) m->BtnOnClick(playRef.get());
    });
}

void build(Scene&) {
    kit::camera();
    GameObject* canvas = kit::canvas();
    // Every mini-game paints an opaque backdrop of its own over the whole screen: the classroom
    // wall is pictured only under a level without a game, elsewhere its colour costs no pixels.
    Image* background = kit::fullScreenColor(canvas, "Background", {1, 240 / 255.0f, 212 / 255.0f, 1}, false);

    GameObject* managers = GameObject::create("Managers");
    auto* menu = managers->addComponent<MenuManager>();
    auto* score = managers->addComponent<ScoreManager>();
    managers->addComponent<HieuUng>();
    managers->addComponent<SpawnObject>();
    if (GameManager* gm = GameManager::Instance()) score->_maxScore = kit::gameTurns(gm->GameLevel());

    GameObject* levelObj = kit::group(canvas, "LevelManager");
    auto* level = levelObj->addComponent<LevelManager>();
    level->_game1 = {"Game1"};
    level->_game2 = {"Game2"};
    level->_game3 = {"Game3"};
    level->_game4 = {"Game4"};
    level->_game5 = {"Game5"};
    level->_game6 = {"Game6"};
    level->_game7 = {"Game7"};
    level->_game8 = {"Game8"};
    level->_game9 = {"Game9"};
    // The complete journey unless the setting chooses the first arrangement.
    level->_game10 = {Game10::TemplateFor(Game10::ChosenArrangement())};

    GameObject* spawnObj = kit::group(canvas, "SpawnManager");
    auto* spawn = spawnObj->addComponent<SpawnManager>();
    spawn->_blast._obj = {"FX Blast"};
    spawn->_lightFx._obj = {"FX Light"};
    spawn->_smoke._obj = {"FX Smoke"};
    spawn->_dragFx._obj = {"FX Drag"};
    spawn->_mouseFx._obj = {"FX Mouse"};
    spawn->_bongs._obj = {TemplateRef{"FX Bong1"}, TemplateRef{"FX Bong2"}, TemplateRef{"FX Bong3"}};

    GameManager* gm = GameManager::Instance();
    if (!gm || !hasGame(level, gm->GameLevel())) {
        background->setSprite(Sprite::load("art/ui/background_gameplay.svg"));
        background->setColor({1, 1, 1, 1});
    }
    if (gm) comingSoonNotice(canvas, menu, level, gm->GameLevel());

    GameObject* btnGame = kit::group(canvas, "BtnGame");
    menu->_btnShowSelectGame = kit::button(btnGame, "Menu", "art/ui/btn_menu.svg", {-830, 410}, {160, 160});

    GameObject* panel = selectPanel(canvas, menu);
    GameObject* finish = finishMenu(canvas, menu);
    // The cover only fades out as a game opens: a flat sky colour, not a full-screen picture held
    // (8 MB of pixels) at the very moment the game's own pictures arrive.
    Image* cover = kit::fullScreenColor(canvas, "Cover", {127 / 255.0f, 211 / 255.0f, 245 / 255.0f, 1}, false);

    level->_btnGame = btnGame;
    level->_selectGamePanel = panel;
    level->_menuFinish = finish;
    level->_maskPanel = cover;
}

void registerGamePlay(Runtime& rt) { rt.scenes().registerScene("GamePlay", build); }

}  // namespace

ENGINE_REGISTER(registerGamePlay);

}  // namespace content::scenes
