/*
 * Sends scores as messages to the display's object and follows two labels. The steady label holds
 * the number, while its copy grows from size 1 to 2 and fades from opaque to clear over 30 frames.
 * The fixture wires both labels into the display before a test sends anything.
 */
#include "arena/EndlessScoreDisplay.h"

#include <gtest/gtest.h>

#include "common/HeadlessWorld.h"
#include "engine/ui/Text.h"

namespace kestrava {
namespace {

constexpr Color Gold{1.0f, 0.8f, 0.2f, 1.0f};

class ScoreDisplay : public testing::HeadlessWorld {
protected:
    ScoreDisplay() {
        World::BuildScope scope(world);
        display.Text1 = &world.CreateObject("Score", &hud).AddComponent<Text>();
        display.Text2 = &world.CreateObject("ScoreFlare", &hud).AddComponent<Text>();
        display.Text2->color = Gold;
    }

    // Both are built before the constructor body runs, and hud must stay above display, which is
    // added to it.
    GameObject& hud = world.CreateObject("EndlessScore");
    EndlessScoreDisplay& display = hud.AddComponent<EndlessScoreDisplay>();
};

TEST_F(ScoreDisplay, ShowsTheNewScoreAndFlaresACopyToDoubleSizeOverHalfASecond) {
    runner.RunFrames(1);
    hud.SendMessage("UpdateScore", 12);
    EXPECT_EQ(display.Text1->text, "12");
    EXPECT_EQ(display.Text2->text, "12");
    EXPECT_EQ(display.Text2->Alpha(), 1.0f);
    EXPECT_EQ(display.T2->localScale, Vec3::One());

    runner.RunFrames(10);
    const float alpha = display.Text2->Alpha();
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    // Size and opacity share one progress value: at opacity 0.6 the copy must be at size 1.4.
    EXPECT_NEAR(display.T2->localScale.x, 2.0f - alpha, 1e-5f) << "grows as it fades";

    runner.RunFrames(20);
    EXPECT_EQ(display.Text2->Alpha(), 0.0f);
    EXPECT_EQ(display.T2->localScale, (Vec3{2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(display.Text2->color.WithAlpha(1.0f), Gold) << "only the opacity changes";
    EXPECT_EQ(display.Text1->text, "12") << "the steady label stays";
}

TEST_F(ScoreDisplay, AScoreBeforeTheFirstFrameFlaresAllTheSame) {
    // No frame has run yet, so the message must work without any first-frame setup.
    hud.SendMessage("UpdateScore", 0);
    EXPECT_EQ(display.Text1->text, "0");
    runner.RunFrames(30);
    EXPECT_EQ(display.Text2->Alpha(), 0.0f);
}

}  // namespace
}  // namespace kestrava
