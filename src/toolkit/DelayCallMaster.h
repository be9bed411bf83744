#pragma once
// Ready-made routines, returned unstarted, that call an action after a delay, after some frames,
// at the end of the frame, or repeatedly. "Unscaled" waits use real time. A missing action is
// skipped; the routine still runs its waits.
#include <functional>

#include "engine/core/Routine.h"

namespace JRB::Common {

// Seconds of game time, or of real time when unscaled, chosen at run time. Awaited directly, so
// a repeating routine does not allocate a nested routine for every wait.
struct DelayWait : engine::detail::WaitBase {
    double seconds;
    bool unscaled;
    DelayWait(double s, bool realTime) : seconds(s), unscaled(realTime) {}
    void await_suspend(engine::Routine::Handle h) const noexcept {
        h.promise().wait = unscaled ? engine::WaitKind::RealSeconds : engine::WaitKind::Seconds;
        h.promise().seconds = seconds;
    }
};

class DelayCallMaster {
public:
    static engine::Routine WaitAndDoIE(float time, std::function<void()> OnComplete, bool isUsingUnscaleTime = false);
    // Endless: action(0) at once, then action(1), action(2) ... every timeRate seconds.
    static engine::Routine RepeatCall(float timeRate, std::function<void(int)> action, bool isUsingUnscaleTime = false);
    static engine::Routine RepeatCall(float timeRate, std::function<void()> action, bool isUsingUnscaleTime = false);
    // action(0) ... action(callTimes - 1), then one more wait; nothing at all for callTimes <= 0.
    static engine::Routine RepeatCall(float timeRate, int callTimes, std::function<void(int)> action,
                                      bool isUsingUnscaleTime = false);
    static engine::Routine WaitForEndOfFrame(std::function<void()> action);
    // frame <= 0 calls the action in the routine's first step.
    static engine::Routine WaitForFrame(std::function<void()> action, int frame);

    // One wait of scaled or real seconds.
    static engine::Routine Wait(float seconds, bool unscaled);
};

}  // namespace JRB::Common
