/*
 * Passes on the level key that autoplay reads from the game.
 */
#include "app/GameState.h"

#include "app/autoplay/FrameView.h"

namespace zubby {

std::string levelKeyForDump() { return autoplay::currentLevelKey(); }

}  // namespace zubby
