#pragma once
// Whether the device reports any network, and waiting for one before an action. Reachability
// only: no connection is tried.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace JRB::Common {

class InternetManager {
public:
    // A wait looks again this often (real seconds): a timer, not a check every frame.
    static constexpr double kWaitCheckSeconds = 1.0;

    static bool IsInternetAvailable();
    // Runs callback (if any) once the network is reachable: on the next frame when it already is,
    // else within kWaitCheckSeconds of it coming back. The routine lives on host and ends with it;
    // it is ambient (a window waiting for the network calms and rests).
    static engine::RoutineHandle WaitInternet(engine::Component* host, std::function<void()> callback);
};

}  // namespace JRB::Common
