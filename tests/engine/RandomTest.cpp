/*
 * Checks that random points fill the unit ball evenly and that equal seeds repeat the same
 * sequence.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

namespace kestrava {
namespace {

TEST(Random, PointsInsideTheUnitSphereFillTheWholeBallEvenly) {
    Random random(7);
    constexpr int draws = 20000;
    // Volume grows with the radius cubed, so the shell holds 1 - 0.9^3 = 0.271.
    int outerShell = 0;  // beyond radius 0.9: 27.1% of the ball's volume
    Vec3 sum;
    for (int i = 0; i < draws; ++i) {
        const Vec3 p = random.InsideUnitSphere();
        ASSERT_LE(Dot(p, p), 1.0f);
        outerShell += Length(p) > 0.9f ? 1 : 0;
        sum += p;
    }
    // Over 20,000 draws the standard error is about 0.003, so 0.02 is a wide margin.
    EXPECT_NEAR(static_cast<double>(outerShell) / draws, 0.271, 0.02);
    // No side is favoured.
    EXPECT_NEAR(sum.x / draws, 0.0f, 0.02f);
    EXPECT_NEAR(sum.y / draws, 0.0f, 0.02f);
    EXPECT_NEAR(sum.z / draws, 0.0f, 0.02f);
}

TEST(Random, TheSameSeedGivesTheSamePoints) {
    Random a(42);
    Random b(42);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(a.InsideUnitSphere(), b.InsideUnitSphere());
    }
}

}  // namespace
}  // namespace kestrava
