#include "src/games/common/LevelStart.h"

#include "src/ads/AdsManager.h"
#include "src/analytics/GAManagerCustom.h"
#include "src/frame/audio/AudioManager.h"

namespace Game::Scripts::Common {

using Game::Scripts::Manager::All::AudioManager;

void StartLevel(int levelOrder, bool warmUpInterstitial) {
    JRB::FirebaseLib::FA::GAManagerCustom::Instance()->TrackLevelStarted(levelOrder);
    if (warmUpInterstitial)
        if (auto* ads = JRB::Ads::AdsManager::Instance()) (void)ads->HasInters();
    if (auto* a = AudioManager::Instance()) a->StopAll();
    AudioManager::Play_BGM_RandomGameplay();
}

}  // namespace Game::Scripts::Common
