#include "src/games/game10/HouseGame10v2.h"

#include "src/frame/audio/AudioManager.h"
#include "src/games/game10/CharacterGame10V2.h"
#include "src/games/game10/Game10ManagerV2.h"

namespace Game::Scripts::Gameplay::Game10V2 {

using Game::Scripts::Manager::All::AudioManager;
using Game::Scripts::Manager::All::Game10State;

void HouseGame10v2::onDrop(engine::PointerEventData& data) {
    CharacterGame10V2* who = Taker(data, Game10State::State1);
    if (!who) return;
    auto seq = WalkIn(who, [](CharacterGame10V2& c) { AudioManager::Play_Voice_Thanks(c.Gender()); });
    seq->appendCallback([] {
        if (auto* m = Game10ManagerV2::Instance()) m->CharacterGoHome();
    });
}

}  // namespace Game::Scripts::Gameplay::Game10V2
