/*
 * Checks that ScaleIn takes an object from zero scale to full size in 60 frames on each
 * activation, including one that interrupts a growth still under way.
 */
#include "effects/ScaleIn.h"

#include <gtest/gtest.h>

#include "CameraTestSupport.h"
#include "WidgetWorld.h"

namespace kestrava {
namespace {

using testing::ExpectNear;

using ScaleInTest = testing::WidgetWorld;

TEST_F(ScaleInTest, EachActivationGrowsTheObjectFromNothingToFullSizeOverOneSecond) {
    GameObject& locket = Picture("Locket");
    // Starting at 2 shows that the growth ends at a scale of one, not at the size the object had
    // before.
    locket.GetTransform().localScale = {2, 2, 2};
    Add<ScaleIn>(locket);
    for (int activation = 0; activation < 3; ++activation) {
        ExpectNear(locket.GetTransform().localScale, Vec3::Zero(), 0.0f);
        runner.RunFrames(30);
        const float half = locket.GetTransform().localScale.x;
        EXPECT_GT(half, 0.5f) << "the ease-out covers most of the way by half time";
        EXPECT_LT(half, 1.0f);
        runner.RunFrames(30);
        ExpectNear(locket.GetTransform().localScale, Vec3::One(), 0.0f);
        // The third time it is shown again before it has grown: it starts from nothing again.
        if (activation == 1) {
            Reactivate(locket);
            runner.RunFrames(10);
        }
        Reactivate(locket);
    }
}

}  // namespace
}  // namespace kestrava
