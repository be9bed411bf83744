#pragma once
// What the app reads of the game for its black-box outputs.
#include <string>

namespace zubby {

// The current level key, or "" when no game manager exists yet.
std::string levelKeyForDump();

}  // namespace zubby
