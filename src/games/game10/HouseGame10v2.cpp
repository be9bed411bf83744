/*
 * Sorts what is dropped on the door: a candy is passed on to the candy silhouette of the same
 * panel, and anything else must get through Taker for State1. The character Taker gives back walks
 * in with a thank-you, and only after that is the manager told through CharacterGoHome.
 */
#include "src/games/game10/HouseGame10v2.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "src/frame/audio/AudioManager.h"
#include "src/games/game10/CandyGame10V2.h"
#include "src/games/game10/CandyShadowGame10V2.h"
#include "src/games/game10/CharacterGame10V2.h"
#include "src/games/game10/Game10ManagerV2.h"

namespace Game::Scripts::Gameplay::Game10V2 {

using Game::Scripts::Manager::All::AudioManager;
using Game::Scripts::Manager::All::Game10State;

void HouseGame10v2::onDrop(engine::PointerEventData& data) {
    if (engine::GameObject* dragged = data.pointerDrag.get())
        if (auto* candy = dragged->getComponent<CandyGame10V2>()) {
            // The silhouette is a child of the door's parent, found by name; without it the candy
            // is simply not taken.
            engine::GameObject* panel = gameObject()->parent();
            engine::GameObject* s = panel ? panel->findChild("ShadowCandy") : nullptr;
            if (auto* shadow = s ? s->getComponent<CandyShadowGame10V2>() : nullptr) shadow->TakeCandy(candy);
            return;
        }
    CharacterGame10V2* who = Taker(data, Game10State::State1);
    if (!who) return;
    auto seq = WalkIn(who, [](CharacterGame10V2& c) { AudioManager::Play_Voice_Thanks(c.Gender()); });
    seq->appendCallback([] {
        if (auto* m = Game10ManagerV2::Instance()) m->CharacterGoHome();
    });
}

}  // namespace Game::Scripts::Gameplay::Game10V2
