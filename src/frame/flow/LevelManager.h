#pragma once
// The gameplay scene's host: spawns the mini-game named by the current level key, fades the
// cover, runs the game-select panel (time frozen while it is open) and shows the finish menu. The
// template of each key is the game table's.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "src/frame/flow/Singleton.h"
#include "src/games/LevelKey.h"

namespace Game::Scripts::Manager::GAMEPLAY {

class LevelManager : public Game::SceneSingleton<LevelManager> {
public:
    static constexpr float kCoverFade = 2.0f;

    engine::Ref<engine::GameObject> _menuFinish, _btnGame, _selectGamePanel;
    engine::Ref<engine::Image> _maskPanel;
    bool _canClickBtn = false;

    void ShowMenuSelectGame();
    void HideMenuSelectGame();
    void SetLevelGame(const Manager::All::LevelKey& selectLevel);
    void SpawnLevelGame();
    void FinishGame();
    // The template a level key plays now (empty for keys without a game).
    static engine::TemplateRef SlotFor(const Manager::All::LevelKey& key);
    // A key whose template is defined in this runtime.
    static bool HasGame(const Manager::All::LevelKey& key);

    void onStart() override;
};

}  // namespace Game::Scripts::Manager::GAMEPLAY
