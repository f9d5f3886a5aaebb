/*
 * Fixes the matrix layout and the order in which products apply, then checks TRS against an
 * object's Transform and the sign of the determinant. Points take the translation and vectors do
 * not.
 */
#include "engine/Matrix4.h"

#include <gtest/gtest.h>

#include "common/ExpectNear.h"

#include "common/HeadlessWorld.h"

namespace kestrava {
namespace {

using testing::ExpectNear;

TEST(Matrix4, IsStoredColumnByColumnWithTheTranslationLast) {
    const Matrix4 t = Matrix4::Translation({4.0f, 5.0f, 6.0f});
    EXPECT_FLOAT_EQ(t.Data()[12], 4.0f);
    EXPECT_FLOAT_EQ(t.Data()[13], 5.0f);
    EXPECT_FLOAT_EQ(t.Data()[14], 6.0f);
    // At takes row, then column: row 0 of column 3 is element 3 * 4 + 0 = 12.
    EXPECT_FLOAT_EQ(t.At(0, 3), 4.0f);
    EXPECT_FLOAT_EQ(t.Data()[15], 1.0f);
    ExpectNear(t.MultiplyPoint({1.0f, 1.0f, 1.0f}), {5.0f, 6.0f, 7.0f});
    ExpectNear(t.MultiplyVector({1.0f, 1.0f, 1.0f}), {1.0f, 1.0f, 1.0f});
}

TEST(Matrix4, AProductAppliesTheRightFactorFirst) {
    const Matrix4 turnThenMove = Matrix4::Translation({10.0f, 0.0f, 0.0f}) * Matrix4::Rotation(RotY(90.0f));
    // Forward turns to the right, then moves.
    ExpectNear(turnThenMove.MultiplyPoint(Vec3::Forward()), {11.0f, 0.0f, 0.0f});
    // Forward moves to (10, 0, 1) first; the quarter turn then takes x to -z and z to x, giving
    // (1, 0, -10).
    const Matrix4 moveThenTurn = Matrix4::Rotation(RotY(90.0f)) * Matrix4::Translation({10.0f, 0.0f, 0.0f});
    ExpectNear(moveThenTurn.MultiplyPoint(Vec3::Forward()), {1.0f, 0.0f, -10.0f});
}

TEST(Matrix4, TrsPlacesPointsAsAnObjectsTransformDoes) {
    World world;
    GameObject& object = world.CreateObject("Spear");
    Transform& t = object.GetTransform();
    t.localPosition = {1.0f, -2.0f, 3.0f};
    t.SetEulerAngles({20.0f, 135.0f, -10.0f});
    // Unequal scales make the order matter: scaling after the rotation would place the points
    // elsewhere.
    t.localScale = {2.0f, 0.5f, 1.5f};
    const Matrix4 m = Matrix4::TRS(t.Position(), t.Rotation(), t.LossyScale());
    for (const Vec3 local : {Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{0.3f, -4.0f, 2.0f}}) {
        ExpectNear(m.MultiplyPoint(local), t.TransformPoint(local), 1e-4f);
    }
}

// The determinant is the product of the three scales, whatever the rotation and translation: 2 * 3
// * 0.5 = 3 in the second case. One flipped axis makes it negative, two cancel out, and a zero
// scale flattens it to 0.
TEST(Matrix4, TheDeterminantIsNegativeExactlyWhenTheMatrixMirrors) {
    struct Case {
        Matrix4 matrix;
        float determinant;
    };
    const Case cases[] = {
        {Matrix4::Identity(), 1.0f},
        {Matrix4::TRS({5.0f, -1.0f, 2.0f}, RotY(130.0f), {2.0f, 3.0f, 0.5f}), 3.0f},
        {Matrix4::Scaling({1.0f, 1.0f, -1.0f}) * Matrix4::Rotation(RotY(40.0f)), -1.0f},
        {Matrix4::Scaling({-1.0f, -1.0f, 1.0f}), 1.0f},  // a half turn, not a mirror
        {Matrix4::Scaling({2.0f, 0.0f, 1.0f}), 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.matrix.Determinant3(), c.determinant, 1e-5f);
    }
}

}  // namespace
}  // namespace kestrava
