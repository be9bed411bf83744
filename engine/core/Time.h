#pragma once
// Frame time: scaled and unscaled deltas and clocks. A time scale of 0 freezes scaled time only.
// Long frames (a stall, a breakpoint) are clamped so nothing jumps seconds at once.
//
// Freezes: an overlay that stops the game under it (an advert, a gate) takes a freeze instead of
// saving and restoring the scale. While any freeze is held the scale in effect is 0, whatever
// setTimeScale asks; the scale last asked for applies again when the last freeze ends. So a scene
// that changes under an overlay (a panel closed, a new scene at scale 1) gets the scale it asked
// for, never one an overlay saved before the change.
#include <cstdint>

namespace engine {

class Runtime;

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();          // scaled seconds since start
    static double unscaledTime();  // real seconds since start
    static float timeScale();      // in effect: 0 while frozen
    static void setTimeScale(float s);
    static float requestedTimeScale();  // what setTimeScale last asked, frozen or not
    static void freeze();
    static void unfreeze();  // ends one freeze; more unfreezes than freezes are ignored
    static bool frozen();
    static int64_t frameCount();
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    static constexpr float kMaxDelta = 0.1f;

    struct State {
        float delta = 0, unscaledDelta = 0;
        double time = 0, unscaledTime = 0;
        float timeScale = 1;  // in effect
        float requestedScale = 1;
        int freezes = 0;
        int64_t frameCount = 0;
        int targetFrameRate = 60;
        void advance(double realDelta);
    };
};

}  // namespace engine
