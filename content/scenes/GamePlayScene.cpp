// "GamePlay": one mini-game at a time under the LevelManager, the effect spawner above it, the
// in-game menu button, the game-select panel (a button per level key that has a game, named by
// its key, and the home button "HOME2"), the finish menu (home, replay, next) and the cover that
// fades at the start. The tiles, and the template each key plays, come from the game table; until
// a game's template is defined its key opens on a coming-soon note.
#include <algorithm>
#include <vector>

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
#include "src/frame/flow/RestingScreen.h"
#include "src/frame/flow/ScoreManager.h"
#include "src/frame/flow/SpawnObject.h"
#include "src/games/GameTable.h"

namespace content::scenes {

using namespace engine;
using namespace Game::Scripts::Manager::GAMEPLAY;
using Game::Scripts::Manager::All::GameManager;
using Game::Scripts::Manager::All::GameRow;
using Game::Scripts::Manager::All::GameTable;
using Game::Scripts::Manager::All::HieuUng;
using Game::Scripts::Manager::All::LevelKey;

namespace {

// The tiles fill the panel's cream area in rows of at most five, centred; ten make two rows of
// five. More rows than fit shrink the grid to the area.
constexpr int kTilesPerRow = 5;
constexpr float kTileSize = 220, kPitchX = 250, kPitchY = 300;
constexpr float kAreaWidth = 1220, kAreaHeight = 520, kAreaCentreY = -35;

GameObject* selectPanel(GameObject* canvas, MenuManager* menu) {
    GameObject* root = kit::group(canvas, "SelectGame");
    kit::fullScreenColor(root, "Dim", {0.1f, 0.05f, 0.2f, 0.55f});
    kit::image(root, "Panel", "art/ui/panel_select.svg", {0, 0}, {1400, 860}, true);
    std::vector<const GameRow*> tiles = GameTable::Tiles();
    const int n = int(tiles.size());
    const int rows = (n + kTilesPerRow - 1) / kTilesPerRow;
    const int cols = rows > 0 ? (n + rows - 1) / rows : 0;
    const float width = float(cols - 1) * kPitchX + kTileSize, height = float(rows - 1) * kPitchY + kTileSize;
    const float scale = std::min({1.0f, kAreaWidth / width, kAreaHeight / height});
    for (int i = 0; i < n; ++i) {
        int row = i / cols, col = i % cols;
        int inRow = std::min(cols, n - row * cols);
        float x = (float(col) - float(inRow - 1) / 2) * kPitchX * scale;
        float y = kAreaCentreY + (float(rows - 1) / 2 - float(row)) * kPitchY * scale;
        const GameRow& game = *tiles[size_t(i)];
        menu->_btnList.push_back(
            kit::button(root, game.key.str(), game.tileArt, {x, y}, {kTileSize * scale, kTileSize * scale}));
    }
    menu->_btnList.push_back(
        kit::button(root, GameManager::HOME2.str(), "art/ui/btn_home.svg", {-640, 370}, {170, 170}));
    menu->_btnHideSelectGame = kit::button(root, "Close", "art/ui/btn_close.svg", {640, 370}, {170, 170});
    root->setActive(false);
    return root;
}

GameObject* finishMenu(GameObject* canvas, MenuManager* menu) {
    GameObject* root = kit::group(canvas, "MenuFinish");
    root->addComponent<Game::Scripts::Manager::MENU::FinishPanel>();
    root->addComponent<Game::Scripts::UI::RestingScreen>();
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
    // Home, replay, next: the three ways out, left to right.
    kit::button(root, "Home", "art/ui/btn_home.svg", {-300, -170}, {190, 190}, [ref] {
        if (MenuManager* m = ref.get()) m->BtnHome();
    });
    kit::button(root, "Replay", "art/ui/btn_replay.svg", {0, -170}, {190, 190}, [ref] {
        if (MenuManager* m = ref.get()) m->BtnReplay();
    });
    kit::button(root, "Next", "art/ui/btn_next.svg", {300, -170}, {190, 190}, [ref] {
        if (MenuManager* m = ref.get()) m->BtnNextLevel();
    });
    root->setActive(false);
    return root;
}

// Levels whose game is not built yet open on a friendly note instead of an empty field: Zubby says
// more games are coming and a Play button starts the first game (through the usual game choice).
void comingSoonNotice(GameObject* canvas, MenuManager* menu, const LevelKey& level) {
    if (!GameManager::IsGameKey(level)) return;
    if (LevelManager::HasGame(level)) return;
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
    engine::Button* play = kit::button(root, GameManager::GAME1.str(), "art/ui/btn_play.svg", {120, -140}, {220, 220});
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
    if (GameManager* gm = GameManager::Instance()) score->_maxScore = kit::gameTurns(gm->GameLevel().str());

    GameObject* levelObj = kit::group(canvas, "LevelManager");
    auto* level = levelObj->addComponent<LevelManager>();

    GameObject* spawnObj = kit::group(canvas, "SpawnManager");
    auto* spawn = spawnObj->addComponent<SpawnManager>();
    spawn->_blast._obj = {"FX Blast"};
    spawn->_lightFx._obj = {"FX Light"};
    spawn->_smoke._obj = {"FX Smoke"};
    spawn->_dragFx._obj = {"FX Drag"};
    spawn->_mouseFx._obj = {"FX Mouse"};
    spawn->_bongs._obj = {TemplateRef{"FX Bong1"}, TemplateRef{"FX Bong2"}, TemplateRef{"FX Bong3"}};

    GameManager* gm = GameManager::Instance();
    if (!gm || !LevelManager::HasGame(gm->GameLevel())) {
        background->setSprite(Sprite::load("art/ui/background_gameplay.svg"));
        background->setColor({1, 1, 1, 1});
    }
    if (gm) comingSoonNotice(canvas, menu, gm->GameLevel());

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
