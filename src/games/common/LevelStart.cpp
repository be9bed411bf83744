/*
 * Brings a level to its audible start: the start is tracked, old sound is silenced and the tune
 * chosen by the current level's table row is played.
 */
#include "src/games/common/LevelStart.h"

#include "src/ads/AdsManager.h"
#include "src/analytics/GAManagerCustom.h"
#include "src/frame/audio/AudioManager.h"
#include "src/frame/flow/GameManager.h"
#include "src/games/GameTable.h"

namespace Game::Scripts::Common {

using Game::Scripts::Manager::All::AudioManager;
using Game::Scripts::Manager::All::GameManager;
using Game::Scripts::Manager::All::GameMusic;
using Game::Scripts::Manager::All::GameTable;

void PlayGameMusic() {
    GameManager* gm = GameManager::Instance();
    // A missing GameManager and a level without a row both fall through to RandomGameplay; a row
    // that says None starts nothing.
    const auto* row = gm ? GameTable::Find(gm->GameLevel()) : nullptr;
    switch (row ? row->music : GameMusic::RandomGameplay) {
        case GameMusic::RandomGameplay:
            AudioManager::Play_BGM_RandomGameplay();
            break;
        case GameMusic::None:
            break;
    }
}

void StartLevel(int levelOrder, bool warmUpInterstitial) {
    JRB::FirebaseLib::FA::GAManagerCustom::Instance()->TrackLevelStarted(levelOrder);
    if (warmUpInterstitial)
        if (auto* ads = JRB::Ads::AdsManager::Instance()) (void)ads->HasInters();
    // StopAll has to run before PlayGameMusic, or it would silence the new tune too.
    if (auto* a = AudioManager::Instance()) a->StopAll();
    PlayGameMusic();
}

}  // namespace Game::Scripts::Common
