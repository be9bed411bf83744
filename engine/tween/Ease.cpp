/*
 * Computes eased progress, either from a named formula or from a keyframe curve, and blends two
 * values by it. The named evaluate pins both ends and then picks a formula; the power and bounce
 * families share small helpers, with the In and InOut forms of bounce made by mirroring the Out
 * form. Curve sorts its keys once on construction, and its evaluate relies on that order for a
 * binary search. Both easedValue overloads feed the resulting progress into the same weighted sum.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {

namespace {

constexpr float kPiF = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;
// InOutBack halves its curve, which would halve the overshoot too. The larger constant makes up
// for it: InBack dips to about -0.1 near t = 0.42, and InOutBack also dips to about -0.1.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas with one steepness. As n equals d * d, the first reaches 1 at t = 1 / d, and the
// added constants make each later arc start at 1 as well, dipping to 0.75, 0.9375 and 0.984375.
// For t = 0.5 the second arc applies: t becomes about -0.045 and the result is about 0.766.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float powi(float x, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= x;
    return r;
}

// In/Out/InOut of the power eases share one shape each.
float inPow(float t, int n) { return powi(t, n); }
float outPow(float t, int n) { return 1 - powi(1 - t, n); }
float inOutPow(float t, int n) { return t < 0.5f ? powi(2, n - 1) * powi(t, n) : 1 - powi(-2 * t + 2, n) / 2; }

}  // namespace

float evaluate(Ease ease, float t) {
    // Some formulas miss the ends by themselves: InExpo at 0 would give 2^-10, about 0.001. These
    // checks also clamp progress outside the range.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
        case Ease::Custom:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPiF / 2);
        case Ease::OutSine:
            return std::sin(t * kPiF / 2);
        case Ease::InOutSine:
            return -(std::cos(kPiF * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return inOutPow(t, 2);
        case Ease::InCubic:
            return inPow(t, 3);
        case Ease::OutCubic:
            return outPow(t, 3);
        case Ease::InOutCubic:
            return inOutPow(t, 3);
        case Ease::InQuart:
            return inPow(t, 4);
        case Ease::OutQuart:
            return outPow(t, 4);
        case Ease::InOutQuart:
            return inOutPow(t, 4);
        case Ease::InQuint:
            return inPow(t, 5);
        case Ease::OutQuint:
            return outPow(t, 5);
        case Ease::InOutQuint:
            return inOutPow(t, 5);
        case Ease::InExpo:
            return std::exp2(10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            // InBack turned half a turn: the same as 1 - InBack(1 - t), so it overshoots above 1
            // before settling.
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack:
            return t < 0.5f ? (4 * t * t * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
        case Ease::InElastic: {
            constexpr float c4 = 2 * kPiF / 3;
            return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * c4);
        }
        case Ease::OutElastic: {
            // One swing takes 0.3 of the progress. The 0.75 shift is a quarter swing, so the sine
            // is -1 at t = 0 and the curve starts from 0.
            constexpr float c4 = 2 * kPiF / 3;
            return std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
        }
        case Ease::InOutElastic: {
            constexpr float c5 = 2 * kPiF / 4.5f;
            return t < 0.5f ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                            : (std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * c5)) / 2 + 1;
        }
        case Ease::InBounce:
            return 1 - outBounce(1 - t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    }
    return t;
}

Curve::Curve(std::initializer_list<Key> keys) : keys_(keys) { sortKeys(); }
Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) { sortKeys(); }

Curve Curve::linear() { return Curve{{0, 0, 1, 1}, {1, 1, 1, 1}}; }

void Curve::sortKeys() {
    // Stable, so keys with equal times keep the order given. Two keys at 0.5 make a step: the
    // curve runs towards the first and continues from the second.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float Curve::evaluate(float t) const {
    if (keys_.empty()) return t;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // Past the two range checks t lies strictly between the first and last key times, so the
    // search finds a key that has another before it, and it - 1 is valid.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Key& k) { return v < k.time; });
    const Key& k1 = *it;
    const Key& k0 = *(it - 1);
    float span = k1.time - k0.time;
    if (span <= 0) return k1.value;
    float u = (t - k0.time) / span, u2 = u * u, u3 = u2 * u;
    float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
    // Tangents are slopes per unit of time while u runs from 0 to 1, hence the factor span. For
    // linear() at 0.25 the terms are 0.140625 + 0.15625 - 0.046875 = 0.25.
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

float easedValue(float from, float to, float fraction, Ease ease) {
    float e = evaluate(ease, fraction);
    // With e at 1 the first term vanishes and the result is exactly to, which from + (to - from) *
    // e could miss by rounding. An e outside 0 to 1 goes past the ends.
    return from * (1 - e) + to * e;
}

float easedValue(float from, float to, float fraction, const Curve& curve) {
    // The curve's own values are not clamped or pinned: if the last key's value is 0.5, a fraction
    // of 1 gives the midpoint, not to.
    float e = curve.evaluate(std::clamp(fraction, 0.0f, 1.0f));
    return from * (1 - e) + to * e;
}

}  // namespace engine::tween
