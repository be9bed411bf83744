/*
 * Decides at the end of a step whether anything still keeps the frame rate up, and names the first
 * cause found. Recent input or a scene load comes first, then the shared hold counts and the
 * pending routines passed in.
 */
#include "engine/core/Calm.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

void Calm::endStep(double realTime, bool input, bool sceneLoaded, int pendingRoutines) {
    const char* was = reason_;
    if (input || sceneLoaded) {
        quietSince_ = realTime;
        quietReason_ = input ? "input" : "scene load";
    }
    const Counts& c = *counts_;
    // The small margin keeps rounding from costing an extra step: quiet since 10.0 with a 2.0
    // second limit, a step at 12.0 already passes on to the counts.
    if (realTime - quietSince_ + 1e-9 < idleSeconds_)
        reason_ = quietReason_;
    else if (c[size_t(CalmSource::Tweens)] > 0)
        reason_ = "tweens";
    else if (c[size_t(CalmSource::Animations)] > 0)
        reason_ = "animations";
    else if (pendingRoutines > 0)
        reason_ = "routines";
    else if (c[size_t(CalmSource::Video)] > 0)
        reason_ = "video";
    else if (c[size_t(CalmSource::Motion)] > 0)
        reason_ = "motion";
    else
        reason_ = nullptr;
    // Logs only a switch between busy and calm, not a change from one reason to another.
    if ((was == nullptr) != (reason_ == nullptr)) {
        const std::string frame = " from frame " + std::to_string(Runtime::current().timeState().frameCount);
        Log::debug(reason_ ? std::string("Frames: busy (") + reason_ + ")" + frame : "Frames: calm" + frame);
    }
}

CalmHold::CalmHold(CalmSource source) : source_(source) {
    if (Runtime::exists()) counts_ = Runtime::current().calm().counts();
}

}  // namespace engine
