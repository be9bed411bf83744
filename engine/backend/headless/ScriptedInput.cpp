/*
 * Plays a script of input frames into the runtime's input queue, at most one script frame per
 * step. The builder calls end in append, which stores a frame; flushFront takes the oldest one and
 * emit turns its actions into events. Two hooks keep the pace through queued_: the Input hook
 * clears it once the step has read the queue, and the EndOfFrame hook then sends the next frame.
 */
#include "engine/backend/headless/ScriptedInput.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/ScreenSpace.h"

namespace engine {

bool ScriptedInput::Target::resolve(Vec2& out) const {
    switch (kind) {
        case Kind::Screen:
            out = point.xy();
            return true;
        case Kind::World:
            out = ui::worldToScreen(point, Camera::main());
            return true;
        case Kind::Object:
            if (GameObject* g = object.get()) {
                out = ui::screenCenter(g);
                return true;
            }
            return false;
    }
    return false;
}

ScriptedInput::ScriptedInput(Runtime& runtime) : runtime_(&runtime) {
    // The step has read the queue before its Input hooks run.
    inputHook_ = runtime_->addHook(FramePhase::Input, [this] { queued_ = false; });
    // If queued_ is still set here, the frame was added after this step's Input hooks, so it has
    // yet to be read and the next one must wait.
    endHook_ = runtime_->addHook(FramePhase::EndOfFrame, [this] {
        if (!queued_ && !frames_.empty()) flushFront();
    });
}

ScriptedInput::ScriptedInput() : ScriptedInput(Runtime::current()) {}

ScriptedInput::~ScriptedInput() {
    // Both hooks capture this, so they must not outlive the object.
    runtime_->removeHook(inputHook_);
    runtime_->removeHook(endHook_);
}

// Targets are resolved here, not when the script is written. If an object is gone, only its event
// is dropped; the frame still takes its turn.
void ScriptedInput::emit(const Action& a) {
    InputEvent e{a.type, a.pointer, {}, a.key};
    if (a.type != InputEventType::KeyDown && a.type != InputEventType::KeyUp) {
        Vec2 p;
        if (!a.target.resolve(p)) {
            Log::warning("ScriptedInput: target object is gone; pointer event skipped");
            return;
        }
        // A t of 0 or more marks a drag step. Both ends are resolved afresh, so the path follows
        // objects that move during the drag.
        if (a.t >= 0) {
            Vec2 q;
            if (!a.lerpTo.resolve(q)) {
                Log::warning("ScriptedInput: target object is gone; pointer event skipped");
                return;
            }
            p = Vec2::lerp(p, q, a.t);
        }
        e.position = p;
    }
    runtime_->inputState().push(e);
}

void ScriptedInput::flushFront() {
    Frame f = std::move(frames_.front());
    frames_.pop_front();
    // Set even for an empty frame, which is how wait() uses up a step without sending events.
    queued_ = true;
    for (const Action& a : f) emit(a);
}

void ScriptedInput::append(Frame f) {
    frames_.push_back(std::move(f));
    // Nothing of ours waits in the input queue: this frame can go in now.
    if (!queued_ && frames_.size() == 1) flushFront();
}

ScriptedInput& ScriptedInput::press(Target at, int pointer) {
    append({Action{InputEventType::PointerDown, pointer, std::move(at), {}, -1, 0}});
    return *this;
}

ScriptedInput& ScriptedInput::move(Target to, int pointer) {
    append({Action{InputEventType::PointerMove, pointer, std::move(to), {}, -1, 0}});
    return *this;
}

ScriptedInput& ScriptedInput::release(Target at, int pointer) {
    append({Action{InputEventType::PointerUp, pointer, std::move(at), {}, -1, 0}});
    return *this;
}

ScriptedInput& ScriptedInput::key(int code) {
    // Two separate frames, so the key is held for one step before it comes up.
    append({Action{InputEventType::KeyDown, 0, {}, {}, -1, code}});
    append({Action{InputEventType::KeyUp, 0, {}, {}, -1, code}});
    return *this;
}

ScriptedInput& ScriptedInput::wait(int frames) {
    for (int i = 0; i < frames; ++i) append({});
    return *this;
}

ScriptedInput& ScriptedInput::tap(Target at, int pointer) {
    press(at, pointer);
    release(std::move(at), pointer);
    return *this;
}

ScriptedInput& ScriptedInput::drag(std::vector<Target> points, int frames, int pointer) {
    if (points.empty()) return *this;
    // A single point becomes a segment from the point to itself: a press held in place.
    if (points.size() == 1) points.push_back(points.front());
    press(points.front(), pointer);
    int segments = int(points.size()) - 1;
    int total = std::max(frames, segments);
    // Spread the moves over the segments, each segment at least one.
    for (int s = 0; s < segments; ++s) {
        // The remainder goes to the first segments: 10 frames over 3 segments give 4, 3 and 3
        // moves.
        int steps = total / segments + (s < total % segments ? 1 : 0);
        for (int k = 1; k <= steps; ++k) {
            // Counting k from 1 makes the last t of each segment exactly 1, so every waypoint is
            // hit and none is sent twice.
            float t = float(k) / float(steps);
            append({Action{InputEventType::PointerMove, pointer, points[size_t(s)], points[size_t(s) + 1], t, 0}});
        }
    }
    release(points.back(), pointer);
    return *this;
}

}  // namespace engine
