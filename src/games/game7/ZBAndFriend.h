#pragma once
// Game7's closing group: Zubby and friends slide in from both sides, laugh and jump for joy.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game::Scripts::Gameplay::Game7 {

class ZBAndFriend : public engine::Component {
public:
    engine::Ref<engine::GameObject> _group1, _group2;  // direct children carry AnimControl
    engine::Ref<engine::GameObject> _pos1, _pos2;      // x is where each group stops

    void onEnable() override;
};

}  // namespace Game::Scripts::Gameplay::Game7
