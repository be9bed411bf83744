/*
 * Builds the tweens that move, turn, scale, shake and resize engine objects, drive a camera's size
 * or free values, or simply wait. Each kind of tween is a constant KindOps table of small
 * functions that read the start value and write the value in between. A factory rejects a missing
 * target or accessor, obtains a tween from the current engine, stores the end value and options in
 * its fields and returns a handle; the table's functions later find everything they need in those
 * fields. The meaning of b_, c_ and axis_ therefore depends on the table, and a factory and its
 * table must agree on it.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tween/KindSupport.h"

namespace engine::tween {

namespace {

// The casts are unchecked: the type is guaranteed only by pairing each table with factories that
// take the matching pointer type, so a table using tr() must not be given a target that is not a
// Transform.
Transform& tr(Tween& t) { return *static_cast<Transform*>(t.target_); }
RectTransform& rect(Tween& t) { return *static_cast<RectTransform*>(t.target_); }

void put3(Vec3 v, float* o) {
    o[0] = v.x;
    o[1] = v.y;
    o[2] = v.z;
}
Vec3 get3(const float* v) { return {v[0], v[1], v[2]}; }
// Returns a reference into the caller's vector, so the same helper serves for reading one axis and
// for replacing it. Axis values other than 0 and 1 select the last component.
float& comp(Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
float& comp(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// The number is how many floats the kind uses. The first function copies the target's current
// value into o and the second writes an interpolated value back to it.
const KindOps kPosition{3, [](Tween& t, float* o) { put3(tr(t).position(), o); },
                        [](Tween& t, const float* v) { tr(t).setPosition(get3(v)); }};
const KindOps kLocalPosition{3, [](Tween& t, float* o) { put3(tr(t).localPosition(), o); },
                             [](Tween& t, const float* v) { tr(t).setLocalPosition(get3(v)); }};
// One axis: the other axes are read at each write, so tweens of different axes compose.
const KindOps kPositionAxis{1,
                            [](Tween& t, float* o) {
                                Vec3 p = tr(t).position();
                                o[0] = comp(p, t.axis_);
                            },
                            [](Tween& t, const float* v) {
                                // The position is read again at each write instead of being
                                // remembered from the start; a remembered copy would undo what an
                                // x tween wrote whenever a y tween on the same object ran.
                                Vec3 p = tr(t).position();
                                comp(p, t.axis_) = v[0];
                                tr(t).setPosition(p);
                            }};
const KindOps kLocalPositionAxis{1,
                                 [](Tween& t, float* o) {
                                     Vec3 p = tr(t).localPosition();
                                     o[0] = comp(p, t.axis_);
                                 },
                                 [](Tween& t, const float* v) {
                                     Vec3 p = tr(t).localPosition();
                                     comp(p, t.axis_) = v[0];
                                     tr(t).setLocalPosition(p);
                                 }};
const KindOps kAnchored{2,
                        [](Tween& t, float* o) {
                            Vec2 p = rect(t).anchoredPosition();
                            o[0] = p.x;
                            o[1] = p.y;
                        },
                        [](Tween& t, const float* v) {
                            rect(t).setAnchoredPosition({v[0], v[1]});
                        }};
// Same read, replace and write back as the one-axis position tables, but on a Vec2, where any axis
// but X means y.
const KindOps kAnchoredAxis{1,
                            [](Tween& t, float* o) {
                                Vec2 p = rect(t).anchoredPosition();
                                o[0] = comp(p, t.axis_);
                            },
                            [](Tween& t, const float* v) {
                                Vec2 p = rect(t).anchoredPosition();
                                comp(p, t.axis_) = v[0];
                                rect(t).setAnchoredPosition(p);
                            }};
const KindOps kScale{3, [](Tween& t, float* o) { put3(tr(t).localScale(), o); },
                     [](Tween& t, const float* v) { tr(t).setLocalScale(get3(v)); }};
const KindOps kScaleAxis{1,
                         [](Tween& t, float* o) {
                             Vec3 s = tr(t).localScale();
                             o[0] = comp(s, t.axis_);
                         },
                         [](Tween& t, const float* v) {
                             Vec3 s = tr(t).localScale();
                             comp(s, t.axis_) = v[0];
                             tr(t).setLocalScale(s);
                         }};
const KindOps kSize{2,
                    [](Tween& t, float* o) {
                        Vec2 s = rect(t).sizeDelta();
                        o[0] = s.x;
                        o[1] = s.y;
                    },
                    [](Tween& t, const float* v) {
                        rect(t).setSizeDelta({v[0], v[1]});
                    }};
const KindOps kSizeAxis{1,
                        [](Tween& t, float* o) {
                            Vec2 s = rect(t).sizeDelta();
                            o[0] = comp(s, t.axis_);
                        },
                        [](Tween& t, const float* v) {
                            Vec2 s = rect(t).sizeDelta();
                            comp(s, t.axis_) = v[0];
                            rect(t).setSizeDelta(s);
                        }};
const KindOps kOrtho{1, [](Tween& t, float* o) { o[0] = static_cast<Camera*>(t.target_)->orthographicSize(); },
                     [](Tween& t, const float* v) { static_cast<Camera*>(t.target_)->setOrthographicSize(v[0]); }};

// Rotation: c_ holds the turn per axis chosen by the mode (kept in axis_); the exact end angles
// are written at the end.
void prepareRotation(Tween& t) {
    // axis_ holds a RotateMode here, not an axis. In Add mode b_ is itself the turn, so a start of
    // 30 with b_ = 90 turns by 90 and ends at 120. In the remaining mode the plain difference is
    // kept, so 350 to 10 turns back through 340 degrees.
    auto mode = RotateMode(t.axis_);
    for (int i = 0; i < 3; ++i) {
        float d = t.b_[i] - t.a_[i];
        t.c_[i] = mode == RotateMode::Shortest ? wrapAngle(d) : mode == RotateMode::Add ? t.b_[i] : d;
    }
}
// Returns the angles at eased progress e, where k is an extra multiple of the whole turn added to
// it: with a turn of 90, e = 0.5 and k = 1 give the start plus 135.
Vec3 rotationAt(Tween& t, float e, float k) {
    auto mode = RotateMode(t.axis_);
    Vec3 v;
    // The turn may lead to an equivalent angle rather than to the numbers asked for, and the sum
    // can carry rounding error, so the plain end writes the requested angles directly. With k
    // other than 0 the formula must be used, or the extra turns would be lost.
    if (e == 1 && k == 0)
        v = mode == RotateMode::Add ? get3(t.a_) + get3(t.b_) : get3(t.b_);
    else
        v = get3(t.a_) + get3(t.c_) * (e + k);
    return v;
}
// There is no plain writer, because the value is not a straight blend of a_ and b_.
// prepareRotation fills c_ first, and the last function relies on it when it computes and sets the
// angles.
const KindOps kRotation{3, [](Tween& t, float* o) { put3(tr(t).eulerAngles(), o); }, nullptr, prepareRotation,
                        [](Tween& t, float e, float, float k) { tr(t).setEulerAngles(rotationAt(t, e, k)); }};
const KindOps kLocalRotation{3, [](Tween& t, float* o) { put3(tr(t).localEulerAngles(), o); }, nullptr, prepareRotation,
                             [](Tween& t, float e, float, float k) { tr(t).setLocalEulerAngles(rotationAt(t, e, k)); }};

// Shake: c_ = strength (xyz) and vibrato; b_[0] = randomness, b_[1] = fade-out, b_[2] = snapping
// (a shake has no end value of its own). The offsets of
// the visited points are drawn when the shake starts; the first and last are zero.
void prepareShake(Tween& t) {
    float duration = t.duration(false);
    // At least two segments, so that there is always one displaced point between the zero ends. A
    // vibrato of 10 over 0.5 seconds gives 5 segments and 6 points, 4 of them displaced.
    int segments = std::max(2, int(std::lround(t.c_[3] * duration)));
    float randomness = std::clamp(t.b_[0], 0.0f, 180.0f);
    bool fade = t.b_[1] != 0;
    // Pooled tweens are reused and a shake may be prepared again, so earlier points have to go
    // before new ones are added.
    t.points_.clear();
    t.points_.push_back({0, 0, 0});
    float angle = Random::range(0.0f, 360.0f);
    for (int k = 1; k < segments; ++k) {
        // The first displaced point keeps the random starting direction; later ones swing to the
        // opposite side. With randomness 0 the shake goes back and forth along one line.
        if (k > 1) angle += 180.0f + Random::range(-randomness, randomness);
        // The fade is linear over the points: with 5 segments the displaced points are scaled by
        // 4/5, 3/5, 2/5 and 1/5, which leads evenly into the final zero.
        float s = fade ? float(segments - k) / float(segments) : 1.0f;
        float r = angle * kDeg2Rad;
        float cs = std::cos(r), sn = std::sin(r);
        // x and z share the cosine and y takes the sine, so x and z move in step. A strength of 0
        // on an axis keeps that axis still.
        t.points_.push_back({t.c_[0] * s * cs, t.c_[1] * s * sn, t.c_[2] * s * cs});
    }
    t.points_.push_back({0, 0, 0});
}
// Returns the start value plus an offset blended linearly between two neighbouring points. The
// result is absolute, so anything else that moves the same property during the shake is
// overwritten at the next write.
Vec3 shakeAt(Tween& t, float e) {
    Vec3 v = get3(t.a_);
    int segments = int(t.points_.size()) - 1;
    // An ease that leaves the range 0 to 1 also lands here, which keeps the index below within the
    // points. An empty list gives -1 segments and returns the start value as well.
    if (segments < 1 || e <= 0 || e >= 1) return v;  // both ends are the start value, exactly
    float s = e * float(segments);
    // With 5 segments, e = 0.5 gives s = 2.5, halfway between points 2 and 3. The min covers an e
    // just under 1 whose product rounds up to the segment count, where i + 1 would run past the
    // last point.
    int i = std::min(int(s), segments - 1);
    v += Vec3::lerp(t.points_[i], t.points_[i + 1], s - float(i));
    // Rounds the sum of start and offset, not the offset alone. The ends returned above are not
    // rounded, so a fractional start value is restored as it was.
    if (t.b_[2] != 0) v = {std::round(v.x), std::round(v.y), std::round(v.z)};  // snapping
    return v;
}
const KindOps kShakePosition{3, [](Tween& t, float* o) { put3(tr(t).localPosition(), o); }, nullptr, prepareShake,
                             [](Tween& t, float e, float, float) { tr(t).setLocalPosition(shakeAt(t, e)); }};
const KindOps kShakeRotation{3, [](Tween& t, float* o) { put3(tr(t).localEulerAngles(), o); }, nullptr, prepareShake,
                             [](Tween& t, float e, float, float) { tr(t).setLocalEulerAngles(shakeAt(t, e)); }};
const KindOps kShakeScale{3, [](Tween& t, float* o) { put3(tr(t).localScale(), o); }, nullptr, prepareShake,
                          [](Tween& t, float e, float, float) { tr(t).setLocalScale(shakeAt(t, e)); }};

// Jump: c_[0] = power, c_[1] = number of arcs.
Vec3 jumpAt(Tween& t, float e) {
    Vec3 v;
    // This form gives exactly a_ at e = 0 and exactly b_ at e = 1, and continues the straight line
    // if the ease overshoots.
    for (int i = 0; i < 3; ++i) comp(v, i) = t.a_[i] * (1 - e) + t.b_[i] * e;
    float u = e * t.c_[1];
    // f is the progress within the current arc. Outside the open range 0 to 1 it is forced to 0,
    // so an overshooting ease follows the straight path without starting another arc.
    float f = e >= 1 || e <= 0 ? 0.0f : u - std::floor(u);
    // 4f(1 - f) is 0 at both ends of an arc and 1 in its middle. With 2 arcs and a power of 3, e =
    // 0.25 gives u = 0.5 and a rise of 3, while e = 0.5 gives f = 0, back on the straight path.
    v.y += t.c_[0] * 4 * f * (1 - f);
    return v;
}
const KindOps kJump{3, [](Tween& t, float* o) { put3(tr(t).position(), o); }, nullptr, nullptr,
                    [](Tween& t, float e, float, float) { tr(t).setPosition(jumpAt(t, e)); }};
const KindOps kLocalJump{3, [](Tween& t, float* o) { put3(tr(t).localPosition(), o); }, nullptr, nullptr,
                         [](Tween& t, float e, float, float) { tr(t).setLocalPosition(jumpAt(t, e)); }};

// No reader: there is nothing to read a start value from, so floatTo must fill a_ itself. An empty
// callback is allowed and skipped.
const KindOps kFloat{1, nullptr, [](Tween& t, const float* v) {
                         if (t.floatFn_) t.floatFn_(v[0]);
                     }};
// Reads and writes through the caller's raw pointer, which must stay valid for as long as the
// tween can run.
const KindOps kFloatAt{1, [](Tween& t, float* o) { o[0] = *t.value_; },
                       [](Tween& t, const float* v) { *t.value_ = v[0]; }};
// Indexed by the number of floats minus one. The entries differ only in that number, since the
// conversion to and from the real type lives in getFn_ and setFn_.
const KindOps kGeneric[4] = {
    {1, [](Tween& t, float* o) { t.getFn_(o); }, [](Tween& t, const float* v) { t.setFn_(v); }},
    {2, [](Tween& t, float* o) { t.getFn_(o); }, [](Tween& t, const float* v) { t.setFn_(v); }},
    {3, [](Tween& t, float* o) { t.getFn_(o); }, [](Tween& t, const float* v) { t.setFn_(v); }},
    {4, [](Tween& t, float* o) { t.getFn_(o); }, [](Tween& t, const float* v) { t.setFn_(v); }},
};

using detail::make;
using detail::present;

TweenRef make3(const KindOps& ops, Object* target, Vec3 end, float duration) {
    float e[3] = {end.x, end.y, end.z};
    return make(ops, target, duration, e);
}

// axis_ can be set after the tween is made because nothing reads it before the tween starts in a
// later step. The handle is used unchecked, so callers must have checked the target already.
TweenRef makeAxis(const KindOps& ops, Object* target, Axis axis, float end, float duration) {
    TweenRef r = make(ops, target, duration, &end);
    r.get()->axis_ = int(axis);
    return r;
}

// Goes to the engine directly because a shake has no end value to pass; b_ carries its options
// instead, in the layout prepareShake and shakeAt expect. A negative vibrato becomes 0, which
// still yields the minimum of two segments.
TweenRef makeShake(const KindOps& ops, Transform* t, float duration, const Shake& s, const char* what) {
    if (!present(t, what)) return {};
    Tween* tw = TweenEngine::current().make(&ops, t, duration);
    put3(s.strength, tw->c_);
    tw->c_[3] = float(std::max(0, s.vibrato));
    tw->b_[0] = s.randomness;
    tw->b_[1] = s.fadeOut ? 1.0f : 0.0f;
    tw->b_[2] = s.snapping ? 1.0f : 0.0f;
    return tw->ref();
}

// Adapts a typed getter and setter to the float arrays the tables work with. pack and unpack are
// plain function pointers and must handle exactly dims floats, at most 4. The target may be null,
// but both accessors are required, as the stored wrappers call them without a test.
template <class T>
TweenRef makeGeneric(Object* target, std::function<T()> get, std::function<void(T)> set, T end, float duration,
                     int dims, void (*pack)(const T&, float*), T (*unpack)(const float*)) {
    if (!get || !set) {
        Log::warning("Tween: to() needs a getter and a setter");
        return {};
    }
    float e[4];
    pack(end, e);
    Tween* t = TweenEngine::current().make(&kGeneric[dims - 1], target, duration);
    for (int i = 0; i < dims; ++i) t->b_[i] = e[i];
    // The accessors are moved into the wrappers, so the tween owns them and whatever they
    // captured; the caller's objects need not outlive this call.
    t->getFn_ = [get = std::move(get), pack](float* o) { pack(get(), o); };
    t->setFn_ = [set = std::move(set), unpack](const float* v) { set(unpack(v)); };
    return t->ref();
}

}  // namespace

TweenRef moveTo(Transform* t, Vec3 end, float duration) {
    if (!present(t, "moveTo")) return {};
    return make3(kPosition, t, end, duration);
}

TweenRef localMoveTo(Transform* t, Vec3 end, float duration) {
    if (!present(t, "localMoveTo")) return {};
    return make3(kLocalPosition, t, end, duration);
}

TweenRef moveAxisTo(Transform* t, Axis axis, float end, float duration) {
    if (!present(t, "moveAxisTo")) return {};
    return makeAxis(kPositionAxis, t, axis, end, duration);
}

TweenRef localMoveAxisTo(Transform* t, Axis axis, float end, float duration) {
    if (!present(t, "localMoveAxisTo")) return {};
    return makeAxis(kLocalPositionAxis, t, axis, end, duration);
}

TweenRef anchorMoveTo(RectTransform* t, Vec2 end, float duration) {
    if (!present(t, "anchorMoveTo")) return {};
    float e[2] = {end.x, end.y};
    return make(kAnchored, t, duration, e);
}

TweenRef anchorMoveAxisTo(RectTransform* t, Axis axis, float end, float duration) {
    if (!present(t, "anchorMoveAxisTo")) return {};
    // A rectangle's position has no z, so Z is treated as Y and axis_ only ever holds 0 or 1 here.
    return makeAxis(kAnchoredAxis, t, axis == Axis::Z ? Axis::Y : axis, end, duration);
}

// Nests one arc tween in a sequence and returns the sequence, so options chained by the caller
// apply to the jump as a whole.
TweenRef jumpTo(Transform* t, Vec3 end, float power, int numJumps, float duration, bool local) {
    if (!present(t, "jumpTo")) return {};
    TweenRef arc = make3(local ? kLocalJump : kJump, t, end, duration);
    Tween* a = arc.get();
    a->c_[0] = power;
    // At least one arc: with 0 the height term would vanish and the jump would become a plain
    // straight move.
    a->c_[1] = float(std::max(1, numJumps));
    // The arc must be linear because the sequence already carries the ease; leaving the default on
    // both would apply it twice.
    a->setEase(Ease::Linear);
    TweenRef seq = sequence();
    // The target is set on the sequence too, since killing by target matches top-level tweens and
    // the arc is now nested.
    seq->setTarget(t)->append(arc)->setEase(settings().defaultEase);
    return seq;
}

TweenRef scaleTo(Transform* t, Vec3 end, float duration) {
    if (!present(t, "scaleTo")) return {};
    return make3(kScale, t, end, duration);
}

TweenRef scaleTo(Transform* t, float uniform, float duration) {
    // No check here: the vector overload tests the target and logs the warning.
    return scaleTo(t, Vec3{uniform, uniform, uniform}, duration);
}

TweenRef scaleAxisTo(Transform* t, Axis axis, float end, float duration) {
    if (!present(t, "scaleAxisTo")) return {};
    return makeAxis(kScaleAxis, t, axis, end, duration);
}

TweenRef rotateTo(Transform* t, Vec3 euler, float duration, RotateMode mode) {
    if (!present(t, "rotateTo")) return {};
    TweenRef r = make3(kRotation, t, euler, duration);
    // For the rotation tables axis_ carries the mode, which prepareRotation and rotationAt cast
    // back.
    r.get()->axis_ = int(mode);
    return r;
}

TweenRef localRotateTo(Transform* t, Vec3 euler, float duration, RotateMode mode) {
    if (!present(t, "localRotateTo")) return {};
    TweenRef r = make3(kLocalRotation, t, euler, duration);
    r.get()->axis_ = int(mode);
    return r;
}

TweenRef shakePosition(Transform* t, float duration, Shake shake) {
    return makeShake(kShakePosition, t, duration, shake, "shakePosition");
}
TweenRef shakeRotation(Transform* t, float duration, Shake shake) {
    return makeShake(kShakeRotation, t, duration, shake, "shakeRotation");
}
TweenRef shakeScale(Transform* t, float duration, Shake shake) {
    return makeShake(kShakeScale, t, duration, shake, "shakeScale");
}
TweenRef shakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool snapping,
                       bool fadeOut) {
    // The single strength goes to x and y only; the zero keeps z still.
    return shakePosition(t, duration, Shake{{strength, strength, 0}, vibrato, randomness, snapping, fadeOut});
}
TweenRef shakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness, bool snapping,
                       bool fadeOut) {
    // Only z has a strength, so the object rocks about z by the cosine part of each offset.
    return shakeRotation(t, duration, Shake{{0, 0, strength}, vibrato, randomness, snapping, fadeOut});
}
TweenRef shakeScale(Transform* t, float duration, float strength, int vibrato, float randomness, bool snapping,
                    bool fadeOut) {
    return shakeScale(t, duration, Shake{{strength, strength, 0}, vibrato, randomness, snapping, fadeOut});
}

TweenRef sizeTo(RectTransform* t, Vec2 end, float duration) {
    if (!present(t, "sizeTo")) return {};
    float e[2] = {end.x, end.y};
    return make(kSize, t, duration, e);
}

TweenRef sizeAxisTo(RectTransform* t, Axis axis, float end, float duration) {
    if (!present(t, "sizeAxisTo")) return {};
    return makeAxis(kSizeAxis, t, axis == Axis::Z ? Axis::Y : axis, end, duration);
}

TweenRef orthoSizeTo(Camera* camera, float end, float duration) {
    if (!present(camera, "orthoSizeTo")) return {};
    return make(kOrtho, camera, duration, &end);
}

// Made without a target, so it cannot be found by target unless one is set on it. Only the end is
// stored here, as the table reads the start through the pointer.
TweenRef floatTo(float* value, float end, float duration) {
    if (!value) {
        Log::warning("Tween: floatTo needs a value to write");
        return {};
    }
    Tween* t = TweenEngine::current().make(&kFloatAt, nullptr, duration);
    t->value_ = value;
    t->b_[0] = end;
    return t->ref();
}

TweenRef floatTo(float from, float to, float duration, std::function<void(float)> onValue) {
    Tween* t = TweenEngine::current().make(&kFloat, nullptr, duration);
    // The start is stored at once, unlike in the other factories, because this kind has no reader
    // to fetch it later.
    t->a_[0] = from;
    t->b_[0] = to;
    t->floatFn_ = std::move(onValue);
    return t->ref();
}

TweenRef to(Object* target, std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    // The value type is spelled out because it could not be deduced from lambdas; once it is
    // fixed, these captureless lambdas convert to the function pointers makeGeneric takes.
    return makeGeneric<float>(
        target, std::move(get), std::move(set), end, duration, 1, [](const float& v, float* o) { o[0] = v; },
        [](const float* v) { return v[0]; });
}

TweenRef to(Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration) {
    return makeGeneric<Vec2>(
        target, std::move(get), std::move(set), end, duration, 2,
        [](const Vec2& v, float* o) {
            o[0] = v.x;
            o[1] = v.y;
        },
        [](const float* v) {
            return Vec2{v[0], v[1]};
        });
}

TweenRef to(Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration) {
    return makeGeneric<Vec3>(
        target, std::move(get), std::move(set), end, duration, 3, [](const Vec3& v, float* o) { put3(v, o); },
        [](const float* v) { return get3(v); });
}

TweenRef to(Object* target, std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    // Uses all four floats, so alpha is blended along with red, green and blue.
    return makeGeneric<Color>(
        target, std::move(get), std::move(set), end, duration, 4,
        [](const Color& c, float* o) {
            o[0] = c.r;
            o[1] = c.g;
            o[2] = c.b;
            o[3] = c.a;
        },
        [](const float* v) {
            return Color{v[0], v[1], v[2], v[3]};
        });
}

TweenRef delayedCall(float delay, std::function<void()> fn) {
    // Null ops make a plain timer: no value is read or written, and fn runs as its completion
    // callback when the delay has passed.
    Tween* t = TweenEngine::current().make(nullptr, nullptr, delay);
    return t->onComplete(std::move(fn));
}

TweenRef sequence() { return TweenEngine::current().makeSequence()->ref(); }

// These act on the current runtime's engine alone. As that engine is made on first use, even a
// query such as isTweening can create it.
int kill(const Object* target, bool complete) { return TweenEngine::current().kill(target, complete); }
int killAll(bool complete) { return TweenEngine::current().killAll(complete); }
bool isTweening(const Object* target) { return TweenEngine::current().isTweening(target); }
int activeCount() { return TweenEngine::current().activeCount(); }

}  // namespace engine::tween
