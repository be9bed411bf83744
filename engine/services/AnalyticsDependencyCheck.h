#pragma once
// Stand-in for the analytics SDK's dependency check. It works on a worker thread, like the real
// SDK, and its answers reach the main thread through the runtime's queue (AsyncWork): one of the
// eight statuses ("available" unless told otherwise). What it does is
// decided, in this order, by a test override, by the settings asset "Analytics dependency check"
// ({"status": "unavailable-missing"} or {"hang": true} or {"fault": "text"}, plus an optional
// "delayMs"), or else it answers "available" at once.
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Runtime.h"

namespace engine {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

// "available", "unavailable-disabled", ... ; parse gives none for other text.
const char* dependencyStatusName(DependencyStatus s);
std::optional<DependencyStatus> parseDependencyStatus(const std::string& name);

class AnalyticsDependencyCheck : public Service {
public:
    struct Behaviour {
        enum class Mode { Answer, Hang, Fault } mode = Mode::Answer;
        DependencyStatus status = DependencyStatus::Available;
        std::string fault;  // the fault's text when mode is Fault
        int delayMs = 0;
    };
    // The answer: a status, or a fault (the task failed without giving one).
    struct Result {
        bool faulted = false;
        DependencyStatus status = DependencyStatus::Available;
        std::string fault;
    };

    // Process-wide test override (applies to checks started after the call); none restores the default.
    static void overrideBehaviour(std::optional<Behaviour> b);
    Behaviour behaviour() const;

    // Starts the check. On the main thread, in a later frame's input phase: `started` as the worker
    // begins, then `done` with the answer (never, while the check hangs). When no worker can be
    // started, `done` hears a fault instead.
    void checkAndFixDependenciesAsync(std::function<void(const Result&)> done, std::function<void()> started = {});

    // The SDK's default application instance: obtaining it initialises the SDK.
    void obtainDefaultApp() { defaultApp_ = true; }
    bool defaultAppObtained() const { return defaultApp_; }

private:
    bool defaultApp_ = false;
};

}  // namespace engine
