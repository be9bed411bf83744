/*
 * Drains the callback queue on each update and runs longer delays as routines.
 */
#include "src/ads/SafeCallBack.h"

#include "engine/core/Routine.h"

namespace JRB::Ads {

namespace {
// Takes the callback by value so the coroutine frame owns it through the wait; a reference could
// dangle.
engine::Routine delayed(double seconds, std::function<void()> callback) {
    co_await engine::WaitSecondsRealtime(seconds);
    callback();
}
}  // namespace

void SafeCallBack::DelayCallback(float delayTime, std::function<void()> callback) {
    if (!callback) return;
    if (delayTime <= 0) {
        SafeCallback(std::move(callback));
        return;
    }
    startRoutine(delayed(delayTime, std::move(callback)));
}

void SafeCallBack::onUpdate() { safeCallback->drain(); }

}  // namespace JRB::Ads
