#pragma once
// A tappable bubble: it drifts up and away each time it is enabled; a tap hides it and bursts a
// blast effect where it was. A tapped bubble is not returned to its pool.
#include "engine/core/Component.h"

namespace Game::Scripts::FX {

class FxBong : public engine::Component {
public:
    void ClickDestroy();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace Game::Scripts::FX
