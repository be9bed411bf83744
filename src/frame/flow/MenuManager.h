#pragma once
// The gameplay scene's menu buttons: game-select buttons named by level key, the home button
// "HOME2", the panel's open and close buttons, and the finish menu's replay and next.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace Game::Scripts::Manager::GAMEPLAY {

class MenuManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::Button>> _btnList;
    engine::Ref<engine::Button> _btnHideSelectGame, _btnShowSelectGame;

    static MenuManager* Instance();

    void HideSelectGameMenu();
    void ShowSelectGameMenu();
    void BtnOnClick(engine::Button* button);
    void BtnReplay();
    void BtnNextLevel();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    // Listener ids, so a re-enabled menu does not answer a click twice.
    std::vector<std::pair<engine::Ref<engine::Button>, int>> listeners_;
};

}  // namespace Game::Scripts::Manager::GAMEPLAY
