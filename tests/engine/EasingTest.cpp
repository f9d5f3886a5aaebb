/*
 * Checks the easing curves through their public calls: evaluating at a time, and turning names
 * into curves and back. Two tests walk the whole enum, so they hold for each curve, while the
 * others pin chosen values, monotonic rise and the fallback for an unknown name. Only the fallback
 * test touches shared state, the log.
 */
#include "engine/Easing.h"

#include <gtest/gtest.h>

#include "engine/Log.h"

namespace kestrava {
namespace {

// Relies on the enum values running without gaps from 0 up to Count; a curve added before Count is
// then covered with no change here.
std::vector<Ease> AllCurves() {
    std::vector<Ease> all;
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
        all.push_back(static_cast<Ease>(i));
    }
    return all;
}

TEST(Easing, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
    for (const Ease ease : AllCurves()) {
        SCOPED_TRACE(std::string(Easing::Name(ease)));
        EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f);
        // Outside the tween's time the curve holds its ends.
        EXPECT_EQ(Easing::Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(ease, 3.0f), 1.0f);
        // NaN compares false with every number, so a range check can let it through; the curve
        // must give its start value instead.
        EXPECT_EQ(Easing::Evaluate(ease, std::numeric_limits<float>::quiet_NaN()), 0.0f);
        // No curve jumps at its ends: the last frame before the end is already close to it.
        EXPECT_NEAR(Easing::Evaluate(ease, 0.001f), 0.0f, 0.02f);
        // The tolerance leaves room for steep ends: easeInBack is still about 0.0047 short of one
        // here.
        EXPECT_NEAR(Easing::Evaluate(ease, 0.999f), 1.0f, 0.02f);
    }
}

TEST(Easing, EveryNameFindsItsOwnCurve) {
    for (const Ease ease : AllCurves()) {
        EXPECT_EQ(Easing::Find(Easing::Name(ease)), ease) << Easing::Name(ease);
    }
}

TEST(Easing, CurvesHaveTheirShapes) {
    struct Case {
        const char* name;
        float t;
        float expected;
    };
    // Reference values of the textbook formulas.
    const Case cases[] = {
        {"linear", 0.25f, 0.25f},
        {"easeInQuad", 0.5f, 0.25f},
        {"easeOutQuad", 0.5f, 0.75f},
        {"easeInOutQuad", 0.25f, 0.125f},
        {"easeInOutQuad", 0.5f, 0.5f},
        {"easeOutCubic", 0.5f, 0.875f},
        {"easeOutSine", 0.5f, 0.70710678f},
        // 1 - 2^(-10 t), stretched by 1024/1023 so that it reaches exactly 1.
        {"easeOutExpo", 0.1f, (1.0f - 0.5f) * 1024.0f / 1023.0f},
        {"easeOutExpo", 0.5f, (1.0f - 1.0f / 32.0f) * 1024.0f / 1023.0f},
        // 1 + 2.70158 (t − 1)³ + 1.70158 (t − 1)²
        {"easeOutBack", 0.5f, 1.0f - 2.70158f / 8.0f + 1.70158f / 4.0f},
        {"easeInBack", 0.5f, 2.70158f / 8.0f - 1.70158f / 4.0f},
    };
    for (const Case& c : cases) {
        const auto ease = Easing::Find(c.name);
        // An assertion, since the next line dereferences the result and an empty one must not get
        // there.
        ASSERT_TRUE(ease) << c.name;
        EXPECT_NEAR(Easing::Evaluate(*ease, c.t), c.expected, 1e-5f) << c.name << " at " << c.t;
    }
}

TEST(Easing, EaseOutBackOvershootsItsEndOnTheWayAndTheOthersDoNot) {
    float highest = 0.0f;
    for (int i = 0; i <= 100; ++i) {
        highest = std::max(highest, Easing::Evaluate(Ease::EaseOutBack, static_cast<float>(i) / 100.0f));
    }
    // The peak is about 1.10, near t = 0.58, which the steps of 0.01 sample closely.
    EXPECT_GT(highest, 1.09f);
    EXPECT_LT(highest, 1.11f);
    // easeInBack could not join this list: it dips to about -0.088 at 0.5, below the starting
    // value of previous.
    for (const Ease ease : {Ease::EaseOutExpo, Ease::EaseOutQuad, Ease::EaseInQuad, Ease::Linear}) {
        float previous = 0.0f;
        for (int i = 1; i <= 100; ++i) {
            const float value = Easing::Evaluate(ease, static_cast<float>(i) / 100.0f);
            EXPECT_GE(value, previous) << Easing::Name(ease) << " falls back at step " << i;
            EXPECT_LE(value, 1.0f);
            previous = value;
        }
    }
}

TEST(Easing, AnUnknownNameIsLoggedAndGivesTheExponentialEaseOut) {
    Log::SetEchoToStderr(false);
    // Lines left by earlier tests would break the empty-log check, which must also come before the
    // unknown name is looked up.
    Log::Clear();
    EXPECT_EQ(Easing::ByName("easeOutBack"), Ease::EaseOutBack);
    EXPECT_TRUE(Log::Lines().empty());
    EXPECT_EQ(Easing::ByName("easeOutBounce"), Ease::EaseOutExpo);
    EXPECT_TRUE(Log::Contains("'easeOutBounce' is not known; using easeOutExpo"));
    EXPECT_EQ(Easing::Default, Ease::EaseOutExpo);
    // Names are exact: the case matters.
    EXPECT_FALSE(Easing::Find("EaseOutQuad"));
}

}  // namespace
}  // namespace kestrava
