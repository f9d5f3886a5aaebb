#include <gtest/gtest.h>

#include "FrontendStory.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/FullImageSlider.h"
#include "save/SceneNames.h"
#include "scenes/FrontendTexts.h"
#include "scenes/pictures/InfoPictures.h"

namespace kestrava::testing {
namespace {

using InfoStory = FrontendStory;

constexpr int Pages = static_cast<int>(std::size(InfoPictures::Pages));

// The info screen is entered from the menu and left for it directly, by its button or the back
// key; the loading screen is never shown.
TEST_F(InfoStory, IsEnteredAndLeftDirectly) {
    Launch(SceneNames::Menu);
    runner.RunFrames(2);
    for (bool button : {true, false}) {
        Tap("InfoButton");
        ASSERT_TRUE(RunUntilScene(SceneNames::Info, 0.1));
        if (button) {
            Tap("BackButton");
        } else {
            Press(Key::Escape);
        }
        ASSERT_TRUE(RunUntilScene(SceneNames::Menu, 0.1));
    }
    for (const std::string& request : world.Scenes().Requests()) {
        EXPECT_NE(request, SceneNames::Loading);
    }
}

// The whole gallery with the fingers: taps on the right half to the last page and past it, drags
// back to the first and past it; the words under the page follow it.
TEST_F(InfoStory, TheGalleryTurnsByTapsAndDragsAndStopsAtBothEnds) {
    Launch(SceneNames::Info);
    runner.RunFrames(2);
    const FullImageSlider& slider = *world.FindComponent<FullImageSlider>();
    const Text& caption = *world.Find("Caption")->GetComponent<Text>();
    const Text& page = *world.Find("PageNumber")->GetComponent<Text>();
    ASSERT_EQ(static_cast<int>(slider.Images.size()), Pages);
    EXPECT_TRUE(Showing("NextArrow"));
    EXPECT_EQ(page.text, "1 / 6");

    for (int i = 1; i < Pages + 2; ++i) {
        TapAt({1500.0f, 500.0f});
        runner.RunFrames(20);
        const int expected = std::min(i, Pages - 1);
        ASSERT_EQ(slider.CurrentIndex, expected) << "after tap " << i;
        EXPECT_EQ(slider.MiddleSlide->picture, InfoPictures::Pages[expected]);
        EXPECT_EQ(caption.text, FrontendTexts::PageCaptions[expected]);
    }
    EXPECT_EQ(page.text, "6 / 6");
    EXPECT_FALSE(Showing("NextArrow"));
    EXPECT_FALSE(Showing("PrevArrow"));

    // A drag towards the next page at the last one leaves it where it is.
    Drag({1400.0f, 500.0f}, {400.0f, 500.0f});
    runner.RunFrames(20);
    EXPECT_EQ(slider.CurrentIndex, Pages - 1);
    for (int i = Pages - 2; i >= -1; --i) {
        Drag({400.0f, 500.0f}, {1000.0f, 520.0f});
        runner.RunFrames(20);
        ASSERT_EQ(slider.CurrentIndex, std::max(i, 0)) << "after the drag back to " << i;
    }
    EXPECT_EQ(caption.text, FrontendTexts::PageCaptions[0]);
    // A tap on the left half at the first page turns nothing.
    TapAt({300.0f, 500.0f});
    runner.RunFrames(20);
    EXPECT_EQ(slider.CurrentIndex, 0);
    // And forward by a drag.
    Drag({1400.0f, 500.0f}, {1100.0f, 480.0f});
    runner.RunFrames(20);
    EXPECT_EQ(slider.CurrentIndex, 1);
}

}  // namespace
}  // namespace kestrava::testing
