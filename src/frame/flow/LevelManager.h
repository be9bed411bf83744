#pragma once
// The gameplay scene's host: spawns the mini-game named by the current level key, fades the
// cover, runs the game-select panel (time frozen while it is open) and shows the finish menu. The
// template of each key is the game table's.
// The interstitial a finished game asks for waits for the next natural break: it comes when the
// child leaves the finish menu (Next, Replay or Home), so the reward and the menu are seen whole.
// Once the grown-ups' play time is up, the finish menu leads to the good-night screen, no advert.
#include <functional>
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
    // With the play time up, the finish menu shows this long (real seconds) before good night.
    static constexpr float kGoodNightAfter = 3.0f;

    engine::Ref<engine::GameObject> _menuFinish, _btnGame, _selectGamePanel;
    engine::Ref<engine::Image> _maskPanel;
    bool _canClickBtn = false;

    void ShowMenuSelectGame();
    void HideMenuSelectGame();
    void SetLevelGame(const Manager::All::LevelKey& selectLevel);
    void SpawnLevelGame();
    void FinishGame();
    // The finish menu's ways out: the owed interstitial first (when one may be shown), then `go`.
    // One press only; with the play time up it goes to the good-night screen instead.
    void LeaveFinishMenu(std::function<void()> go);
    bool InterstitialOwed() const { return _interstitialOwed; }
    // The template a level key plays now (empty for keys without a game).
    static engine::TemplateRef SlotFor(const Manager::All::LevelKey& key);
    // A key whose template is defined in this runtime.
    static bool HasGame(const Manager::All::LevelKey& key);

    void onStart() override;

private:
    bool _interstitialOwed = false, _leavingFinish = false;
};

}  // namespace Game::Scripts::Manager::GAMEPLAY
