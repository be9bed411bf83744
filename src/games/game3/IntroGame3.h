#pragma once
// Game3's intro: the school bus drives up to the school and opens its door.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/frame/flow/Singleton.h"

namespace Game::Scripts::Gameplay::Game3 {

class IntroGame3 : public Game::SceneSingleton<IntroGame3> {
public:
    // Authored.
    engine::Ref<engine::GameObject> _bus;
    engine::Ref<engine::GameObject> _endPosBus;

    void StartBus();
};

}  // namespace Game::Scripts::Gameplay::Game3
