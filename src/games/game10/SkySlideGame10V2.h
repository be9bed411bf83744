#pragma once
// The sky behind Game10's scenery: its two side-by-side copies (its children, each one screen wide)
// drift left while the train travels and wrap round, so the sky never runs out.
#include "engine/core/Calm.h"
#include "engine/core/Component.h"

namespace Game::Scripts::Gameplay::Game10V2 {

class SkySlideGame10V2 : public engine::Component {
public:
    float speed = 120;   // canvas units a second while moving
    float width = 1920;  // one copy
    bool moving = false;
    void onUpdate() override;
    void onDisable() override { _calm.set(false); }

private:
    engine::CalmHold _calm{engine::CalmSource::Motion};  // while the sky drifts: full frame rate
};

}  // namespace Game::Scripts::Gameplay::Game10V2
