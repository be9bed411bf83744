/*
 * Takes the character that Taker accepts in State3 and walks it in with a cheer. Then the manager
 * hears CharacterGoHome, up to four gift silhouettes grow one after another, and GiftRaycast(true)
 * is called.
 */
#include "src/games/game10/ZBHouseGame10V2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "src/frame/audio/AudioManager.h"
#include "src/games/game10/CharacterGame10V2.h"
#include "src/games/game10/Game10ManagerV2.h"
#include "src/games/game10/ShadowGiftGame10V2.h"

namespace Game::Scripts::Gameplay::Game10V2 {

using namespace engine;
using Game::Scripts::Manager::All::AudioManager;
using Game::Scripts::Manager::All::Game10State;
using Game::Scripts::Manager::All::StateAnim;
namespace tw = engine::tween;

void ZBHouseGame10V2::onDrop(PointerEventData& data) {
    CharacterGame10V2* who = Taker(data, Game10State::State3);
    if (!who) return;
    auto seq = WalkIn(who, [](CharacterGame10V2&) { AudioManager::Play_Voice_Hooray(); });
    seq->appendCallback([this] {
        if (auto* m = Game10ManagerV2::Instance()) m->CharacterGoHome();
        if (_listShadowGift.size() < 4)
            Log::error("ZBHouseGame10V2: " + std::to_string(_listShadowGift.size()) +
                       " gift silhouettes for four gifts");
        for (size_t i = 0; i < _listShadowGift.size() && i < 4; ++i) {
            GameObject* s = _listShadowGift[i] ? _listShadowGift[i]->gameObject() : nullptr;
            if (!s) continue;
            s->setActive(false);
            // Scaled to nothing while inactive, so that it does not show at its old size before it
            // grows.
            s->transform().setLocalScale({0, 0, 0});
            s->setActive(true);
            // The starts are 0, 0.3, 0.6 and 0.9 s, so the fourth is full at 1.2 s. These tweens
            // are not part of seq: GiftRaycast below does not wait for them.
            tw::scaleTo(&s->transform(), Vec3{0.3f, 0.3f, 1}, 0.3f)->setDelay(0.3f * float(i));
        }
        if (auto* m = Game10ManagerV2::Instance()) m->GiftRaycast(true);
    });
}

}  // namespace Game::Scripts::Gameplay::Game10V2
