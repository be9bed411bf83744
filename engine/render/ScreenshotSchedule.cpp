/*
 * Decides which frames are saved and names their files.
 */
#include "engine/render/ScreenshotSchedule.h"

#include <cstdio>

namespace engine {

bool ScreenshotSchedule::due(double now) {
    constexpr double kSlack = 0.5 / 60.0;
    if (!started_) {
        started_ = true;
        next_ = now + every_;
        return true;
    }
    if (now + kSlack < next_) return false;
    while (next_ <= now + kSlack) next_ += every_;
    // Due times missed during a stall were all skipped above, so it yields one save, not a burst.
    return true;
}

std::string ScreenshotSchedule::fileName(int64_t frame) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "frame_%06lld.png", (long long)frame);
    return buf;
}

}  // namespace engine
