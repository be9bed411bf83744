/*
 * Checks eases and keyed curves as plain functions of time, without running a tween. A table
 * compares evaluate() with values worked out by hand, a loop pins both ends across the enum, and
 * the remaining tests cover Curve and easedValue(), which blends a start and an end value through
 * either an Ease or a Curve.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine::tween;

namespace {

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

TEST(Ease, ValuesAtFixedPoints) {
    // In-out eases fit the in-curve into the first half and mirror it in the second: InOutQuad
    // gives 2 * 0.25² = 0.125 at 0.25 and 1 - 0.125 = 0.875 at 0.75. Back and elastic leave the
    // range 0 to 1, so results between the ends must not be clamped.
    const EasePoint table[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.25f, (1 - std::sqrt(0.5f)) / 2},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InOutCirc, 0.25f, (1 - std::sqrt(0.75f)) / 2},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const auto& p : table)
        EXPECT_NEAR(evaluate(p.ease, p.t), p.expected, 1e-5f) << "ease " << int(p.ease) << " at " << p.t;
}

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
    // Relies on the enum values running without gaps from Linear to InOutBounce. Times outside 0
    // to 1 must give the exact end values, hence EXPECT_EQ.
    for (int e = int(Ease::Linear); e <= int(Ease::InOutBounce); ++e) {
        EXPECT_EQ(evaluate(Ease(e), 0.0f), 0.0f) << e;
        EXPECT_EQ(evaluate(Ease(e), 1.0f), 1.0f) << e;
        EXPECT_EQ(evaluate(Ease(e), -0.5f), 0.0f) << e;
        EXPECT_EQ(evaluate(Ease(e), 1.5f), 1.0f) << e;
    }
}

TEST(Ease, CurveInterpolatesItsKeys) {
    Curve line = Curve::linear();
    EXPECT_NEAR(line.evaluate(0.3f), 0.3f, 1e-6f);
    Curve smooth{{0, 0, 0, 0}, {1, 1, 0, 0}};  // flat tangents: smoothstep
    EXPECT_NEAR(smooth.evaluate(0.5f), 0.5f, 1e-6f);
    // 3t² - 2t³ at 0.25 is 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(smooth.evaluate(0.25f), 0.15625f, 1e-6f);
    Curve hump{{1, 0, 0, 0}, {0, 0, 0, 0}, {0.5f, 1, 0, 0}};  // keys given out of order
    EXPECT_NEAR(hump.evaluate(0.5f), 1.0f, 1e-6f);
    EXPECT_EQ(hump.evaluate(-1.0f), 0.0f);
    EXPECT_EQ(hump.evaluate(2.0f), 0.0f);
}

TEST(Ease, EasedValueWithoutATween) {
    // OutQuad at 0.5 is 0.75, so the result is 10 + 0.75 * 10 = 17.5.
    EXPECT_FLOAT_EQ(easedValue(10, 20, 0.5f, Ease::OutQuad), 17.5f);
    EXPECT_FLOAT_EQ(easedValue(10, 20, 1.0f, Ease::InBack), 20.0f);
    EXPECT_FLOAT_EQ(easedValue(10, 20, 0.5f, Curve::linear()), 15.0f);
}

}  // namespace
