#pragma once
// Game1's character. Its first child is the figure: it carries the animation switch and the
// skeletal graphic whose skin changes at the end of the round.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/frame/effects/AnimControl.h"

namespace Game::Scripts::Gameplay::Game1 {

class CharacterGame1Controller : public engine::Component {
public:
    engine::Ref<engine::GameObject> _character;
    engine::Ref<Game::Scripts::Anim::AnimControl> _animControl;

    Game::Scripts::Anim::AnimControl* AnimControl() const { return _animControl.get(); }
    // Skin by name on the figure's skeleton, slots back to the setup pose, drawn at once.
    void PutOnCostume(const std::string& skin);

    void onCreate() override;
};

}  // namespace Game::Scripts::Gameplay::Game1
