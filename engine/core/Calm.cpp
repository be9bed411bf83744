/*
 * Decides after each step whether the frame was calm, and moves between awake, winding down and
 * resting. The counts that block calm sit in an array shared with CalmHold objects, so a hold can
 * still be given back after the runtime is gone. Input acts twice: wake ends a rest immediately,
 * and endStep restarts the quiet period.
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
    // With idleSeconds_ at 2 and input at 10.0, the reason stays "input" until 12.0. The small
    // tolerance keeps rounding from costing an extra step.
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
    if (input) inputAt_ = realTime;
    const bool windDown = restSeconds_ > 0 && restPermits_ > 0 && realTime - inputAt_ + 1e-9 >= restSeconds_;
    // Rest only from the step after the wind-down began: players settle their loops in between.
    const bool rest = windDown && windingDown_ && reason_ == nullptr;
    if (windDown != windingDown_) {
        windingDown_ = windDown;
        if (windDown) Log::info("Frames: winding down to rest after " + std::to_string(int(restSeconds_)) + " s idle");
    }
    if (rest != resting_) {
        resting_ = rest;
        Log::debug(rest ? "Frames: resting" : "Frames: awake");
    }
    if ((was == nullptr) != (reason_ == nullptr)) {
        const std::string frame = " from frame " + std::to_string(Runtime::current().timeState().frameCount);
        Log::debug(reason_ ? std::string("Frames: busy (") + reason_ + ")" + frame : "Frames: calm" + frame);
    }
}

void Calm::wake(double realTime) {
    inputAt_ = realTime;
    if (windingDown_ || resting_) Log::debug("Frames: awake (input)");
    windingDown_ = resting_ = false;
}

CalmHold::CalmHold(CalmSource source) : source_(source) {
    if (Runtime::exists()) counts_ = Runtime::current().calm().counts();
}

}  // namespace engine
