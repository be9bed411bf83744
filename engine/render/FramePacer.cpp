#include "engine/render/FramePacer.h"

#include <algorithm>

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
        period_ = p;
        deadline_ = now + p;
        return 0;
    }
    if (p != period_ || deadline_ - now > p) {
        // A new rate, or a frame that began ahead of its slot: it ends one period after it began
        // (the reading at its start, else the last deadline).
        const double begin = started_ && last_ <= now ? last_ : std::min(now, deadline_ - period_);
        deadline_ = begin + p;
        period_ = p;
    }
    double w = deadline_ - now;
    deadline_ += p;
    // A reading a little behind the last one never makes a wait longer than a frame.
    return w <= 0 ? 0 : (w > p ? p : w);
}

}  // namespace engine
