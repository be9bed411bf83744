#pragma once
// Whether the device reports any network, and waiting for one before an action. Reachability
// only: no connection is tried.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace JRB::Common {

class InternetManager {
public:
    static bool IsInternetAvailable();
    // Runs callback (if any) on the first frame, from the next one on, in which the network is
    // reachable. The routine lives on host and ends with it.
    static engine::RoutineHandle WaitInternet(engine::Component* host, std::function<void()> callback);
};

}  // namespace JRB::Common
