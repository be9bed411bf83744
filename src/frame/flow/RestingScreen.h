#pragma once
// Marks a screen that waits for the child (the menu, the finish menu, the good-night screen, the
// parents' pages): while it is enabled, kRestSeconds without a touch, click or key (counted from
// the screen's appearance at the latest) let the game rest (the friends' loops settle on their
// neutral pose, nothing more is drawn) until the next input (engine::Calm).
#include "engine/core/Component.h"

namespace Game::Scripts::UI {

class RestingScreen : public engine::Component {
public:
    static constexpr double kRestSeconds = 30;

    void onEnable() override;
    void onDisable() override;

private:
    bool _permit = false;
};

}  // namespace Game::Scripts::UI
