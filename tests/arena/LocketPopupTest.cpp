/*
 * Switches a popup on and follows its position and size through one second of frames: 30 to grow
 * in place, then 30 to fly to the icon at half size, where it hides itself. Switching it on again
 * must restart the run from the placed point.
 */
#include "arena/LocketPopup.h"

#include <gtest/gtest.h>

#include "common/HeadlessWorld.h"

namespace kestrava {
namespace {

class Locket : public testing::HeadlessWorld {
protected:
    Locket() {
        World::BuildScope scope(world);
        locket = &popup.AddComponent<LocketPopup>();
        // The icon lies 700 to the right, which makes 350 the halfway mark that the flight is
        // measured against.
        icon.GetTransform().localPosition = Placed + Vec3{700.0f, 350.0f, 0.0f};
        popup.GetTransform().localPosition = Placed;
        popup.SetActive(false);
        locket->LocketUITransform = &icon.GetTransform();
    }

    static constexpr Vec3 Placed{100.0f, 100.0f, 0.0f};
    GameObject& icon = world.CreateObject("LocketIcon");
    GameObject& popup = world.CreateObject("LocketPopup");
    LocketPopup* locket = nullptr;
};

TEST_F(Locket, PopsUpWhereItWasPlacedThenFliesShrinkingIntoTheIconAndSwitchesOff) {
    popup.SetActive(true);
    // No frame has run, so the start point and zero size are set by the activation itself.
    EXPECT_EQ(locket->op, Placed);
    EXPECT_EQ(popup.GetTransform().localScale, Vec3::Zero());

    runner.RunFrames(30);  // 0.5 s: popped up to full size, not moved yet
    EXPECT_EQ(popup.GetTransform().localScale, Vec3::One());
    EXPECT_EQ(popup.GetTransform().Position(), Placed);

    runner.RunFrames(15);  // half the flight, slow at first
    const Vec3 midway = popup.GetTransform().Position();
    EXPECT_GT(midway.x, Placed.x);
    // Half the flight time has covered less than half the way, which rules out a steady speed.
    EXPECT_LT(midway.x, Placed.x + 350.0f);
    EXPECT_GT(popup.GetTransform().localScale.x, 0.5f);
    EXPECT_LT(popup.GetTransform().localScale.x, 1.0f);

    runner.RunFrames(15);
    EXPECT_FALSE(popup.ActiveSelf());
    EXPECT_EQ(popup.GetTransform().Position(), icon.GetTransform().Position());
    EXPECT_EQ(popup.GetTransform().localScale, (Vec3{0.5f, 0.5f, 0.5f}));

    // The next wound starts again from the placed point at size 0.
    popup.SetActive(true);
    EXPECT_EQ(popup.GetTransform().Position(), Placed);
    EXPECT_EQ(popup.GetTransform().localScale, Vec3::Zero());
}

}  // namespace
}  // namespace kestrava
