/*
 * Turns a chosen Behaviour into the outcome of one asynchronous check. The behaviour is settled on
 * the calling thread and copied into the worker job, so a later override does not affect a check
 * already under way. The job posts its callbacks to the main queue instead of calling them itself.
 * The override is shared by all instances and has its own mutex.
 */
#include "engine/services/AnalyticsDependencyCheck.h"

#include <chrono>

#include "engine/core/AsyncWork.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

namespace {
// Indexed by the enum's integer value, so the order must match DependencyStatus. Parsing casts the
// index back: "unavailable-missing" sits at index 3 and becomes UnavailableMissing. A new status
// also needs the loop bound of 8 in parseDependencyStatus raised.
const char* kNames[] = {"available",
                        "unavailable-disabled",
                        "unavailable-invalid",
                        "unavailable-missing",
                        "unavailable-permission",
                        "unavailable-update-required",
                        "unavailable-updating",
                        "unavailable-other"};
std::mutex g_overrideMutex;
std::optional<AnalyticsDependencyCheck::Behaviour> g_override;
}  // namespace

const char* dependencyStatusName(DependencyStatus s) { return kNames[int(s)]; }

std::optional<DependencyStatus> parseDependencyStatus(const std::string& name) {
    for (int i = 0; i < 8; ++i)
        if (name == kNames[i]) return DependencyStatus(i);
    return std::nullopt;
}

void AnalyticsDependencyCheck::overrideBehaviour(std::optional<Behaviour> b) {
    std::lock_guard lock(g_overrideMutex);
    g_override = std::move(b);
}

AnalyticsDependencyCheck::Behaviour AnalyticsDependencyCheck::behaviour() const {
    {
        std::lock_guard lock(g_overrideMutex);
        if (g_override) return *g_override;
    }
    Behaviour b;
    auto j = Resources::loadJson("Analytics dependency check");
    if (!j || !j->is_object()) return b;
    b.delayMs = std::max(0, j->value("delayMs", 0));
    // A true "hang" wins over "fault", and "fault" over "status", so an asset holding both "fault"
    // and "status" reports the fault. The delay above is read first because it applies to faults
    // as well as answers.
    if (j->value("hang", false)) {
        b.mode = Behaviour::Mode::Hang;
    } else if (j->contains("fault")) {
        b.mode = Behaviour::Mode::Fault;
        b.fault = j->value("fault", std::string("fault"));
    } else if (j->contains("status")) {
        std::string name = j->value("status", std::string());
        if (auto s = parseDependencyStatus(name))
            b.status = *s;
        else
            Log::warning("Analytics dependency check: unknown status '" + name + "', answering available");
    }
    return b;
}

void AnalyticsDependencyCheck::checkAndFixDependenciesAsync(std::function<void(const Result&)> done,
                                                            std::function<void()> started) {
    Behaviour b = behaviour();
    auto queue = AsyncWork::mainQueue();
    WorkerPool* pool = &AsyncWork::pool();
    AsyncWork::run(
        [b, done, started, queue, pool] {
            queue->post(started);
            if (b.mode == Behaviour::Mode::Hang) return;                       // no answer is coming
            if (b.delayMs > 0 && !pool->sleepFor(b.delayMs / 1000.0)) return;  // shutting down
            Result r;
            r.faulted = b.mode == Behaviour::Mode::Fault;
            r.status = b.status;
            r.fault = b.fault;
            if (done) queue->post([done, r] { done(r); });
        },
        [done](const std::string& reason) {
            // The job did not run in this case, so `started` is not called, and `done` is called
            // directly instead of through the queue.
            Result r;
            r.faulted = true;
            r.fault = reason;
            if (done) done(r);
        });
}

}  // namespace engine
