#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/MatchStory.h"
#include "engine/DrawableCheck.h"
#include "engine/GameObject.h"
#include "engine/PictureLibrary.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "save/SceneNames.h"

// What the match scenes will have drawn, checked headless: every drawable piece names a picture
// or a model the game registered, so a renamed picture cannot turn into an invisible one.
namespace kestrava::testing {
namespace {

class MatchDrawables : public MatchStory {};

TEST_F(MatchDrawables, BothMatchScenesNameOnlyPicturesTheGameRegistered) {
    for (const std::string_view scene : {SceneNames::Game, SceneNames::Endless}) {
        Load(scene);
        EXPECT_GT(world.Pictures().Size(), 0u);
        EXPECT_EQ(UnknownDrawables(world), std::vector<std::string>{}) << scene;
    }
}

TEST_F(MatchDrawables, AnImageNamingAPictureNobodyPaintedIsReportedByObjectAndName) {
    Load(SceneNames::Game);
    GameObject& hud = *world.Find("HUD");
    world.CreateObject("Stray", &hud).AddComponent<Image>().picture = "NoSuchPicture";
    const std::vector<std::string> faults = UnknownDrawables(world);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("'Stray'"), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find("'NoSuchPicture'"), std::string::npos) << faults[0];
}

}  // namespace
}  // namespace kestrava::testing
