/*
 * Real frame deltas become scaled and unscaled clocks in State::advance, while the static
 * accessors read and write the current runtime's one state, so they need a current Runtime.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

void Time::State::advance(double realDelta) {
    // A negative delta counts as 0. A stall of 2.5 s counts as 0.1 s: at time scale 0.5, time
    // gains 0.05 s and unscaledTime 0.1 s.
    double d = std::clamp(realDelta, 0.0, double(kMaxDelta));
    unscaledDelta = float(d);
    delta = float(d * timeScale);
    unscaledTime += d;
    time += d * timeScale;
    ++frameCount;
}

float Time::deltaTime() { return Runtime::current().timeState().delta; }
float Time::unscaledDeltaTime() { return Runtime::current().timeState().unscaledDelta; }
double Time::time() { return Runtime::current().timeState().time; }
double Time::unscaledTime() { return Runtime::current().timeState().unscaledTime; }
float Time::timeScale() { return Runtime::current().timeState().timeScale; }
void Time::setTimeScale(float s) { Runtime::current().timeState().timeScale = std::max(0.0f, s); }
int64_t Time::frameCount() { return Runtime::current().timeState().frameCount; }
int Time::targetFrameRate() { return Runtime::current().timeState().targetFrameRate; }
void Time::setTargetFrameRate(int fps) { Runtime::current().timeState().targetFrameRate = fps; }

}  // namespace engine
