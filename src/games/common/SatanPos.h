#pragma once
// The side on which a walking character stands (Game3 and Game7 walk one across their scene). It
// stays in the Game7 namespace, where the enumeration began.
#include <cstdint>

namespace Game::Scripts::Gameplay::Game7 {

enum class SatanPos : int32_t { Left = 0, Right = 1 };

}  // namespace Game::Scripts::Gameplay::Game7
