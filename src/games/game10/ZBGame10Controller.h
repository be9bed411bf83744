#pragma once
// Zubby's idle loop in Game10: a few seconds of idle, then a cheer, again and again. The two waits
// are drawn once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/frame/effects/AnimControl.h"

namespace Game::Scripts::Gameplay::Game10V2 {

class ZBGame10Controller : public engine::Component {
public:
    bool _finish = false;  // not used
    engine::Ref<Game::Scripts::Anim::AnimControl> _animControl;

    void StartAnim();
    void onCreate() override;
    void onStart() override;
};

}  // namespace Game::Scripts::Gameplay::Game10V2
