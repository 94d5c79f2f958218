#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace engine;

namespace {

struct Case {
    Ease ease;
    float at;        // fraction of the duration
    float expected;  // eased fraction
};

// Mid values from the closed forms (Back overshoot and Elastic amplitude 1.70158, period 0.3).
const Case kMidValues[] = {
    {Ease::Linear, 0.5f, 0.5f},
    {Ease::InSine, 0.5f, 0.2928932f},
    {Ease::OutSine, 0.5f, 0.7071068f},
    {Ease::InOutSine, 0.25f, 0.1464466f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.75f, 0.984375f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.5f, 0.5f},
    {Ease::InCirc, 0.5f, 0.1339746f},
    {Ease::OutCirc, 0.5f, 0.8660254f},
    {Ease::InBack, 0.5f, -0.0876975f},  // dips below the start
    {Ease::OutBack, 0.5f, 1.0876975f},  // overshoots the end
    {Ease::InOutBack, 0.5f, 0.5f},
    {Ease::OutElastic, 0.5f, 0.9783663f},
    {Ease::InOutElastic, 0.25f, 0.0257967f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i <= int(Ease::InOutBounce); ++i) {
        Ease e = Ease(i);
        SCOPED_TRACE(EaseName(e));
        EXPECT_NEAR(EaseEvaluate(e, 0.f, 1.f), 0.f, 1e-5f);
        EXPECT_NEAR(EaseEvaluate(e, 1.f, 1.f), 1.f, 1e-5f);
        // The curve depends on the fraction, not on the length in seconds.
        EXPECT_NEAR(EaseEvaluate(e, 0.8f, 2.f), EaseEvaluate(e, 0.4f, 1.f), 1e-5f);
    }
}

TEST(EaseTest, KnownMidValues) {
    for (const Case& c : kMidValues) {
        SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.at));
        EXPECT_NEAR(EaseEvaluate(c.ease, c.at, 1.f), c.expected, 2e-5f);
    }
}

TEST(EaseTest, ParametersAndDegenerateDurations) {
    // A zero-length tween is at its end at once.
    EXPECT_EQ(EaseEvaluate(Ease::InQuad, 0.f, 0.f), 1.f);
    // No overshoot turns Back into a plain cubic.
    EXPECT_NEAR(EaseEvaluate(Ease::InBack, 0.5f, 1.f, 0.f), 0.125f, 1e-6f);
    // An elastic amplitude below 1 is raised to 1: same curve as amplitude 1.
    EXPECT_NEAR(EaseEvaluate(Ease::OutElastic, 0.3f, 1.f, 0.2f),
                EaseEvaluate(Ease::OutElastic, 0.3f, 1.f, 1.f), 1e-6f);
    // The period (seconds): at 0.1 s the default 0.3 s swing is at +0.5 of its envelope, a
    // 0.6 s one still at -0.5.
    EXPECT_NEAR(EaseEvaluate(Ease::OutElastic, 0.1f, 1.f, 1.f), 1.25f, 1e-5f);
    EXPECT_NEAR(EaseEvaluate(Ease::OutElastic, 0.1f, 1.f, 1.f, 0.6f), 0.75f, 1e-5f);
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesAreRefused) {
    for (int i = 0; i <= int(Ease::InOutBounce); ++i) {
        Ease e = Ease(i);
        ASSERT_TRUE(ParseEase(EaseName(e)).has_value()) << EaseName(e);
        EXPECT_EQ(*ParseEase(EaseName(e)), e);
    }
    EXPECT_EQ(ParseEase("outback"), Ease::OutBack);
    EXPECT_FALSE(ParseEase("OutQuadratic").has_value());
    EXPECT_FALSE(ParseEase("").has_value());
}

}  // namespace
