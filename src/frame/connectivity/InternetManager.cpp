#include "src/frame/connectivity/InternetManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace JRB::Common {

using namespace engine;

bool InternetManager::IsInternetAvailable() {
    return Application::internetReachability() != NetworkReachability::NotReachable;
}

namespace {
Routine waitThenCall(std::function<void()> callback) {
    WaitUntil reachable([] { return InternetManager::IsInternetAvailable(); });
    co_await reachable;
    if (callback) callback();
}
}  // namespace

RoutineHandle InternetManager::WaitInternet(Component* host, std::function<void()> callback) {
    if (!host) {
        Log::warning("InternetManager.WaitInternet: no host to wait on");
        return {};
    }
    return host->startRoutine(waitThenCall(std::move(callback)));
}

}  // namespace JRB::Common
