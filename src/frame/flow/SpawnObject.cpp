#include "src/frame/flow/SpawnObject.h"

#include "src/frame/flow/Singleton.h"

namespace Game::Scripts::Manager::GAMEPLAY {}  // namespace Game::Scripts::Manager::GAMEPLAY
