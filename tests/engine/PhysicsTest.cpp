#include "engine/Physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "common/HeadlessWorld.h"
#include "engine/Collider.h"

namespace kestrava {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class PhysicsTest : public testing::HeadlessWorld {
protected:
    SphereCollider& Ball(const std::string& name, Vec3 position, float radius = 0.5f) {
        GameObject& object = world.CreateObject(name);
        object.GetTransform().localPosition = position;
        auto& ball = object.AddComponent<SphereCollider>();
        ball.radius = radius;
        return ball;
    }
    BoxCollider& Box(const std::string& name, Vec3 position, Vec3 size = Vec3::One()) {
        GameObject& object = world.CreateObject(name);
        object.GetTransform().localPosition = position;
        auto& box = object.AddComponent<BoxCollider>();
        box.size = size;
        return box;
    }
    // The name of what a ray from `origin` along `direction` meets first, or "" for nothing.
    std::string FirstMet(Vec3 origin, Vec3 direction, float reach = std::numeric_limits<float>::infinity(),
                         std::uint32_t mask = Physics::AllLayers) const {
        const auto hit = Physics::Raycast(world, Ray{origin, direction}, reach, mask);
        return hit ? hit->Object().name : "";
    }
};

TEST_F(PhysicsTest, ARayMeetsABallAndABoxOnTheirNearSurfaces) {
    Ball("Rock", {0, 0, 10}, 2.0f);
    Box("Wall", {5, 0, 0}, {2, 4, 4});

    const auto rock = Physics::Raycast(world, Ray{{0, 0, 0}, {0, 0, 1}});
    ASSERT_TRUE(rock);
    EXPECT_EQ(rock->Object().name, "Rock");
    EXPECT_NEAR(rock->distance, 8.0f, 1e-4f);
    ExpectNear(rock->point, {0, 0, 8});

    // Aimed slightly off the box's centre: it still enters through the face at x = 4.
    const auto wall = Physics::Raycast(world, Ray{{0, 1, 1}, {1, 0, 0}});
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->Object().name, "Wall");
    EXPECT_NEAR(wall->distance, 4.0f, 1e-4f);
    ExpectNear(wall->point, {4, 1, 1});
}

TEST_F(PhysicsTest, OfTwoCollidersOnTheLineTheNearerOneIsReportedWhicheverWasMadeFirst) {
    Box("FarWall", {0, 0, 9});
    Ball("NearRock", {0, 0, 4});
    EXPECT_EQ(FirstMet({0, 0, 0}, {0, 0, 1}), "NearRock");
    // From the other side the order turns round.
    EXPECT_EQ(FirstMet({0, 0, 20}, {0, 0, -1}), "FarWall");
    const auto hit = Physics::Raycast(world, Ray{{0, 0, 20}, {0, 0, -1}});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 10.5f, 1e-4f);
}

TEST_F(PhysicsTest, ARayThatPassesBesideOrStopsShortMeetsNothing) {
    Ball("Rock", {0, 0, 10}, 1.0f);
    Box("Crate", {0, 5, 10});
    struct Case {
        const char* what;
        Vec3 origin;
        Vec3 direction;
        float reach;
    };
    const Case cases[] = {
        {"beside the ball", {1.01f, 0, 0}, {0, 0, 1}, 100.0f},
        {"away from both", {0, 0, 0}, {0, 0, -1}, 100.0f},
        {"short of the ball", {0, 0, 0}, {0, 0, 1}, 8.99f},
        {"over the crate", {0, 5.51f, 0}, {0, 0, 1}, 100.0f},
        {"no direction", {0, 0, 0}, {0, 0, 0}, 100.0f},
        {"negative reach", {0, 0, 0}, {0, 0, 1}, -1.0f},
        {"reach not a number", {0, 0, 0}, {0, 0, 1}, std::numeric_limits<float>::quiet_NaN()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstMet(c.origin, c.direction, c.reach), "") << c.what;
    }
    // Just within reach it does meet the ball.
    EXPECT_EQ(FirstMet({0, 0, 0}, {0, 0, 1}, 9.0f), "Rock");
}

TEST_F(PhysicsTest, InactiveObjectsAndDisabledCollidersAreNotMet) {
    SphereCollider& near = Ball("Near", {0, 0, 3});
    Ball("Far", {0, 0, 6});
    GameObject& parent = world.CreateObject("Group");
    GameObject& child = world.CreateObject("Hidden", &parent);
    child.GetTransform().localPosition = {0, 0, 1.5f};
    child.AddComponent<BoxCollider>();

    EXPECT_EQ(FirstMet({0, 0, 0}, {0, 0, 1}), "Hidden");
    parent.SetActive(false);  // the child is inactive through its parent
    EXPECT_EQ(FirstMet({0, 0, 0}, {0, 0, 1}), "Near");
    near.SetEnabled(false);
    EXPECT_EQ(FirstMet({0, 0, 0}, {0, 0, 1}), "Far");
    near.GetGameObject().SetActive(false);
    near.SetEnabled(true);
    EXPECT_EQ(FirstMet({0, 0, 0}, {0, 0, 1}), "Far");
}

