/*
 * Checks the wound overlay's fade: it starts at full opacity on activation, falls along a
 * smoothstep in game time and then hides its own object. The frames last a quarter of a second, so
 * each expected opacity can be worked out by hand.
 */
#include "effects/HurtOverlay.h"

#include <gtest/gtest.h>

#include "WidgetWorld.h"
#include "engine/ui/CanvasGroup.h"

namespace kestrava {
namespace {

class HurtOverlayTest : public testing::WidgetWorld {
protected:
    HurtOverlayTest() {
        World::BuildScope scope(world);
        // Made faint on purpose: the first test expects 1 before any frame has run, so the
        // component itself must raise it.
        overlay.AddComponent<CanvasGroup>().alpha = 0.2f;
        component = &overlay.AddComponent<HurtOverlay>();
    }
    float Alpha() const { return overlay.GetComponent<CanvasGroup>()->alpha; }

    GameObject& overlay = Picture("HurtOverlay");
    HurtOverlay* component = nullptr;
};

TEST_F(HurtOverlayTest, ItFadesOutAlongASmoothstepAndHidesOnTheFirstFrameAfterItsTimeout) {
    for (int hurt = 0; hurt < 2; ++hurt) {
        EXPECT_EQ(Alpha(), 1.0f) << "hurt " << hurt;
        // Quarter-second frames: smoothstep from 1 down to 0.
        for (const float alpha : {0.84375f, 0.5f, 0.15625f, 0.0f}) {
            // A quarter of the way through, the smoothstep is 3 × 0.0625 - 2 × 0.015625 = 0.15625,
            // which leaves 0.84375.
            Frames(1, 0.25);
            EXPECT_FLOAT_EQ(Alpha(), alpha);
            EXPECT_TRUE(overlay.ActiveSelf()) << "at alpha " << alpha;
        }
        Frames(1, 0.25);
        EXPECT_FALSE(overlay.ActiveSelf());
        // The director shows it again at the next wound.
        overlay.SetActive(true);
        EXPECT_EQ(component->Timer, 0.0f);
    }
}

TEST_F(HurtOverlayTest, ItsTimeoutSetsTheLengthOfTheFade) {
    component->Timeout = 0.5f;
    Frames(1, 0.25);
    // With the timeout halved, one frame is already half the fade.
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_TRUE(overlay.ActiveSelf());
    Frames(1, 0.25);
    EXPECT_FALSE(overlay.ActiveSelf());
}

TEST_F(HurtOverlayTest, BehindTheEndlessPanelTheFadeStandsStill) {
    Frames(1, 0.25);
    world.Clock().timeScale = 0.0f;
    // Five seconds of real time pass here but no game time.
    Frames(20, 0.25);
    EXPECT_FLOAT_EQ(Alpha(), 0.84375f);
    EXPECT_TRUE(overlay.ActiveSelf());
}

}  // namespace
}  // namespace kestrava
