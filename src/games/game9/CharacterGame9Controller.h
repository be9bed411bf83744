#pragma once
// A child of Game9 waiting for a gift: takes one gift of its own colour, and only one.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "src/frame/effects/AnimControl.h"
#include "src/frame/types/GameEnums.h"

namespace Game::Scripts::Gameplay::Game9 {

class CharacterGame9Controller : public engine::Component, public engine::IDropHandler {
public:
    // Authored.
    Game::Scripts::Manager::All::ItemColor _itemColor = Game::Scripts::Manager::All::ItemColor::Red;
    Game::Scripts::Manager::All::Gender _gender = Game::Scripts::Manager::All::Gender::Girl;
    // State.
    engine::Ref<engine::GameObject> _character;  // the figure (first child)
    bool _haveGift = false;
    engine::Ref<Game::Scripts::Anim::AnimControl> _animControl;

    Game::Scripts::Manager::All::ItemColor ItemColor() const { return _itemColor; }
    Game::Scripts::Manager::All::Gender Gender() const { return _gender; }
    bool HaveGift() const { return _haveGift; }
    Game::Scripts::Anim::AnimControl* AnimControl() const { return _animControl.get(); }

    void onCreate() override;
    void onDrop(engine::PointerEventData& data) override;
};

}  // namespace Game::Scripts::Gameplay::Game9
