#pragma once
// The gameplay scene's host: spawns the mini-game named by the current level key, fades the
// cover, runs the game-select panel (time frozen while it is open) and shows the finish menu.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"

namespace Game::Scripts::Manager::GAMEPLAY {

class LevelManager : public engine::Component {
public:
    static constexpr float kCoverFade = 2.0f;

    engine::Ref<engine::GameObject> _menuFinish, _btnGame, _selectGamePanel;
    engine::TemplateRef _game1, _game2, _game3, _game4, _game5, _game6, _game7, _game8, _game9, _game10;
    engine::Ref<engine::Image> _maskPanel;
    bool _canClickBtn = false;

    static LevelManager* Instance();

    void ShowMenuSelectGame();
    void HideMenuSelectGame();
    void SetLevelGame(const std::string& selectLevel);
    void SpawnLevelGame();
    void FinishGame();
    // The template slot of a level key (null for keys without one).
    const engine::TemplateRef* SlotFor(const std::string& key) const;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
};

}  // namespace Game::Scripts::Manager::GAMEPLAY
