#pragma once
// Game3's intro: the school bus drives up to the school and opens its door.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game::Scripts::Gameplay::Game3 {

class IntroGame3 : public engine::Component {
public:
    static IntroGame3* Instance();

    // Authored.
    engine::Ref<engine::GameObject> _bus;
    engine::Ref<engine::GameObject> _endPosBus;

    void StartBus();

    void onCreate() override;
    void onDestroy() override;
};

}  // namespace Game::Scripts::Gameplay::Game3
