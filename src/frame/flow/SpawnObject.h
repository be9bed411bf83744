#pragma once
// Marker singleton of the gameplay scene; it has no behaviour.
#include "engine/core/Component.h"
#include "src/frame/flow/Singleton.h"

namespace Game::Scripts::Manager::GAMEPLAY {

class SpawnObject : public Game::SceneSingleton<SpawnObject> {
public:
};

}  // namespace Game::Scripts::Manager::GAMEPLAY
