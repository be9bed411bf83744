/*
 * Turns mouse, finger, key and focus events into entries pushed to the runtime's input state.
 * Mouse and finger positions go through the same letterbox mapping, and the latest ones are kept
 * because a focus change brings no coordinates. The mouse button and the finger ids share pointer
 * 0, so each press checks whether the other holds it.
 */
#include "engine/backend/sdl/WindowInput.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/render/Viewport.h"

namespace engine {

Vec2 WindowInput::pointToScreen(const WindowGeometry& g, float x, float y) {
    // With a window 800 points wide and an output of 1600 pixels, sx is 2 and x = 100 lands on
    // pixel 200. The max keeps a zero-sized window from dividing by zero.
    float sx = float(g.outputWidth) / float(std::max(1, g.windowWidth));
    float sy = float(g.outputHeight) / float(std::max(1, g.windowHeight));
    return outputToScreen({x * sx, y * sy}, letterbox(g.outputWidth, g.outputHeight));
}

Vec2 WindowInput::fractionToScreen(const WindowGeometry& g, float fx, float fy) {
    return outputToScreen({fx * float(g.outputWidth), fy * float(g.outputHeight)},
                          letterbox(g.outputWidth, g.outputHeight));
}

void WindowInput::mouseMove(Runtime& rt, const WindowGeometry& g, float x, float y) {
    lastMouse_ = pointToScreen(g, x, y);
    rt.inputState().push({InputEventType::PointerMove, 0, lastMouse_, 0});
}

void WindowInput::mouseButton(Runtime& rt, const WindowGeometry& g, bool down, float x, float y) {
    lastMouse_ = pointToScreen(g, x, y);
    if (down == mouseDown_) return;        // a second press without a release (or the reverse) says nothing new
    // mouseDown_ stays false here, so the matching release is dropped by the check above.
    if (down && fingers_.used(0)) return;  // a finger holds pointer 0: the mouse waits
    mouseDown_ = down;
    rt.inputState().push({down ? InputEventType::PointerDown : InputEventType::PointerUp, 0, lastMouse_, 0});
}

void WindowInput::finger(Runtime& rt, const WindowGeometry& g, FingerPhase phase, int64_t finger, float fx, float fy) {
    // A finger pressed while the mouse button is down must not take id 0.
    int id = phase == FingerPhase::Down ? fingers_.press(finger, mouseDown_ ? 1 : 0)
             : phase == FingerPhase::Up ? fingers_.release(finger)
                                        : fingers_.find(finger);
    if (id < 0) return;
    Vec2 p = fractionToScreen(g, fx, fy);
    fingerAt_[size_t(id)] = p;
    InputEventType t = phase == FingerPhase::Down ? InputEventType::PointerDown
                       : phase == FingerPhase::Up ? InputEventType::PointerUp
                                                  : InputEventType::PointerMove;
    rt.inputState().push({t, id, p, 0});
}

void WindowInput::key(Runtime& rt, bool down, int k) {
    if (!k) return;
    rt.inputState().push({down ? InputEventType::KeyDown : InputEventType::KeyUp, 0, {}, k});
}

void WindowInput::focus(Runtime& rt, bool gained) {
    if (!gained) {
        // Let go of everything held, so no press is stuck when the window comes back.
        Input::State& in = rt.inputState();
        // Pointer 0 is skipped while the mouse holds it, as its release is pushed below.
        for (int id = 0; id < PointerIds::kMaxPointers; ++id)
            if (fingers_.used(id) && !(id == 0 && mouseDown_))
                in.push({InputEventType::PointerUp, id, fingerAt_[size_t(id)], 0});
        if (mouseDown_) in.push({InputEventType::PointerUp, 0, lastMouse_, 0});
        // A button release arriving after this matches mouseDown_ and is ignored, so no second
        // PointerUp follows.
        mouseDown_ = false;
        fingers_.clear();
    }
    bool pause = !gained;
    // paused_ starts false, so a first focus gain raises nothing.
    if (paused_ == pause) return;
    paused_ = pause;
    rt.raiseApplicationPause(pause);
}

void WindowInput::quit(Runtime& rt) { rt.requestQuit(); }

}  // namespace engine
