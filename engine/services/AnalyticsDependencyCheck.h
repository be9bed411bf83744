#pragma once
// Stand-in for the analytics SDK's dependency check. It answers on a worker thread, like the real
// SDK, with one of the eight statuses ("available" unless told otherwise). What it does is
// decided, in this order, by a test override, by the settings asset "Analytics dependency check"
// ({"status": "unavailable-missing"} or {"hang": true} or {"fault": "text"}, plus an optional
// "delayMs"), or else it answers "available" at once.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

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

    AnalyticsDependencyCheck();
    ~AnalyticsDependencyCheck() override;  // releases hanging checks and joins the workers

    // Process-wide test override (applies to checks started after the call); none restores the default.
    static void overrideBehaviour(std::optional<Behaviour> b);
    Behaviour behaviour() const;

    // Starts the check; `started` runs on the worker as it begins, then `done` when it answers
    // (never, while the check hangs). A worker that cannot be started answers with a fault, here.
    void checkAndFixDependenciesAsync(std::function<void(const Result&)> done, std::function<void()> started = {});

    // The SDK's default application instance: obtaining it initialises the SDK.
    void obtainDefaultApp() { defaultApp_ = true; }
    bool defaultAppObtained() const { return defaultApp_; }

private:
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool stopping_ = false;
    std::atomic<bool> defaultApp_{false};
};

}  // namespace engine
