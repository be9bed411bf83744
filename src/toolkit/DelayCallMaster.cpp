/*
 * Coroutines that pair a wait with an optional callback. The parameters are taken by value, so
 * they live in the routine's own frame across its waits. Scaled or real time is chosen by the
 * flag, through DelayWait everywhere but in Wait.
 */
#include "src/toolkit/DelayCallMaster.h"

namespace JRB::Common {

engine::Routine DelayCallMaster::Wait(float seconds, bool unscaled) {
    if (unscaled)
        co_await engine::WaitSecondsRealtime(seconds);
    else
        co_await engine::WaitSeconds(seconds);
}

engine::Routine DelayCallMaster::WaitAndDoIE(float time, std::function<void()> OnComplete, bool unscaled) {
    co_await DelayWait(time, unscaled);
    if (OnComplete) OnComplete();
}

engine::Routine DelayCallMaster::RepeatCall(float timeRate, std::function<void(int)> action, bool unscaled) {
    // A zero rate still waits one frame per call (a wait of 0 s resumes next frame), so this
    // never spins within a frame.
    for (int n = 0;; ++n) {
        if (action) action(n);
        co_await DelayWait(timeRate, unscaled);
    }
}

// The loop has no exit of its own; it runs until the routine is stopped from outside.
engine::Routine DelayCallMaster::RepeatCall(float timeRate, std::function<void()> action, bool unscaled) {
    for (;;) {
        if (action) action();
        co_await DelayWait(timeRate, unscaled);
    }
}

engine::Routine DelayCallMaster::RepeatCall(float timeRate, int callTimes, std::function<void(int)> action,
                                            bool unscaled) {
    // With 3 calls at a rate of 0.5 the action runs at about 0, 0.5 and 1 second, and the routine
    // ends at about 1.5.
    for (int n = 0; n < callTimes; ++n) {
        if (action) action(n);
        co_await DelayWait(timeRate, unscaled);
    }
}

engine::Routine DelayCallMaster::WaitForEndOfFrame(std::function<void()> action) {
    co_await engine::WaitEndOfFrame();
    if (action) action();
}

engine::Routine DelayCallMaster::WaitForFrame(std::function<void()> action, int frame) {
    if (frame > 0) co_await engine::WaitFrames(frame);
    if (action) action();
}

}  // namespace JRB::Common
