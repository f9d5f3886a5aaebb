#include "scenes/Scenes.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/World.h"
#include "save/SceneNames.h"

// The desktop refuses a scene name before it opens its window, by the list the game keeps; that
// list must be the scenes the game then registers.
namespace kestrava {
namespace {

TEST(Scenes, TheNamesRefusedBeforeAnythingIsMadeAreTheScenesTheGameDoesNotRegister) {
    Log::SetEchoToStderr(false);
    World world;
    RegisterScenes(world);
    for (const std::string_view name :
         {SceneNames::Loading, SceneNames::Menu, SceneNames::Game, SceneNames::Endless,
          SceneNames::Achievements, SceneNames::Info, std::string_view("game"), std::string_view("")}) {
        EXPECT_EQ(IsSceneOfTheGame(name), world.Scenes().Has(name)) << "'" << name << "'";
    }
    EXPECT_EQ(GameSceneNames(), world.Scenes().Names());
    Log::Clear();
}

}  // namespace
}  // namespace kestrava
