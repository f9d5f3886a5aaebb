/*
 * Builds a scene whose one object carries the component and checks that, within a single frame,
 * the world has moved to the Endless scene without a loading screen.
 */
#include "arena/EndlessComplete.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/HeadlessWorld.h"

namespace kestrava {
namespace {

using EndlessCompleteScene = testing::HeadlessWorld;

TEST_F(EndlessCompleteScene, LoadsTheEndlessSceneDirectlyAtItsStart) {
    int endlessBuilds = 0;
    world.Scenes().Register("Endless", [&](World&) { ++endlessBuilds; });
    // The builder itself fails the test, so a detour is caught even if Endless is reached in the
    // end.
    world.Scenes().Register("Loading", [](World&) { FAIL() << "no loading screen on the way"; });
    world.Scenes().Register("EndlessOver",
                            [](World& w) { w.CreateObject("Restart").AddComponent<EndlessComplete>(); });
    world.LoadSceneNow("EndlessOver");
    runner.RunFrames(1);
    EXPECT_EQ(world.Scenes().ActiveScene(), "Endless");
    EXPECT_EQ(endlessBuilds, 1);
    EXPECT_EQ(world.Scenes().Requests(), std::vector<std::string>{"Endless"});
}

}  // namespace
}  // namespace kestrava
