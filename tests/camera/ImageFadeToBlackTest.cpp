/*
 * Checks a picture that waits, fades linearly to nothing and may then hide itself. The fade starts
 * by itself after a wait, by message or by direct call, and each activation puts the picture back
 * to its original opacity. Quarter-second frames drive it, with a wait of half a second where the
 * automatic fade is on.
 */
#include "effects/ImageFadeToBlack.h"

#include <gtest/gtest.h>

#include "WidgetWorld.h"

namespace kestrava {
namespace {

class ImageFadeToBlackTest : public testing::WidgetWorld {
protected:
    ImageFadeToBlack& Fade(float madeWithAlpha, bool autoFade, bool disableOnFadeOut) {
        // The opacity is set before the component is added, because the component remembers the
        // one it finds as OldAlpha.
        PictureOf(picture).SetAlpha(madeWithAlpha);
        return Add<ImageFadeToBlack>(picture, [&](ImageFadeToBlack& fade) {
            fade.AutoFade = autoFade;
            fade.AutoFadeTime = 0.5f;
            fade.DisableOnFadeOut = disableOnFadeOut;
        });
    }
    float Alpha() { return PictureOf(picture).Alpha(); }

    GameObject& picture = Picture("StalemateFlash");
};

TEST_F(ImageFadeToBlackTest, AFlashThatHidesItselfShowsFadesHidesAndReplaysInFullWhenShownAgain) {
    Fade(1.0f, true, true);
    // The second round shows that nothing of the first flash, neither its wait nor its fade, is
    // carried over.
    for (int flash = 0; flash < 2; ++flash) {
        // Shown for AutoFadeTime...
        Frames(2, 0.25);
        EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "flash " << flash;
        // ...then faded linearly over FadeTime...
        for (const float alpha : {0.75f, 0.5f, 0.25f}) {
            Frames(1, 0.25);
            EXPECT_FLOAT_EQ(Alpha(), alpha);
            EXPECT_TRUE(picture.ActiveSelf());
        }
        // ...and hidden as it reaches 0.
        Frames(1, 0.25);
        EXPECT_FLOAT_EQ(Alpha(), 0.0f);
        EXPECT_FALSE(picture.ActiveSelf());
        picture.SetActive(true);  // the next black flash
        EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    }
}

TEST_F(ImageFadeToBlackTest, HiddenDuringItsWaitItStartsItsWaitAgainWhenShown) {
    Fade(1.0f, true, true);
    Frames(1, 0.25);
    // Half of the wait of 0.5 s has passed here. Starting over, the next frame brings it only to
    // 0.25 s, and the fade shows its first step two frames later.
    Reactivate(picture);
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "the earlier wait would have ended here";
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(Alpha(), 0.75f);
}

TEST_F(ImageFadeToBlackTest, TheSplashScreenStartsTheFadeByMessageAndItFadesFromFullOpacity) {
    ImageFadeToBlack& fade = Fade(0.6f, false, false);
    EXPECT_FLOAT_EQ(fade.OldAlpha, 0.6f);
    Frames(8, 0.25);
    EXPECT_FLOAT_EQ(Alpha(), 0.6f) << "no fade by itself";
    picture.SendMessage(ImageFadeToBlack::StartFadeMessage);
    Frames(1, 0.25);
    // The fade runs from 1 and not from the 0.6 the picture had, so its first quarter second gives
    // 0.75 and the picture brightens for a moment.
    EXPECT_FLOAT_EQ(Alpha(), 0.75f);
    // Three of these frames reach 0, and the fourth shows that the picture still stays active
    // afterwards.
    Frames(4, 0.25);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_TRUE(picture.ActiveSelf()) << "without DisableOnFadeOut it stays, invisible";
    Reactivate(picture);
    EXPECT_FLOAT_EQ(Alpha(), 0.6f) << "each activation restores the opacity it was made with";
    EXPECT_FALSE(fade.IsFading);
}

TEST_F(ImageFadeToBlackTest, AFadeOfNoLengthEndsAtOnce) {
    ImageFadeToBlack& fade = Fade(1.0f, false, true);
    // The automatic fade is off, so the length is already 0 when the fade is started by hand
    // below.
    fade.FadeTime = 0.0f;
    fade.StartFade();
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(picture.ActiveSelf());
}

}  // namespace
}  // namespace kestrava
