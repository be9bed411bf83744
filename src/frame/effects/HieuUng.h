#pragma once
// Shakes an item in position, rotation and scale at once (once, or endlessly back and forth).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "src/frame/flow/Singleton.h"

namespace Game::Scripts::Manager::All {

class HieuUng : public Game::SceneSingleton<HieuUng> {
public:
    void ShakeItem(engine::GameObject* item, bool isLoop);
};

}  // namespace Game::Scripts::Manager::All
