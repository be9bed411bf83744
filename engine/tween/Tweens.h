#pragma once
// Making tweens. Every factory returns a handle to a tween that starts by itself in the next tween
// step, with the default ease (Settings::defaultEase) and scaled time; chain options on it:
//   tween::scaleTo(&tr, 0.8f, 1.0f)->setEase(Ease::OutBack)->onComplete([] { ... });
// A missing target logs a warning and gives an empty handle (calls through it do nothing).
// Values are never snapped unless setSnapping() is asked for.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"

namespace engine {
class Transform;
class RectTransform;
class Camera;
}  // namespace engine

namespace engine::tween {

enum class Axis { X = 0, Y = 1, Z = 2 };

// Position: world, or local (relative to the parent); whole vector or one axis.
TweenRef moveTo(Transform* t, Vec3 end, float duration);
TweenRef localMoveTo(Transform* t, Vec3 end, float duration);
TweenRef moveAxisTo(Transform* t, Axis axis, float end, float duration);
TweenRef localMoveAxisTo(Transform* t, Axis axis, float end, float duration);
inline TweenRef moveXTo(Transform* t, float x, float d) { return moveAxisTo(t, Axis::X, x, d); }
inline TweenRef moveYTo(Transform* t, float y, float d) { return moveAxisTo(t, Axis::Y, y, d); }
inline TweenRef moveZTo(Transform* t, float z, float d) { return moveAxisTo(t, Axis::Z, z, d); }

// Anchored position of a UI rectangle.
TweenRef anchorMoveTo(RectTransform* t, Vec2 end, float duration);
TweenRef anchorMoveAxisTo(RectTransform* t, Axis axis, float end, float duration);  // X or Y

// Jump: a sequence (target t) moving along a parabola to `end`: numJumps arcs, each rising `power`
// above the straight path. The sequence carries the default ease, which sets the speed along the
// path; the path itself stays the same whatever the ease. World position, or local.
TweenRef jumpTo(Transform* t, Vec3 end, float power, int numJumps, float duration, bool local = false);

// Local scale: vector, uniform, one axis.
TweenRef scaleTo(Transform* t, Vec3 end, float duration);
TweenRef scaleTo(Transform* t, float uniform, float duration);
TweenRef scaleAxisTo(Transform* t, Axis axis, float end, float duration);

// Euler angles (degrees), world or local.
TweenRef rotateTo(Transform* t, Vec3 euler, float duration, RotateMode mode = RotateMode::Shortest);
TweenRef localRotateTo(Transform* t, Vec3 euler, float duration, RotateMode mode = RotateMode::Shortest);

// Shakes of local position, local rotation and local scale; each ends at the value it started
// from. The shake visits round(vibrato x duration) points (at least 2); each point leaves in the
// direction opposite to the previous one, turned by up to `randomness` degrees (0 to 180) at
// random; with fadeOut the distance shrinks to nothing by the end. A float strength shakes
// position and scale in x and y, rotation about z.
struct Shake {
    Vec3 strength{1, 1, 0};
    int vibrato = 10;
    float randomness = 90;
    bool snapping = false;
    bool fadeOut = true;
};
TweenRef shakePosition(Transform* t, float duration, Shake shake = {});
TweenRef shakeRotation(Transform* t, float duration, Shake shake = {});
TweenRef shakeScale(Transform* t, float duration, Shake shake = {});
TweenRef shakePosition(Transform* t, float duration, float strength, int vibrato = 10, float randomness = 90,
                       bool snapping = false, bool fadeOut = true);
TweenRef shakeRotation(Transform* t, float duration, float strength, int vibrato = 10, float randomness = 90,
                       bool snapping = false, bool fadeOut = true);
TweenRef shakeScale(Transform* t, float duration, float strength, int vibrato = 10, float randomness = 90,
                    bool snapping = false, bool fadeOut = true);

// Size of a UI rectangle (sizeDelta), both or one axis.
TweenRef sizeTo(RectTransform* t, Vec2 end, float duration);
TweenRef sizeAxisTo(RectTransform* t, Axis axis, float end, float duration);

TweenRef orthoSizeTo(Camera* camera, float end, float duration);

// A free value passed to onValue on every update (no target; set an owner to bind it).
TweenRef floatTo(float from, float to, float duration, std::function<void(float)> onValue);
// A free value written straight into *value (no callback on the way), from what it holds when the
// tween starts to `end`. The float must outlive the tween: give it an owner that dies with it.
TweenRef floatTo(float* value, float end, float duration);

// Any property through a getter and a setter; `target` (may be null) is the kill-by-target key.
TweenRef to(Object* target, std::function<float()> get, std::function<void(float)> set, float end, float duration);
TweenRef to(Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
TweenRef to(Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);
TweenRef to(Object* target, std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);

// Calls fn after `delay` seconds (scaled unless setUpdate(true)).
TweenRef delayedCall(float delay, std::function<void()> fn);

// An empty sequence; add to it before its first advance.
TweenRef sequence();

// Control of the current runtime's tweens. Kill never completes unless asked.
int kill(const Object* target, bool complete = false);
int killAll(bool complete = false);
bool isTweening(const Object* target);
int activeCount();

}  // namespace engine::tween
