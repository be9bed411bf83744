/*
 * Takes a gift only in State3, when the colours match and no target has taken it yet. The drop
 * sound plays, the gift lands on the silhouette, and the manager's AddScore runs last.
 */
#include "src/games/game10/ShadowGiftGame10V2.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "src/frame/audio/AudioManager.h"
#include "src/games/game10/Game10ManagerV2.h"
#include "src/games/game10/GiftGame10V2.h"
#include "src/games/game10/Silhouettes.h"

namespace Game::Scripts::Gameplay::Game10V2 {

using namespace engine;
using Game::Scripts::Manager::All::AudioManager;
using Game::Scripts::Manager::All::Game10State;
namespace tw = engine::tween;

void ShadowGiftGame10V2::onDrop(PointerEventData& data) {
    GameObject* dragged = data.pointerDrag.get();
    auto* gift = dragged ? dragged->getComponent<GiftGame10V2>() : nullptr;
    Game10ManagerV2* gm = Game10ManagerV2::Instance();
    // A gift of the wrong colour is left untouched, so its CorrectItem stays false.
    if (!gift || !gm || gift->CorrectItem() || gm->State() != Game10State::State3 || gift->ItemColor() != _houseColor)
        return;
    auto seq = sequence();
    seq->appendCallback([] {
        // Stopped before it is played, so that a quick second drop starts the sound afresh.
        AudioManager::Stop_SFX_DropCorrect();
        AudioManager::Play_SFX_DropCorrect();
    });
    LandOnSilhouette(seq, gift, gameObject(), _shownScale, [] {
        if (auto* m = Game10ManagerV2::Instance()) m->AddScore();
    });
}

}  // namespace Game::Scripts::Gameplay::Game10V2