TEST_F(PhysicsTest, TheLayerMaskPicksWhichCollidersTheRaySees) {
    Ball("Default", {0, 0, 3}).GetGameObject().layer = 0;
    Ball("Fighters", {0, 0, 6}).GetGameObject().layer = 8;
    Ball("Outside", {0, 0, 9}).GetGameObject().layer = 40;  // no mask bit selects it
    const std::uint32_t fightersOnly = std::uint32_t{1} << 8;
    EXPECT_EQ(FirstMet({0, 0, 0}, {0, 0, 1}), "Default");
    EXPECT_EQ(FirstMet({0, 0, 0}, {0, 0, 1}, 100.0f, fightersOnly), "Fighters");
    EXPECT_EQ(FirstMet({0, 0, 0}, {0, 0, 1}, 100.0f, ~std::uint32_t{1}), "Fighters");
    EXPECT_EQ(FirstMet({0, 0, 0}, {0, 0, 1}, 100.0f, 0u), "");
}

TEST_F(PhysicsTest, ALineFromInsideAColliderIgnoresItAndMeetsWhatLiesBeyond) {
    // An orbit camera's line from its target's centre must not stop at the target itself.
    Ball("Target", {0, 0, 0}, 1.0f);
    Box("Pillar", {0, 0, -4});
    const auto hit = Physics::Linecast(world, {0, 0, 0}, {0, 0, -10});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Object().name, "Pillar");
    EXPECT_NEAR(hit->distance, 3.5f, 1e-4f);
    // A segment that ends before the pillar, or has no length, meets nothing.
    EXPECT_FALSE(Physics::Linecast(world, {0, 0, 0}, {0, 0, -3.4f}));
    EXPECT_FALSE(Physics::Linecast(world, {0, 0, -2}, {0, 0, -2}));
    // Starting inside the box, too.
    EXPECT_FALSE(Physics::Linecast(world, {0, 0, -4}, {0, 0, -10}));
}

TEST_F(PhysicsTest, CollidersTurnAndScaleWithTheirObjects) {
    // A box 1 × 1 × 4 turned a quarter about up lies along x; its parent doubles its size.
    GameObject& parent = world.CreateObject("Scaled");
    parent.GetTransform().localScale = {2, 2, 2};
    parent.GetTransform().localPosition = {0, 0, 10};
    GameObject& beam = world.CreateObject("Beam", &parent);
    beam.GetTransform().localRotation = RotY(90.0f);
    beam.AddComponent<BoxCollider>().size = {1, 1, 4};

    // Along z it is 2 thick (near face at z = 9); along x 8 long (near face at x = -4).
    const auto front = Physics::Raycast(world, Ray{{0, 0, 0}, {0, 0, 1}});
    ASSERT_TRUE(front);
    EXPECT_NEAR(front->distance, 9.0f, 1e-3f);
    const auto side = Physics::Raycast(world, Ray{{-20, 0, 10}, {1, 0, 0}});
    ASSERT_TRUE(side);
    EXPECT_NEAR(side->distance, 16.0f, 1e-3f);
    EXPECT_EQ(FirstMet({3.9f, 0, 0}, {0, 0, 1}), "Beam");
    EXPECT_EQ(FirstMet({4.1f, 0, 0}, {0, 0, 1}), "");

    // A ball takes the largest scale: a radius of 0.5 on an object scaled (1, 3, 1) reaches 1.5.
    SphereCollider& ball = Ball("Egg", {0, 20, 0});
    ball.GetTransform().localScale = {1, 3, 1};
    ball.center = {0, 1, 0};  // in the object's space: 3 units up in the world
    EXPECT_NEAR(ball.WorldRadius(), 1.5f, 1e-6f);
    ExpectNear(ball.WorldCenter(), {0, 23, 0});
    const auto egg = Physics::Raycast(world, Ray{{0, 30, 0}, {0, -1, 0}});
    ASSERT_TRUE(egg);
    EXPECT_NEAR(egg->distance, 5.5f, 1e-4f);
}

TEST_F(PhysicsTest, ADirectionOfAnyLengthIsTakenAsItsUnitVector) {
    Ball("Rock", {0, 0, 10}, 1.0f);
    const auto hit = Physics::Raycast(world, Ray{{0, 0, 0}, {0, 0, 25}}, 9.5f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 9.0f, 1e-4f);
}

}  // namespace
}  // namespace kestrava
