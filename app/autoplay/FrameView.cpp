#include "app/autoplay/FrameView.h"

#include "engine/core/Find.h"
#include "src/frame/GameManager.h"
#include "src/frame/LevelManager.h"
#include "src/frame/LoadMenu.h"

namespace zubby::autoplay {

using Game::Scripts::Manager::All::GameManager;
using Game::Scripts::Manager::GAMEPLAY::LevelManager;
using Game::Scripts::Manager::MENU::LoadMenu;

std::string currentLevelKey() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->GameLevel() : std::string();
}

engine::GameObject* playButtonReady() {
    LoadMenu* menu = engine::findObjectOfType<LoadMenu>();
    if (!menu || !menu->_canClickBtn) return nullptr;
    engine::GameObject* play = menu->_btnPlay.get();
    return play && play->activeInHierarchy() ? play : nullptr;
}

engine::GameObject* nextButtonShown() {
    LevelManager* level = LevelManager::Instance();
    if (!level) return nullptr;
    engine::GameObject* finish = level->_menuFinish.get();
    if (!finish || !finish->activeInHierarchy()) return nullptr;
    engine::GameObject* next = finish->findDeep("Next");
    return next && next->activeInHierarchy() ? next : nullptr;
}

}  // namespace zubby::autoplay
