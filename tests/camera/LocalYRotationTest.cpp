/*
 * Checks a component that spins its object about its own up axis at a steady speed in game time,
 * leaving its position alone.
 */
#include "effects/LocalYRotation.h"

#include <gtest/gtest.h>

#include "CameraTestSupport.h"
#include "WidgetWorld.h"

namespace kestrava {
namespace {

using testing::ExpectNear;
using testing::ExpectSameRotation;

using LocalYRotationTest = testing::WidgetWorld;

TEST_F(LocalYRotationTest, ItSpinsSeventyDegreesASecondAboutItsOwnUpAxisInPlace) {
    GameObject& locket = world.CreateObject("Locket");
    // Tipped over a quarter turn about forward: its own up points along world -x.
    const Quat tipped = Quat::AngleAxis(90.0f, Vec3::Forward());
    locket.GetTransform().localPosition = {1, 2, 3};
    locket.GetTransform().localRotation = tipped;
    Add<LocalYRotation>(locket);
    // Four quarter-second frames make one second, so the default speed gives 70 degrees in total.
    Frames(4, 0.25);
    ExpectNear(locket.GetTransform().Position(), {1, 2, 3});
    // The expected turn is about the tipped up axis, applied after the tilt. A spin about the
    // world's vertical would fail here, though it would pass on an upright object.
    ExpectSameRotation(locket.GetTransform().Rotation(), Quat::AngleAxis(70.0f, tipped * Vec3::Up()) * tipped,
                       0.05f);
    ExpectNear(locket.GetTransform().Up(), tipped * Vec3::Up());
}

TEST_F(LocalYRotationTest, ItTurnsWithGameTimeAtItsSpeedAndStandsStillInAPause) {
    GameObject& fan = world.CreateObject("Fan");
    Add<LocalYRotation>(fan, [](LocalYRotation& spin) { spin.Speed = -40.0f; });
    world.Clock().timeScale = 0.5f;
    // One real second at half speed is 0.5 s, and 0.5 × -40 gives the -20 degrees expected.
    Frames(4, 0.25);  // half a second of game time
    ExpectSameRotation(fan.GetTransform().Rotation(), RotY(-20.0f), 0.05f);
    world.Clock().timeScale = 0.0f;
    Frames(4, 0.25);
    ExpectSameRotation(fan.GetTransform().Rotation(), RotY(-20.0f), 0.05f);
}

}  // namespace
}  // namespace kestrava
