#pragma once
// The persistent host: one object named "DDOL", created on first request, that survives every
// scene load. Other parts run long-lived routines on it and listen to its pause, quit and
// per-frame callbacks.
#include "engine/core/Component.h"
#include "engine/core/Multicast.h"

namespace JRB::Common {

class DDOL : public engine::Component {
public:
    engine::Multicast<bool> OnApplicationPauseE;  // true: paused
    engine::Multicast<> OnApplicationQuitE;
    engine::Multicast<> OnUpdateE;

    // Never null: creates the host when there is none.
    static DDOL* Instance();
    static void Setup();
    void Preload() {}

    void onUpdate() override { OnUpdateE.invoke(); }
    void onApplicationPause(bool paused) override { OnApplicationPauseE.invoke(paused); }
    void onApplicationQuit() override { OnApplicationQuitE.invoke(); }
};

}  // namespace JRB::Common
