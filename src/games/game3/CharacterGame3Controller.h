#pragma once
// A friend of Game3 who wishes for a toy: the thought bubble ("BongNghi") shows the toy's picture
// in its image "Question". A dropped toy with that picture is taken: the toy hops in and shrinks
// away, the friend jumps and says thank you. Any other toy gets the wrong sound.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "src/frame/effects/AnimControl.h"
#include "src/frame/types/GameEnums.h"

namespace Game::Scripts::Gameplay::Game3 {

class CharacterGame3Controller : public engine::Component, public engine::IDropHandler {
public:
    // Authored (the bubble and its picture are found by name when not set).
    engine::Ref<engine::GameObject> _bongNghi;
    engine::Ref<engine::Image> _question;
    Game::Scripts::Manager::All::Gender _gender = Game::Scripts::Manager::All::Gender::Girl;
    // Found on creation: the figure (first child) and its animation switch.
    engine::Ref<engine::GameObject> _character;
    engine::Ref<Game::Scripts::Anim::AnimControl> _animControl;

    engine::Image* Question() const { return _question.get(); }
    engine::GameObject* BongNghi() const { return _bongNghi.get(); }
    Game::Scripts::Anim::AnimControl* AnimControl() const { return _animControl.get(); }
    Game::Scripts::Manager::All::Gender Gender() const { return _gender; }
    // The toy picture this friend wishes for now (null before the first wish).
    const engine::Sprite* Wish() const { return _question ? _question->sprite().get() : nullptr; }
    void SetState(Game::Scripts::Manager::All::StateAnim state);

    void CharacterTriggerEnter();
    void CharacterTriggerExit();

    void onCreate() override;
    void onDisable() override;
    void onDrop(engine::PointerEventData& data) override;
};

}  // namespace Game::Scripts::Gameplay::Game3
