#pragma once
// Scripted pointer and key input for tests and the autoplay bot. Every action becomes InputEvents
// pushed into Runtime::inputState(), the same path a real mouse or finger takes, spread over
// frames: actions queue one after another; the first frame of a script is queued at once (it takes
// effect in the next step), each later frame is queued at the end of the frame before it.
// Targets are screen points (reference pixels, origin bottom-left), world points (converted with
// the main camera) or UI objects (the centre of their rectangle on screen); object and world
// targets are converted when their frame is queued, so a moving object is followed.
// It hooks into its runtime: destroy it before the runtime.
#include <deque>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Runtime;

class ScriptedInput {
public:
    struct Target {
        enum class Kind { Screen, World, Object } kind = Kind::Screen;
        Vec3 point;
        Ref<GameObject> object;
        static Target screen(Vec2 p) { return {Kind::Screen, {p.x, p.y, 0}, {}}; }
        static Target world(Vec3 p) { return {Kind::World, p, {}}; }
        static Target of(GameObject* g) { return {Kind::Object, {}, Ref<GameObject>(g)}; }
        Target() = default;
        Target(Vec2 screenPoint) : point(screenPoint.x, screenPoint.y, 0) {}
        Target(Kind k, Vec3 p, Ref<GameObject> o) : kind(k), point(p), object(std::move(o)) {}
        // Where the target is on screen now; false for an object that is gone.
        bool resolve(Vec2& out) const;
    };

    explicit ScriptedInput(Runtime& runtime);
    ScriptedInput();  // on the current runtime
    ~ScriptedInput();
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    // One frame each.
    ScriptedInput& press(Target at, int pointer = 0);
    ScriptedInput& move(Target to, int pointer = 0);
    ScriptedInput& release(Target at, int pointer = 0);
    ScriptedInput& key(int code);  // down, then up the frame after
    // Nothing for this many frames.
    ScriptedInput& wait(int frames);
    // Press, then release the frame after.
    ScriptedInput& tap(Target at, int pointer = 0);
    // Press at the first point, move along the points in `frames` equal steps (one move per
    // frame, at least one per segment), release at the last point the frame after.
    ScriptedInput& drag(std::vector<Target> points, int frames = 10, int pointer = 0);
    ScriptedInput& drag(Target from, Target to, int frames = 10, int pointer = 0) {
        return drag({from, to}, frames, pointer);
    }

    // True once every scripted frame has been queued.
    bool idle() const { return frames_.empty(); }
    int pendingFrames() const { return int(frames_.size()); }
    void clear() { frames_.clear(); }

private:
    struct Action {
        InputEventType type;
        int pointer;
        Target target;  // an unresolved point for interpolated moves: see lerp fields
        Target lerpTo;
        float t = -1;  // >= 0: the point lies between target and lerpTo
        int key = 0;
    };
    using Frame = std::vector<Action>;
    void append(Frame f);
    void flushFront();
    void emit(const Action& a);

    Runtime* runtime_;
    int inputHook_ = 0, endHook_ = 0;
    std::deque<Frame> frames_;
    bool queued_ = false;  // a frame sits in the input queue, not yet read by a step
};

}  // namespace engine
