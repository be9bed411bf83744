#include "src/toolkit/Timer.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "src/toolkit/DelayCallMaster.h"

namespace JRB::Common {

Timer::Timer(engine::Component* host) : _host(host) {}

Timer::~Timer() {
    // The routine refers to this timer: it must not outlive it.
    if (_corou && _host && engine::Runtime::exists()) engine::Runtime::current().routines().stop(_corou);
}

void Timer::Start(int _time, bool isUsingUnScaleTime) {
    Stop(false);
    engine::Component* host = _host.get();
    if (!host) {
        engine::Log::warning("Timer: its host is gone; the count-down does not start");
        return;
    }
    auto h = host->startRoutine(StartClockDownCorou(_time, isUsingUnScaleTime, generation_));
    // A count-down from 0 (or one stopped by its own callbacks) has already ended here.
    if (engine::Runtime::current().routines().isRunning(h)) _corou = h;
}

void Timer::Stop(bool callDone) {
    ++generation_;
    currentTime = 0;
    IsRunning = false;
    if (_corou) {
        if (_host) _host->stopRoutine(_corou);
        _corou = {};
    }
    if (callDone && OnDone) OnDone();
}

engine::Routine Timer::StartClockDownCorou(int _time, bool unscaled, uint64_t generation) {
    // Callbacks may stop or restart this timer; after each one, go on only if still current.
    PauseClock = false;
    IsRunning = true;
    if (OnStart) OnStart();
    if (generation != generation_) co_return;
    currentTime = _time;
    if (OnTimeChange) OnTimeChange(currentTime);
    if (generation != generation_) co_return;
    while (currentTime > 0) {
        co_await DelayWait(1.0, unscaled);
        if (PauseClock) {
            co_await engine::WaitWhile([this] { return PauseClock; });
            co_await DelayWait(1.0, unscaled);
        }
        currentTime -= 1;
        if (OnTimeChange) OnTimeChange(currentTime);
        if (generation != generation_) co_return;
    }
    IsRunning = false;
    _corou = {};
    if (OnDone) OnDone();
}

}  // namespace JRB::Common
