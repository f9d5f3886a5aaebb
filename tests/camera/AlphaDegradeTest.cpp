/*
 * Checks that each activation sets a picture to full opacity, takes Speed times the frame time off
 * it every frame, and hides the object when none is left.
 */
#include "effects/AlphaDegrade.h"

#include <gtest/gtest.h>

#include "WidgetWorld.h"

namespace kestrava {
namespace {

using AlphaDegradeTest = testing::WidgetWorld;

TEST_F(AlphaDegradeTest, EachActivationShowsThePictureAndFadesItOutAtItsSpeedThenHidesIt) {
    struct Case {
        float speed;
        int framesShown;  // quarter-second frames until it is hidden
    };
    // Each quarter-second frame takes off speed x 0.25, so speed 0.5 loses 0.125 a frame and needs
    // 8 frames.
    for (const Case c : {Case{2.0f, 2}, Case{1.0f, 4}, Case{0.5f, 8}}) {
        GameObject& picture = Picture("Feedback");
        // Starting at 0.3 shows that activation resets the opacity.
        PictureOf(picture).SetAlpha(0.3f);
        Add<AlphaDegrade>(picture, [&](AlphaDegrade& fade) { fade.Speed = c.speed; });
        for (int activation = 0; activation < 2; ++activation) {
            EXPECT_EQ(PictureOf(picture).Alpha(), 1.0f);
            Frames(c.framesShown - 1, 0.25);
            EXPECT_TRUE(picture.ActiveSelf());
            EXPECT_FLOAT_EQ(PictureOf(picture).Alpha(),
                            1.0f - c.speed * 0.25f * static_cast<float>(c.framesShown - 1));
            Frames(1, 0.25);
            EXPECT_FALSE(picture.ActiveSelf()) << "speed " << c.speed;
            picture.SetActive(true);
        }
    }
}

TEST_F(AlphaDegradeTest, TheSceneMayNameAnotherPictureToFade) {
    GameObject& holder = Picture("Holder");
    GameObject& other = Picture("Other");
    PictureOf(holder).SetAlpha(0.4f);
    Add<AlphaDegrade>(holder, [&](AlphaDegrade& fade) { fade.I = &PictureOf(other); });
    Frames(1, 0.25);
    // Speed is left at its default, and the drop from 1 to 0.5 in 0.25 s means that default is 2.
    EXPECT_FLOAT_EQ(PictureOf(other).Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(PictureOf(holder).Alpha(), 0.4f);
}

}  // namespace
}  // namespace kestrava
