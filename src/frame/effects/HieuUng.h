#pragma once
// Shakes an item in position, rotation and scale at once (once, or endlessly back and forth).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Game::Scripts::Manager::All {

class HieuUng : public engine::Component {
public:
    static HieuUng* Instance();
    void ShakeItem(engine::GameObject* item, bool isLoop);

    void onCreate() override;
    void onDestroy() override;
};

}  // namespace Game::Scripts::Manager::All
