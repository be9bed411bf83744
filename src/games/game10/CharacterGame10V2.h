#pragma once
// A friend (or Zubby) of Game10: seated in the car of its colour at the school, taken into its
// house at its stop; Zubby goes into his own house in the finale. Refused, it hops back to its
// place (at the school, or its seat in the car), says a disappointed line and shakes its head.
#include "src/frame/effects/AnimControl.h"
#include "src/games/game10/ActorGame10V2.h"

namespace Game::Scripts::Gameplay::Game10V2 {

class CharacterGame10V2 : public ActorGame10V2 {
public:
    // Authored.
    Game::Scripts::Manager::All::Gender _gender = Game::Scripts::Manager::All::Gender::Girl;
    // State.
    engine::Ref<engine::GameObject> _character;  // the figure (first child)
    engine::Ref<Game::Scripts::Anim::AnimControl> _animControl;

    Game::Scripts::Manager::All::Gender Gender() const { return _gender; }
    Game::Scripts::Anim::AnimControl* AnimControl() const { return _animControl.get(); }
    void SetAnim(Game::Scripts::Manager::All::StateAnim state);

    void onCreate() override;

protected:
    void Refuse() override;
};

}  // namespace Game::Scripts::Gameplay::Game10V2
