#include "src/frame/startup/FirstSceneInit.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/services/AnalyticsDependencyCheck.h"
#include "src/analytics/FirebaseMessageManager.h"
#include "src/analytics/GAManager.h"
#include "src/frame/startup/DDOL.h"

namespace JRB::Common {

using namespace engine;

namespace {
void logFailure(const std::string& status) {
    Log::info("Init Firebase: " + status);
    Log::error("Could not resolve all Firebase dependencies: " + status);
}
}  // namespace

void FirstSceneInit::onStart() {
    Time::setTargetFrameRate(60);
    DDOL::Instance()->Preload();
    onSetup.invoke();
    // The engine's own usage analytics and performance reporting: this engine collects none, so
    // there is nothing to switch off.
    InitFirebase();
    startRoutine(WaitInitDone());
}

void FirstSceneInit::InitFirebase() {
    auto& check = Runtime::current().service<AnalyticsDependencyCheck>();
    auto state = _check;
    AnalyticsDependencyCheck* sdk = &check;
    check.checkAndFixDependenciesAsync(
        [state, sdk](const AnalyticsDependencyCheck::Result& r) {
            // Whoever claims first reports: a late answer after the time-out says nothing.
            if (state->claimed.exchange(true)) return;
            if (r.faulted) {
                logFailure("fault: " + r.fault);
            } else {
                std::string name = dependencyStatusName(r.status);
                if (r.status == DependencyStatus::Available) {
                    Log::info("Init Firebase: " + name);
                    sdk->obtainDefaultApp();
                } else {
                    logFailure(name);
                }
            }
            state->isDone.store(true);
        },
        [state] { state->started.store(true); });
}

Routine FirstSceneInit::WaitInitDone() {
    // Waits are named and their predicates capture only plain pointers: g++ 12 mishandles
    // temporaries with non-trivial captures inside co_await expressions (destroys them twice).
    std::shared_ptr<CheckState> keep = _check;
    CheckState* state = keep.get();
    WaitUntil running([state] { return state->started.load() || state->isDone.load(); });
    co_await running;
    double started = Time::unscaledTime();
    WaitUntil answered(
        [state, started] { return state->isDone.load() || Time::unscaledTime() - started >= kCheckTimeout; });
    co_await answered;
    if (!state->isDone.load()) {
        if (!state->claimed.exchange(true)) {
            logFailure("timeout");
            state->isDone.store(true);
        } else {
            WaitUntil reported([state] { return state->isDone.load(); });  // the worker is reporting now
            co_await reported;
        }
    }
    JRB::FirebaseLib::FA::GAManager::Preload();
    JRB::FirebaseLib::FCM::FirebaseMessageManager::Preload();
    if (!nextScene.empty()) Runtime::current().scenes().loadScene(nextScene);
}

}  // namespace JRB::Common
