/*
 * Checks that SlideIn moves a picture from an offset to its place in 60 frames and, with UseAlpha,
 * fades it in on the way. Slide() attaches the component to the fixture's panel, which starts the
 * first slide at once; Reactivate() starts later ones.
 */
#include "effects/SlideIn.h"

#include <gtest/gtest.h>

#include "CameraTestSupport.h"
#include "WidgetWorld.h"

namespace kestrava {
namespace {

using testing::ExpectNear;

class SlideInTest : public testing::WidgetWorld {
protected:
    SlideInTest() { panel.GetTransform().localPosition = place; }

    SlideIn& Slide(bool useAlpha) {
        // The settings go in through the callback because the slide has already begun when Add
        // returns: the panel then stands at the offset.
        return Add<SlideIn>(panel, [&](SlideIn& slide) {
            slide.FromOffset = offset;
            slide.UseAlpha = useAlpha;
        });
    }
    Vec3 Position() { return panel.GetTransform().localPosition; }

    GameObject& panel = Picture("ResultsPanel");
    const Vec3 place{100.0f, 50.0f, 0.0f};
    const Vec3 offset{-300.0f, 0.0f, 0.0f};
};

TEST_F(SlideInTest, EachActivationSlidesThePictureFromTheOffsetIntoItsPlaceOverOneSecond) {
    Slide(false);
    for (int activation = 0; activation < 2; ++activation) {
        ExpectNear(Position(), place + offset);
        // At half time x must lie between 70 and 100: it set out from -200, so less than a tenth
        // of the 300 is left.
        runner.RunFrames(30);
        // The exponential ease-out has covered most of the way at half time.
        EXPECT_GT(Position().x, place.x + offset.x * 0.1f);
        EXPECT_LT(Position().x, place.x);
        runner.RunFrames(30);
        ExpectNear(Position(), place);
        runner.RunFrames(10);
        ExpectNear(Position(), place);
        Reactivate(panel);
    }
}

TEST_F(SlideInTest, WithUseAlphaThePictureFadesInDuringTheSlide) {
    SlideIn& slide = Slide(true);
    EXPECT_EQ(PictureOf(panel).Alpha(), 0.0f);
    runner.RunFrames(30);
    EXPECT_GT(PictureOf(panel).Alpha(), 0.5f);
    EXPECT_LT(PictureOf(panel).Alpha(), 1.0f);
    runner.RunFrames(30);
    EXPECT_FLOAT_EQ(PictureOf(panel).Alpha(), 1.0f);
    panel.SendMessage(SlideIn::UpdateAlphaOperation, 0.25f);
    EXPECT_FLOAT_EQ(PictureOf(panel).Alpha(), 0.25f);
    EXPECT_TRUE(slide.UseAlpha);
}

TEST_F(SlideInTest, WithoutUseAlphaThePicturesOpacityIsLeftAlone) {
    PictureOf(panel).SetAlpha(0.7f);
    Slide(false);
    runner.RunFrames(70);
    EXPECT_FLOAT_EQ(PictureOf(panel).Alpha(), 0.7f);
}

TEST_F(SlideInTest, AnActivationDuringASlideTakesTheOffsetPositionAsItsPlace) {
    Slide(false);
    runner.RunFrames(15);
    // This point becomes the new place: were x 40 here, the next slide would run from -260 to 40,
    // not back to 100.
    const Vec3 midway = Position();
    Reactivate(panel);
    ExpectNear(Position(), midway + offset);
    runner.RunFrames(70);
    ExpectNear(Position(), midway, 1e-3f);
}

}  // namespace
}  // namespace kestrava
