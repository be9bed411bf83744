#pragma once
// Shakes an item in position, rotation and scale at once (once, or endlessly back and forth). The
// default look is a small tremble; a caller that must be seen from across the room asks for more.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "src/frame/flow/Singleton.h"

namespace Game::Scripts::Manager::All {

// Strengths in the parent's units (position; canvas pixels for a UI object), degrees (rotation)
// and scale units.
struct ShakeLook {
    float duration = 0.5f;
    float position = 0.1f;
    float rotation = 0.1f;
    float scale = 0.1f;
};

class HieuUng : public Game::SceneSingleton<HieuUng> {
public:
    void ShakeItem(engine::GameObject* item, bool isLoop, const ShakeLook& look = {});
};

}  // namespace Game::Scripts::Manager::All
