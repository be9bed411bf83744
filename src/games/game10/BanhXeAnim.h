#pragma once
// A train wheel: still at rest, squashing back and forth while the train moves.
#include "engine/core/Component.h"

namespace Game::Scripts::Gameplay::Game10V2 {

class BanhXeAnim : public engine::Component {
public:
    void BanhXeIdle();
    void BanhXeMove();
};

}  // namespace Game::Scripts::Gameplay::Game10V2
