/*
 * Turns a refused gift back: the wrong sound plays, SetRaycast(true) follows and FailItem hands
 * the gift to FlashAndReturn.
 */
#include "src/games/game10/GiftGame10V2.h"

#include "src/frame/audio/AudioManager.h"
#include "src/games/game10/CandyGame10V2.h"

namespace Game::Scripts::Gameplay::Game10V2 {

void GiftGame10V2::FailItem() { FlashAndReturn(*this); }

void GiftGame10V2::Refuse() {
    Game::Scripts::Manager::All::AudioManager::Play_SFX_Wrong();
    SetRaycast(true);
    FailItem();
}

}  // namespace Game::Scripts::Gameplay::Game10V2
