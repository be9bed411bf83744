#pragma once
// A character walking across the scene with the teacher's voice, from the side where its last walk
// ended to the other one, so walks alternate direction. The walker's first child carries the
// skeletal graphic. Used by Game3 (between turns) and Game7 (at the start and every third drop).
#include "engine/core/GameObject.h"
#include "src/games/common/SatanPos.h"

namespace Game::Scripts::Common {

// Starts the walk: placed at its side's end with the side's facing, 0.1 s wait, 4 s walk to the
// other end, the teacher's voice 1.5 s in; `side` becomes the other side when it arrives.
// The sequence dies with `owner`. Nothing happens without a walker or both ends.
void WalkAcross(engine::GameObject* walker, engine::GameObject* leftEnd, engine::GameObject* rightEnd,
                Game::Scripts::Gameplay::Game7::SatanPos& side, engine::Object* owner);

}  // namespace Game::Scripts::Common
