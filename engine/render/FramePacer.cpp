#include "engine/render/FramePacer.h"

namespace engine {

double FramePacer::delta(double now, int fps) {
    double d = period(fps);
    if (started_) {
        double raw = now - last_;
        if (raw >= 0 && raw <= kMaxJump) d = raw;
    }
    started_ = true;
    last_ = now;
    return d;
}

double FramePacer::wait(double now, int fps) {
    const double p = period(fps);
    if (!scheduled_ || now < deadline_ - p - kMaxJump || now > deadline_ + p) {
        // First frame, a reading far off the schedule, or over a frame late: start afresh.
        scheduled_ = true;
        deadline_ = now + p;
        return 0;
    }
    double w = deadline_ - now;
    deadline_ += p;
    // A reading a little behind the last one never makes a wait longer than a frame.
    return w <= 0 ? 0 : (w > p ? p : w);
}

}  // namespace engine
