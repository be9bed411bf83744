#pragma once
// The Play button's pulse: down to 0.8, then swinging between 0.8 and _maxScale for as long as
// the button is enabled.
#include "engine/core/Component.h"

namespace Game::Scripts::UI {

class BtnPlay : public engine::Component {
public:
    float _maxScale = 1.1f;
    float _time = 0.6f;  // seconds per half pulse

    void onEnable() override;
    void onDisable() override;
};

}  // namespace Game::Scripts::UI
