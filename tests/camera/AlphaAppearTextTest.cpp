/*
 * Fades a picture in from clear by adding game time to its opacity, from zero on each activation,
 * and checks where it stops.
 */
#include "effects/AlphaAppearText.h"

#include <gtest/gtest.h>

#include "WidgetWorld.h"

namespace kestrava {
namespace {

using AlphaAppearTextTest = testing::WidgetWorld;

TEST_F(AlphaAppearTextTest, EachActivationFadesThePictureInOverOneSecondOfGameTime) {
    GameObject& picture = Picture("GetReady");
    Add<AlphaAppearText>(picture);
    for (int activation = 0; activation < 2; ++activation) {
        EXPECT_EQ(PictureOf(picture).Alpha(), 0.0f) << "activation " << activation;
        // The repeated 1.0 values show that the opacity stays put once it is reached.
        for (const float alpha : {0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f}) {
            Frames(1, 0.25);
            EXPECT_FLOAT_EQ(PictureOf(picture).Alpha(), alpha);
        }
        Reactivate(picture);
    }
}

TEST_F(AlphaAppearTextTest, TheLastStepMayPassOneAndAPauseHoldsTheFade) {
    GameObject& picture = Picture("GetReady");
    Add<AlphaAppearText>(picture);
    world.Clock().timeScale = 0.0f;
    Frames(10, 0.25);
    EXPECT_EQ(PictureOf(picture).Alpha(), 0.0f);
    world.Clock().timeScale = 1.0f;
    Frames(4, 0.3);
    // Three steps reach 0.9, still below 1, so a fourth is added in full: 4 x 0.3 = 1.2, with no
    // cap.
    EXPECT_FLOAT_EQ(PictureOf(picture).Alpha(), 1.2f);
    Frames(2, 0.3);
    EXPECT_FLOAT_EQ(PictureOf(picture).Alpha(), 1.2f);
}

}  // namespace
}  // namespace kestrava
