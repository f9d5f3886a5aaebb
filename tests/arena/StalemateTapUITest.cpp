/*
 * Follows the tap panel from activation until it hides itself. Activation keeps the picture's
 * scene colour and restores a fresh look; Disappear whitens the picture and starts a one-second
 * tween on the panel that fades both images and enlarges the icon. The fade step is also called
 * directly with chosen progress values, which checks its arithmetic without running time.
 */
#include "arena/StalemateTapUI.h"

#include <gtest/gtest.h>

#include "common/HeadlessWorld.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"

namespace kestrava {
namespace {

constexpr Color SceneColor{0.9f, 0.6f, 0.1f, 0.8f};

class TapPanel : public testing::HeadlessWorld {
protected:
    TapPanel() {
        World::BuildScope scope(world);
        panel.SetActive(false);
        StalemateTapUI& ui = panel.AddComponent<StalemateTapUI>();
        ui.Icon = &world.CreateObject("Icon", &panel).AddComponent<Image>();
        ui.Perc = &world.CreateObject("Perc", &panel).AddComponent<Image>();
        ui.Perc->color = SceneColor;
    }

    StalemateTapUI& Ui() { return *panel.GetComponent<StalemateTapUI>(); }

    GameObject& panel = world.CreateObject("StalematePanel");
};

TEST_F(TapPanel, FadesThePictureInAThirdWhileTheIconGrowsToDoubleAndFades) {
    panel.SetActive(true);
    EXPECT_EQ(Ui().OldColor, SceneColor);
    Ui().Disappear();
    EXPECT_EQ(Ui().Perc->color, Color::White()) << "the picture fades out in white";

    Ui().UpdateDisappear(0.2f);
    // The picture fades three times as fast as the icon: at progress 0.2 it is at 1 - 0.6 = 0.4,
    // the icon at 1 - 0.2 = 0.8.
    EXPECT_NEAR(Ui().Perc->Alpha(), 0.4f, 1e-6f);
    EXPECT_NEAR(Ui().Icon->Alpha(), 0.8f, 1e-6f);
    EXPECT_NEAR(Ui().IT->localScale.x, 1.2f, 1e-6f);
    Ui().UpdateDisappear(0.5f);
    // Three times 0.5 overshoots, so the opacity must stop at 0 and not become -0.5.
    EXPECT_EQ(Ui().Perc->Alpha(), 0.0f);
    EXPECT_NEAR(Ui().Icon->Alpha(), 0.5f, 1e-6f);
    EXPECT_EQ(Ui().IT->localScale, (Vec3{1.5f, 1.5f, 1.5f}));

    // The tween's own second of game time, then the panel hides.
    runner.RunFrames(59);
    EXPECT_TRUE(panel.ActiveSelf());
    runner.RunFrames(1);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(Ui().Icon->Alpha(), 0.0f);
    EXPECT_EQ(Ui().IT->localScale, (Vec3{2.0f, 2.0f, 2.0f}));
    EXPECT_FALSE(Tween::IsRunning(panel));
}

TEST_F(TapPanel, LooksFreshEachTimeItComesOn) {
    panel.SetActive(true);
    Ui().Disappear();
    runner.RunFrames(60);
    ASSERT_FALSE(panel.ActiveSelf());
    // Hidden by hand, so the next activation has to switch the picture on as well as recolour it.
    Ui().Perc->GetGameObject().SetActive(false);

    panel.SetActive(true);
    EXPECT_TRUE(Ui().Perc->GetGameObject().ActiveSelf());
    EXPECT_EQ(Ui().Perc->color, SceneColor);
    EXPECT_EQ(Ui().Icon->Alpha(), 1.0f);
    EXPECT_EQ(Ui().IT->localScale, Vec3::One());
}

TEST_F(TapPanel, AnswersTheArenasDisappearMessage) {
    panel.SetActive(true);
    panel.SendMessage("Disappear");
    EXPECT_TRUE(Tween::IsRunning(panel));
    runner.RunFrames(60);
    EXPECT_FALSE(panel.ActiveSelf());
}

}  // namespace
}  // namespace kestrava
