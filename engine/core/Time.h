#pragma once
// Frame time: scaled and unscaled deltas and clocks. A time scale of 0 freezes scaled time only.
// Long frames (a stall, a breakpoint) are clamped so nothing jumps seconds at once.
#include <cstdint>

namespace engine {

class Runtime;

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();          // scaled seconds since start
    static double unscaledTime();  // real seconds since start
    static float timeScale();
    static void setTimeScale(float s);
    static int64_t frameCount();
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    static constexpr float kMaxDelta = 0.1f;

    struct State {
        float delta = 0, unscaledDelta = 0;
        double time = 0, unscaledTime = 0;
        float timeScale = 1;
        int64_t frameCount = 0;
        int targetFrameRate = 60;
        void advance(double realDelta);
    };
};

}  // namespace engine
