#pragma once
// The gameplay scene's menu buttons: game-select buttons named by level key, the home button
// "HOME2", the panel's open and close buttons, and the finish menu's home, replay and next (which
// leave through LevelManager::LeaveFinishMenu, so the owed interstitial comes first).
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "src/frame/flow/Singleton.h"

namespace Game::Scripts::Manager::GAMEPLAY {

class MenuManager : public Game::SceneSingleton<MenuManager> {
public:
    std::vector<engine::Ref<engine::Button>> _btnList;
    engine::Ref<engine::Button> _btnHideSelectGame, _btnShowSelectGame;

    void HideSelectGameMenu();
    void ShowSelectGameMenu();
    void BtnOnClick(engine::Button* button);
    void BtnReplay();
    void BtnNextLevel();
    void BtnHome();

    void OnRegistered() override;
    void onEnable() override;
    void onDisable() override;

private:
    // The home button's way out: the chain reset and the menu, at time scale 1.
    static void GoHome();
    // Listener ids, so a re-enabled menu does not answer a click twice.
    std::vector<std::pair<engine::Ref<engine::Button>, int>> _listeners;
};

}  // namespace Game::Scripts::Manager::GAMEPLAY
