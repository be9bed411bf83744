#pragma once
// A keyframe animation an object of Game7 may carry (on a child of the object); the object's own
// content starts it, the game never does. The animation is a named animation of a skeletal player.
#include <string>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game::Scripts::Gameplay::Game7 {
class ItemGame7Controller;
}

namespace Game::Scripts::Gameplay::Game7::ItemAnim {

class ItemAnimation : public engine::Component {
public:
    engine::Ref<engine::SkeletonPlayer> _animation;
    std::string _animationName;
    engine::Ref<Game7::ItemGame7Controller> _itemGame7Controller;

    void StartAnim();
    void onStart() override;
};

}  // namespace Game::Scripts::Gameplay::Game7::ItemAnim
