/*
 * Checks that an anchor stands where its current fighter, centre, offset, heading and pitch put
 * it, and that two anchors beside different fighters do not mix up their looks. The first test
 * applies a running list of changes and after each frame compares the long-lived anchor with one
 * built on the spot from the same fields. The second moves two fighters about and compares each
 * anchor's forward direction with one worked out here from the fighter's feet. The fixture's
 * objects live in the world of its base class, and frames advance through the runner.
 */
#include "camera/CentreFacingAnchor.h"

#include <gtest/gtest.h>

#include "common/HeadlessWorld.h"

namespace kestrava {
namespace {

// What a change in the story below may touch.
struct Scene {
    World& world;
    GameObject& hero;
    GameObject& anchorObject;
    CentreFacingAnchor& anchor;
};

// The members are initialised in declaration order, so the anchor's object exists before the
// component is added to it, and all three are ready when the constructor body fills in the fields.
class CentreFacingAnchorTest : public testing::HeadlessWorld {
protected:
    GameObject& hero = world.CreateObject("Hero");
    GameObject& anchorObject = world.CreateObject("RollShotAnchor");
    CentreFacingAnchor& anchor = anchorObject.AddComponent<CentreFacingAnchor>();

    CentreFacingAnchorTest() {
        hero.GetTransform().localPosition = {3.0f, 0.0f, -2.0f};
        anchor.Fighter = &hero;
        anchor.Centre = {0.5f, 0.0f, 0.5f};
        anchor.Offset = {1.0f, 1.5f, -2.0f};
        anchor.Heading = 20.0f;
        anchor.Pitch = 10.0f;
    }

