#pragma once
// Frame pacing of a window backend, apart from any clock so it can be tested: turns counter
// readings into frame deltas and tells how long to wait for the next frame's deadline.
// A reading that runs backwards or jumps by more than kMaxJump seconds (a counter that wrapped, a
// suspended machine, a broken timer) counts as one normal frame, so time never runs backwards and
// nothing leaps forward. Deadlines follow each other at 1/fps; a frame that ends over a whole frame
// late starts a fresh schedule instead of rushing to catch up. A change of rate (the lower ambient
// rate while calm, and back) counts from the frame's start, so going back to the full rate takes
// effect in the frame that asks for it; so does a frame that began early (woken by an event).
namespace engine {

class FramePacer {
public:
    static constexpr double kMaxJump = 1.0;

    // Seconds since the previous reading (the first reading gives one normal frame).
    double delta(double now, int fps);
    // Called when a frame's work is done: seconds to wait from `now` to its deadline (0 when late,
    // at most one frame), and the next deadline one frame later.
    double wait(double now, int fps);

    static double period(int fps) { return 1.0 / (fps > 0 ? fps : 60); }

private:
    bool started_ = false, scheduled_ = false;
    double last_ = 0, deadline_ = 0, period_ = 0;
};

}  // namespace engine
