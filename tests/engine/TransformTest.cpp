/*
 * Checks the transform hierarchy with small poses worked out by hand, then object and component
 * lookup, then the phases of scripted touches and keys. Positions are compared with a tolerance
 * because they pass through rotations. Objects are made in the fixture's world, and a child's
 * world pose follows from its parent's current values. The input test depends on frame order: each
 * scripted action shows up in the next frame that is run.
 */
#include <gtest/gtest.h>

#include "common/ExpectNear.h"

#include "common/HeadlessWorld.h"
#include "engine/Component.h"

namespace kestrava {
namespace {

using testing::ExpectNear;

// Has no behaviour; it gives the lookup test a component type that sits on exactly the objects it
// chooses.
class Marker : public Component {
public:
    KESTRAVA_COMPONENT(Marker)
};

using Transforms = testing::HeadlessWorld;

TEST_F(Transforms, AChildFollowsItsParentsPositionTurnAndScale) {
    Transform& rig = world.CreateObject("Rig").GetTransform();
    Transform& camera = world.CreateObject("Camera", &rig.GetGameObject()).GetTransform();
    camera.localPosition = {0, 2, -3};
    rig.localPosition = {10, 0, 0};
    rig.localRotation = RotY(90.0f);
    rig.localScale = {2, 2, 2};
    // Local -z turns to world -x; the offset doubles.
    ExpectNear(camera.Position(), {10 - 6, 4, 0});
    // The quarter turn takes +z to +x, and the parent's scale does not lengthen the direction.
    ExpectNear(camera.Forward(), {1, 0, 0});
    ExpectNear(camera.InverseTransformPoint(camera.Position()), {0, 0, 0});
    // Setting a world position solves for the local one: the offset from the rig is -10 in x, the
    // scale halves it to -5, and undoing the turn puts it on local z.
    camera.SetPosition({0, 0, 0});
    ExpectNear(camera.Position(), {0, 0, 0});
    ExpectNear(camera.localPosition, {0, 0, -5});
}

TEST_F(Transforms, ReparentingKeepsTheWorldPoseOrTheLocalOneAsAsked) {
    Transform& a = world.CreateObject("A").GetTransform();
    Transform& b = world.CreateObject("B").GetTransform();
    Transform& item = world.CreateObject("Item").GetTransform();
    a.localPosition = {1, 0, 0};
    b.localPosition = {0, 0, 5};
    b.localRotation = RotY(180.0f);
    item.localPosition = {1, 1, 1};
    item.SetParent(&a, true);
    ExpectNear(item.Position(), {1, 1, 1});
    // Relative to b the item is at (1, 1, -4); undoing b's half turn gives the local position (-1,
    // 1, 4), which the next step carries over to a.
    item.SetParent(&b, true);
    ExpectNear(item.Position(), {1, 1, 1});
    item.SetParent(&a, false);
    ExpectNear(item.localPosition, {-1, 1, 4});  // the local values moved unchanged
    // A parent cannot become its own descendant's child.
    a.SetParent(&item, true);
    // The item is a's child at this point, so the request would close a loop; it is ignored and a
    // stays a root.
    EXPECT_EQ(a.Parent(), nullptr);
}

TEST_F(Transforms, RotateAroundAPointMovesAlongTheCircleAndTurns) {
    Transform& hero = world.CreateObject("Hero").GetTransform();
    hero.localPosition = {0, 0, -3};
    hero.SetForward({0, 0, 1});  // facing the centre
    // The quarter turn that takes +z to +x takes the offset (0, 0, -3) to (-3, 0, 0), and the
    // facing turns by the same angle.
    hero.RotateAround({0, 0, 0}, Vec3::Up(), 90.0f);
    ExpectNear(hero.Position(), {-3, 0, 0});
    ExpectNear(hero.Forward(), {1, 0, 0});  // still facing the centre
}

TEST_F(Transforms, ObjectsAndComponentsAreFoundByNameAndAlongTheHierarchy) {
    GameObject& hero = world.CreateObject("Hero");
    GameObject& model = world.CreateObject("Model", &hero);
    GameObject& spear = world.CreateObject("Spear", &model);
    spear.AddComponent<Marker>();
    hero.AddComponent<Marker>();
    EXPECT_EQ(hero.GetTransform().Find("Model/Spear"), &spear.GetTransform());
    EXPECT_EQ(hero.GetTransform().Find("Spear"), nullptr);  // only direct children by plain name
    // The upward search starts at the object itself: the spear finds its own marker, while the
    // model, having none, gets the hero's.
    EXPECT_EQ(spear.GetComponentInParent<Marker>(), spear.GetComponent<Marker>());
    EXPECT_EQ(model.GetComponentInParent<Marker>(), hero.GetComponent<Marker>());
    EXPECT_EQ(model.GetComponentInChildren<Marker>(), spear.GetComponent<Marker>());
    // From here the spear is inactive, so plain searches pass over it; the variants that include
    // inactive objects still find it.
    spear.SetActive(false);
    EXPECT_EQ(model.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(model.GetComponentInChildren<Marker>(true), spear.GetComponent<Marker>());
    EXPECT_EQ(world.Find("Spear"), nullptr);
    EXPECT_EQ(world.FindIncludingInactive("Spear"), &spear);
    EXPECT_EQ(world.FindComponent<Marker>(), hero.GetComponent<Marker>());
    EXPECT_EQ(hero.GetComponentsInChildren<Marker>(true).size(), 2u);
}

TEST_F(Transforms, ScriptedFingersReportTheirPhasesAndMovement) {
    const int finger = runner.FingerDown({100, 200});
    runner.RunFrames(1);
    // Stops the test here if no touch arrived, since the next line reads touch 0.
    ASSERT_EQ(world.GetInput().TouchCount(), 1u);
    EXPECT_EQ(world.GetInput().GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(world.GetInput().PointerDown());
    runner.RunFrames(1);
    EXPECT_EQ(world.GetInput().GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(world.GetInput().PointerDown());
    EXPECT_TRUE(world.GetInput().PointerHeld());
    runner.FingerMove(finger, {100, 260});
    runner.RunFrames(1);
    EXPECT_EQ(world.GetInput().GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(world.GetInput().GetTouch(0).deltaPosition, (Vec2{0, 60}));
    runner.FingerUp(finger);
    runner.PressKey(Key::Left);
    runner.RunFrames(1);
    // A lifted finger is still listed for one frame, as Ended, and is gone in the frame after.
    EXPECT_EQ(world.GetInput().GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(world.GetInput().PointerUp());
    EXPECT_TRUE(world.GetInput().KeyDown(Key::Left));
    runner.RunFrames(1);
    EXPECT_EQ(world.GetInput().TouchCount(), 0u);
    EXPECT_TRUE(world.GetInput().KeyHeld(Key::Left));
    EXPECT_FALSE(world.GetInput().KeyDown(Key::Left));
    runner.ReleaseKey(Key::Left);
    runner.RunFrames(1);
    EXPECT_TRUE(world.GetInput().KeyUp(Key::Left));
}

}  // namespace
}  // namespace kestrava