    // Where a new anchor with the same fields would stand now.
    void ExpectWhereANewAnchorStands() {
        GameObject& fresh = world.CreateObject("FreshAnchor");
        CentreFacingAnchor& place = fresh.AddComponent<CentreFacingAnchor>();
        place.Fighter = anchor.Fighter;
        place.Centre = anchor.Centre;
        place.Offset = anchor.Offset;
        place.Heading = anchor.Heading;
        place.Pitch = anchor.Pitch;
        // Called by hand, so the new anchor is placed without running a frame, which would also
        // update the anchor under test.
        place.Update();
        // The comparison is exact, with no tolerance: a pose kept from earlier frames must equal a
        // freshly computed one to the last bit.
        EXPECT_EQ(anchorObject.GetTransform().Position(), fresh.GetTransform().Position());
        EXPECT_EQ(anchorObject.GetTransform().Rotation(), fresh.GetTransform().Rotation());
        // Removed at once, so the comparison anchors do not pile up and run in the frames that
        // follow.
        world.DestroyImmediate(fresh);
    }
};

// The anchor keeps its pose while nothing it stands by changes, and takes the new one at the
// next update whatever changed: the fighter, a field, or the anchor moved by something else.
TEST_F(CentreFacingAnchorTest, FollowsEveryChangeOfWhatPlacesIt) {
    struct Case {
        const char* what;
        // A plain function pointer takes only lambdas without captures, so a change reaches the
        // fixture's objects through the Scene it is handed.
        void (*change)(Scene&);
    };
    // The changes are never undone and each case starts from the state the one before it left, so
    // their order matters. The pitch of 25, for example, is tried with the heading already at -35
    // and the hero at a height of 0.5.
    const Case cases[] = {
        {"nothing", [](Scene&) {}},
        {"the fighter steps", [](Scene& t) { t.hero.GetTransform().localPosition.x += 0.25f; }},
        {"the fighter jumps", [](Scene& t) { t.hero.GetTransform().localPosition.y = 0.5f; }},
        {"the heading", [](Scene& t) { t.anchor.Heading = -35.0f; }},
        {"the pitch", [](Scene& t) { t.anchor.Pitch = 25.0f; }},
        {"the offset", [](Scene& t) { t.anchor.Offset.z = -3.0f; }},
        {"the centre",
         [](Scene& t) {
             t.anchor.Centre = {-1.0f, 0.0f, 2.0f};
         }},
        {"another fighter", [](Scene& t) { t.anchor.Fighter = &t.world.CreateObject("Tiger"); }},
        {"the anchor moved by another hand",
         [](Scene& t) {
             // Here no field and no fighter changes, only the anchor's own transform, so watching
             // the inputs alone would leave it at (9, 9, 9).
             t.anchorObject.GetTransform().localPosition = {9.0f, 9.0f, 9.0f};
         }},
        {"the anchor turned by another hand",
         [](Scene& t) { t.anchorObject.GetTransform().localRotation = Quat::Euler(0.0f, 90.0f, 0.0f); }},
        {"the fighter on the centre turns",
         [](Scene& t) {
             t.hero.GetTransform().localPosition = t.anchor.Centre;
             t.hero.GetTransform().localRotation = Quat::Euler(0.0f, 70.0f, 0.0f);
         }},
        {"and turns again on the centre",
         [](Scene& t) { t.hero.GetTransform().localRotation = Quat::Euler(0.0f, -40.0f, 0.0f); }},
    };
    Scene scene{world, hero, anchorObject, anchor};
    runner.RunFrames(2);
    ExpectWhereANewAnchorStands();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(scene);
        runner.RunFrames(1);
        ExpectWhereANewAnchorStands();
        // A second frame with no change in between shows that the pose also holds once it has been
        // taken.
        runner.RunFrames(1);
        ExpectWhereANewAnchorStands();
    }
}

// Anchors beside two fighters, both stepping about, each look from their own fighter's feet
// towards the centre in every frame: the look one anchor works out never serves another's feet.
TEST_F(CentreFacingAnchorTest, EachAnchorLooksAtTheCentreFromItsOwnFightersFeet) {
    GameObject& tiger = world.CreateObject("Tiger");
    GameObject& tigerShot = world.CreateObject("TigerShotAnchor");
    CentreFacingAnchor& beside = tigerShot.AddComponent<CentreFacingAnchor>();
    beside.Fighter = &tiger;
    beside.Centre = anchor.Centre;
    // With no offset, heading or pitch, this anchor's forward direction is just the level look
    // from the feet to the centre.
    anchor.Offset = beside.Offset = {};
    anchor.Heading = anchor.Pitch = 0.0f;
    struct Steps {
        Vec3 hero;
        Vec3 tiger;
    };
    // The rows make the two fighters share a spot, part while one stays put, and swap places over
    // time. In the last row the tiger takes (2.5, -2), where the hero stood one frame earlier, so
    // a look remembered by position or by frame is put to the test.
    const Steps steps[] = {
        {{3.0f, 0.0f, -2.0f}, {-2.0f, 0.0f, 4.0f}},
        {{3.0f, 0.0f, -2.0f}, {3.0f, 0.0f, -2.0f}},  // both on one spot
        {{2.5f, 0.0f, -2.0f}, {3.0f, 0.0f, -2.0f}},
        {{2.5f, 0.0f, -2.0f}, {-4.0f, 0.0f, 0.5f}},
        {{-1.0f, 0.0f, 3.0f}, {2.5f, 0.0f, -2.0f}},  // the tiger where the hero stood
    };
    const auto expectLooksAtCentre = [&](const GameObject& fighter, const GameObject& shot) {
        const Vec3 feet = fighter.GetTransform().Position();
        // The height is dropped to keep the look level. From (3, -2) to the centre at (0.5, 0.5)
        // the difference is (-2.5, 2.5), which gives about (-0.707, 0.707). No row puts a fighter
        // on the centre, where there would be no direction to normalise.
        const Vec3 towards = Normalize(Vec3{anchor.Centre.x - feet.x, 0.0f, anchor.Centre.z - feet.z});
        const Vec3 forward = shot.GetTransform().Forward();
        EXPECT_NEAR(forward.x, towards.x, 1e-5f);
        EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
        EXPECT_NEAR(forward.z, towards.z, 1e-5f);
    };
    for (const Steps& step : steps) {
        hero.GetTransform().localPosition = step.hero;
        tiger.GetTransform().localPosition = step.tiger;
        runner.RunFrames(1);
        SCOPED_TRACE(::testing::Message() << "hero at " << step.hero.x << ", " << step.hero.z);
        expectLooksAtCentre(hero, anchorObject);
        expectLooksAtCentre(tiger, tigerShot);
    }
}

}  // namespace
}  // namespace kestrava
