#include "scenes/pictures/FrontendPictures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/Picture.h"
#include "engine/PictureLibrary.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "save/SceneNames.h"
#include "scenes/FrontendTexts.h"
#include "scenes/Scenes.h"
#include "scenes/pictures/GamePictures.h"
#include "scenes/pictures/InfoPictures.h"

namespace kestrava {
namespace {

// Every picture the splash, the menu and the info screen name is one the game paints: the
// scenes are built (and run no frame, so no save is touched) and each image's name is looked up.
TEST(FrontendPictures, EveryPictureTheScreensNameIsPainted) {
    Log::SetEchoToStderr(false);
    PictureLibrary library;
    AddFrontendPictures(library);
    for (std::string_view page : InfoPictures::Pages) {
        const Picture* picture = library.Find(page);
        ASSERT_NE(picture, nullptr) << page;
        EXPECT_EQ(picture->width, InfoPictures::PageWidth);
        EXPECT_EQ(picture->height, InfoPictures::PageHeight);
    }
    EXPECT_EQ(std::size(FrontendTexts::PageCaptions), std::size(InfoPictures::Pages));

    World world;
    RegisterScenes(world);
    for (std::string_view scene : {FirstScene, SceneNames::Menu, SceneNames::Info}) {
        SCOPED_TRACE(std::string(scene));
        world.LoadSceneNow(scene);
        int named = 0;
        for (const auto& object : world.Objects()) {
            const Image* image = object->IsDestroyed() ? nullptr : object->GetComponent<Image>();
            if (image && !image->picture.empty()) {
                ++named;
                EXPECT_TRUE(library.Has(image->picture))
                    << object->name << " names '" << image->picture << "'";
            }
        }
        EXPECT_GE(named, 3);
    }
}

// The pictures a program paints while its window opens are those the splash shows: no more, and
// none it would wait for at its first frame.
TEST(FrontendPictures, TheOpeningPicturesAreTheSplashsOwn) {
    Log::SetEchoToStderr(false);
    World world;
    RegisterScenes(world);
    world.LoadSceneNow(FirstScene);
    std::set<std::string> named;
    for (const auto& object : world.Objects()) {
        const Image* image = object->IsDestroyed() ? nullptr : object->GetComponent<Image>();
        if (image && !image->picture.empty()) {
            named.insert(image->picture);
        }
    }
    const std::vector<std::string> opening = OpeningPictures(FirstScene);
    EXPECT_EQ(std::set<std::string>(opening.begin(), opening.end()), named);
    EXPECT_TRUE(OpeningPictures(SceneNames::Game).empty());
}

// Painting is the same every time: a picture's pixels depend on nothing but the code.
TEST(FrontendPictures, ArePaintedTheSameEveryTime) {
    const std::vector<Picture> first = PaintInfoPages();
    const std::vector<Picture> second = PaintInfoPages();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].rgba, second[i].rgba) << first[i].name;
        EXPECT_EQ(first[i].Fault(), "") << first[i].name;
    }
}

}  // namespace
}  // namespace kestrava
