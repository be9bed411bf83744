/*
 * Reads the reported reachability and runs a callback once it is there, using a routine on the
 * host that polls on a real-time timer.
 */
#include "src/frame/connectivity/InternetManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace JRB::Common {

using namespace engine;

bool InternetManager::IsInternetAvailable() {
    return Application::internetReachability() != NetworkReachability::NotReachable;
}

namespace {
Routine waitThenCall(std::function<void()> callback) {
    // Waiting a frame first means the callback does not run inside WaitInternet, even with the
    // network up.
    co_await nextFrame();
    while (!InternetManager::IsInternetAvailable()) co_await WaitSecondsRealtime(InternetManager::kWaitCheckSeconds);
    if (callback) callback();
}
}  // namespace

// A null host gives an empty handle, and the callback is dropped.
RoutineHandle InternetManager::WaitInternet(Component* host, std::function<void()> callback) {
    if (!host) {
        Log::warning("InternetManager.WaitInternet: no host to wait on");
        return {};
    }
    RoutineHandle h = host->startRoutine(waitThenCall(std::move(callback)));
    Runtime::current().routines().setAmbient(h);
    return h;
}

}  // namespace JRB::Common
