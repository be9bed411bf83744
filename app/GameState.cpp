#include "app/GameState.h"

namespace zubby {

std::string levelKeyForDump() { return ""; }

}  // namespace zubby
