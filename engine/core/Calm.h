#pragma once
// Calm: only ambient animation runs, so a window may draw fewer frames without anything the child
// watches juddering. A frame is calm when
//   - no input event arrived and no pointer was held for kIdleSeconds of real time,
//   - no scene was loaded for as long,
//   - nothing holds the calm: every tween or sequence still to play is an endless loop, every
//     skeletal animation on a track loops, no routine is pending (waits, timers and routines
//     waiting on a sound or a condition are not ambient unless marked so), no video plays, and no
//     component that moves things in its own update holds it (CalmHold with CalmSource::Motion).
// The runtime decides it at the end of each step (Runtime::calm()); subsystems keep counts of
// what holds it as things start and end, so deciding costs a few integer reads.
//
// Rest: on a screen that allows it (allowRest) and after restSeconds of real time without input,
// the runtime winds down (windingDown(): each skeletal player lets its looping animation end its
// cycle and hold there); once that is calm it rests: tweens and looping animations stand still,
// the draw phase is skipped (nothing is drawn or presented) and a window steps at kRestFps to keep
// timers going. Any input wakes it in the frame it arrives; anything else that starts (a tween
// that ends, a routine, a video) brings drawing back while it runs, and rest resumes after it.
#include <array>
#include <cstdint>
#include <memory>

namespace engine {

// Motion: game code that moves things frame by frame itself (particles, scrolling) while it runs.
enum class CalmSource : uint8_t { Tweens, Animations, Routines, Video, Motion, Count };

class Calm {
public:
    static constexpr double kIdleSeconds = 2.0;
    static constexpr int kRestFps = 4;

    // After the last step: whether it was calm, and what kept it from being calm (nullptr: calm).
    bool calm() const { return reason_ == nullptr; }
    const char* reason() const { return reason_; }

    // The rate a window paces at: ambientFps while calm, the target rate otherwise. An ambient
    // rate of 0, or one not below the target, leaves the target rate.
    int frameRate(int targetFps, int ambientFps) const {
        if (resting_) return kRestFps < targetFps ? kRestFps : targetFps;
        return calm() && ambientFps > 0 && ambientFps < targetFps ? ambientFps : targetFps;
    }

    // Seconds without input before a screen that allows it rests (0: never).
    void setRestSeconds(double s) { restSeconds_ = s; }
    double restSeconds() const { return restSeconds_; }
    // Screens that wait for the child take a permit while shown (counted).
    void allowRest(int n = 1) { restPermits_ += n; }
    bool windingDown() const { return windingDown_; }
    bool resting() const { return resting_; }
    // Input this frame: wakes a rest at once (called as the frame's input is read).
    void wake(double realTime);

    void hold(CalmSource s, int n = 1) { (*counts_)[size_t(s)] += n; }
    int held(CalmSource s) const { return (*counts_)[size_t(s)]; }

    // Called by the runtime at the end of a step (realTime: unscaled seconds since start).
    void endStep(double realTime, bool input, bool sceneLoaded, int pendingRoutines);
    // Seconds of quiet after input or a scene load before calm (tests shorten or lengthen it).
    void setIdleSeconds(double s) { idleSeconds_ = s; }

    using Counts = std::array<int, size_t(CalmSource::Count)>;
    const std::shared_ptr<Counts>& counts() const { return counts_; }

private:
    std::shared_ptr<Counts> counts_ = std::make_shared<Counts>();
    double idleSeconds_ = kIdleSeconds;
    double quietSince_ = 0;
    const char* quietReason_ = "start";
    const char* reason_ = "start";
    double restSeconds_ = 0;
    double inputAt_ = 0;
    int restPermits_ = 0;
    bool windingDown_ = false, resting_ = false;
};

// One hold on the current runtime's calm, taken and given back as what it tracks starts and ends
// (a non-looping animation, a playing video). Safe to outlive the runtime.
class CalmHold {
public:
    explicit CalmHold(CalmSource source);
    ~CalmHold() { set(false); }
    CalmHold(const CalmHold&) = delete;
    CalmHold& operator=(const CalmHold&) = delete;
    void set(bool held) {
        if (held == held_ || !counts_) return;
        held_ = held;
        (*counts_)[size_t(source_)] += held ? 1 : -1;
    }
    bool held() const { return held_; }

private:
    std::shared_ptr<Calm::Counts> counts_;  // null without a runtime: holds nothing
    CalmSource source_;
    bool held_ = false;
};

}  // namespace engine
