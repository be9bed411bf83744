#pragma once
// A character of Game6: takes the item its bubble shows when it is dropped on it. Reused: when it
// comes again its figure is switched back on; when it leaves its scale and walk are reset.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "src/frame/effects/AnimControl.h"
#include "src/frame/types/GameEnums.h"

namespace Game::Scripts::Gameplay::Game6 {

class CharacterGame6Controller : public engine::Component, public engine::IDropHandler {
public:
    Game::Scripts::Manager::All::Gender _gender = Game::Scripts::Manager::All::Gender::Girl;  // authored
    engine::Ref<engine::GameObject> _character;                                               // its first child
    engine::Ref<Game::Scripts::Anim::AnimControl> _animControl;

    Game::Scripts::Manager::All::Gender Gender() const { return _gender; }
    Game::Scripts::Anim::AnimControl* AnimControl() const { return _animControl.get(); }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDrop(engine::PointerEventData& data) override;
};

}  // namespace Game::Scripts::Gameplay::Game6
