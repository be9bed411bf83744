/*
 * Looks up the live menu and level managers afresh on each call, keeping no state, and turns what
 * they hold into a level key, a yes or no, or a button to press. The button lookups test the
 * manager and the objects on the way for null, and the button for being active in the hierarchy,
 * so nullptr means there is nothing to press at this moment. The raw pointers returned carry no
 * ownership; ask again before each move instead of keeping one.
 */
#include "app/autoplay/FrameView.h"

#include "engine/core/Find.h"
#include "src/frame/flow/GameManager.h"
#include "src/frame/flow/LevelManager.h"
#include "src/frame/flow/LoadMenu.h"

namespace zubby::autoplay {

using Game::Scripts::Manager::All::GameManager;
using Game::Scripts::Manager::GAMEPLAY::LevelManager;
using Game::Scripts::Manager::MENU::LoadMenu;

std::string currentLevelKey() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->GameLevel().str() : std::string();
}

engine::GameObject* playButtonReady() {
    LoadMenu* menu = engine::findObjectOfType<LoadMenu>();
    if (!menu || !menu->_canClickBtn) return nullptr;
    engine::GameObject* play = menu->_btnPlay.get();
    return play && play->activeInHierarchy() ? play : nullptr;
}

namespace {
// The menu has to be active before its children are searched, and the button itself is tested as
// well, so a button hidden inside a shown menu also gives nullptr.
engine::GameObject* finishButton(const char* name) {
    LevelManager* level = LevelManager::Instance();
    if (!level) return nullptr;
    engine::GameObject* finish = level->_menuFinish.get();
    if (!finish || !finish->activeInHierarchy()) return nullptr;
    engine::GameObject* b = finish->findDeep(name);
    return b && b->activeInHierarchy() ? b : nullptr;
}
}  // namespace

engine::GameObject* nextButtonShown() { return finishButton("Next"); }
engine::GameObject* replayButtonShown() { return finishButton("Replay"); }

}  // namespace zubby::autoplay

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "src/frame/flow/MenuManager.h"

namespace zubby::autoplay {

using Game::Scripts::Manager::GAMEPLAY::MenuManager;

bool levelHasGame(const std::string& level) {
    // The instance test comes first and short-circuits: without a LevelManager the answer is false
    // and HasGame is not asked.
    return LevelManager::Instance() && LevelManager::HasGame(Game::Scripts::Manager::All::LevelKey(level));
}

engine::GameObject* selectMenuButtonReady() {
    LevelManager* lm = LevelManager::Instance();
    MenuManager* mm = MenuManager::Instance();
    if (!lm || !mm || !lm->_canClickBtn) return nullptr;
    engine::Button* b = mm->_btnShowSelectGame.get();
    return b && b->gameObject()->activeInHierarchy() ? b->gameObject() : nullptr;
}

engine::GameObject* gameSelectButton(const std::string& level) {
    MenuManager* mm = MenuManager::Instance();
    if (!mm) return nullptr;
    // A button belongs to a level when its object name equals the key; an inactive match is passed
    // over and the search goes on.
    for (auto& ref : mm->_btnList)
        if (engine::Button* b = ref.get();
            b && b->gameObject()->name() == level && b->gameObject()->activeInHierarchy())
            return b->gameObject();
    return nullptr;
}

}  // namespace zubby::autoplay
