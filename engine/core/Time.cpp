/*
 * Keeps the frame clocks in the current runtime's State: advance() moves them on by one frame, and
 * the static functions read or change that state. The requested scale is kept apart from the one
 * in effect, so freezes can nest without losing it.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

void Time::State::advance(double realDelta) {
    // The clamp comes before scaling: with realDelta 0.25 and scale 2, d is 0.1 and delta 0.2. A
    // negative realDelta counts as 0.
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
void Time::setTimeScale(float s) {
    State& st = Runtime::current().timeState();
    st.requestedScale = std::max(0.0f, s);
    st.timeScale = st.freezes > 0 ? 0.0f : st.requestedScale;
}
float Time::requestedTimeScale() { return Runtime::current().timeState().requestedScale; }
void Time::freeze() {
    State& st = Runtime::current().timeState();
    ++st.freezes;
    st.timeScale = 0;
}
void Time::unfreeze() {
    State& st = Runtime::current().timeState();
    // Without this, an extra call would take the count below 0, and the next freeze would only
    // bring it back to 0.
    if (st.freezes == 0) return;
    if (--st.freezes == 0) st.timeScale = st.requestedScale;
}
bool Time::frozen() { return Runtime::current().timeState().freezes > 0; }
int64_t Time::frameCount() { return Runtime::current().timeState().frameCount; }
int Time::targetFrameRate() { return Runtime::current().timeState().targetFrameRate; }
void Time::setTargetFrameRate(int fps) { Runtime::current().timeState().targetFrameRate = fps; }

}  // namespace engine
