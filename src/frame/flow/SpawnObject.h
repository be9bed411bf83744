#pragma once
// Marker singleton of the gameplay scene; it has no behaviour.
#include "engine/core/Component.h"

namespace Game::Scripts::Manager::GAMEPLAY {

class SpawnObject : public engine::Component {
public:
    static SpawnObject* Instance();
    void onCreate() override;
    void onDestroy() override;
};

}  // namespace Game::Scripts::Manager::GAMEPLAY
