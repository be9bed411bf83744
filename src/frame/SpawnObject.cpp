#include "src/frame/SpawnObject.h"

#include "src/frame/Singleton.h"

namespace Game::Scripts::Manager::GAMEPLAY {}  // namespace Game::Scripts::Manager::GAMEPLAY
