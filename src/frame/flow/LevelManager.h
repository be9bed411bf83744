#pragma once
// The gameplay scene's host: spawns the mini-game named by the current level key, fades the
// cover, runs the game-select panel (time frozen while it is open) and shows the finish menu.
// The interstitial a finished game asks for waits for the next natural break: it comes when the
// child leaves the finish menu (Next, Replay or Home), so the reward and the menu are seen whole.
// Once the grown-ups' play time is up, the finish menu leads to the good-night screen, no advert.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"

namespace Game::Scripts::Manager::GAMEPLAY {

class LevelManager : public engine::Component {
public:
    static constexpr float kCoverFade = 2.0f;
    // With the play time up, the finish menu shows this long (real seconds) before good night.
    static constexpr float kGoodNightAfter = 3.0f;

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
    // The finish menu's ways out: the owed interstitial first (when one may be shown), then `go`.
    // One press only; with the play time up it goes to the good-night screen instead.
    void LeaveFinishMenu(std::function<void()> go);
    bool InterstitialOwed() const { return _interstitialOwed; }
    // The template slot of a level key (null for keys without one).
    const engine::TemplateRef* SlotFor(const std::string& key) const;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    bool _interstitialOwed = false, _leavingFinish = false;
};

}  // namespace Game::Scripts::Manager::GAMEPLAY
