#pragma once
// Easing: maps linear progress t in [0, 1] to eased progress. Every ease returns exactly 0 at
// t = 0 and exactly 1 at t = 1, so a finished tween writes its exact end value. Back and Elastic
// overshoot in between.
//
// The default ease of a new tween is Settings::defaultEase (OutQuad unless changed); sequences map
// their own time linearly unless an ease is set on them, so callbacks "at t" fire at t.
#include <initializer_list>
#include <vector>

namespace engine::tween {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Custom,  // a keyframe curve (Curve) set on the tween
};

// Eased progress for a named ease; Custom evaluates as Linear here (curves carry their own keys).
float evaluate(Ease ease, float t);

// Keyframe curve: cubic Hermite between keys, held flat before the first and after the last key.
// Used as a custom ease (value at t is the eased progress) or on its own.
class Curve {
public:
    struct Key {
        float time = 0, value = 0, inTangent = 0, outTangent = 0;
    };
    Curve() = default;
    Curve(std::initializer_list<Key> keys);
    explicit Curve(std::vector<Key> keys);
    // A straight line from (0, 0) to (1, 1).
    static Curve linear();

    float evaluate(float t) const;
    const std::vector<Key>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

private:
    void sortKeys();
    std::vector<Key> keys_;
};

// A value eased between from and to at `fraction` of the way, without a tween.
float easedValue(float from, float to, float fraction, Ease ease);
float easedValue(float from, float to, float fraction, const Curve& curve);

}  // namespace engine::tween
