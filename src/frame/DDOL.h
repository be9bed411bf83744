#pragma once
// The persistent host: one object named "DDOL", created on first request, that survives every
// scene load. Other parts run long-lived routines on it and listen to its pause, quit and
// per-frame callbacks.
#include "engine/core/Component.h"
#include "src/frame/Multicast.h"

namespace JRB::Common {

class DDOL : public engine::Component {
public:
    Game::Multicast<bool> OnApplicationPauseE;  // true: paused
    Game::Multicast<> OnApplicationQuitE;
    Game::Multicast<> OnUpdateE;

    // Never null: creates the host when there is none.
    static DDOL* Instance();
    static void Setup();
    void Preload() {}

    void onUpdate() override { OnUpdateE(); }
    void onApplicationPause(bool paused) override { OnApplicationPauseE(paused); }
    void onApplicationQuit() override { OnApplicationQuitE(); }
};

}  // namespace JRB::Common
