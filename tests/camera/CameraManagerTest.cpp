#include "camera/CameraManager.h"

#include <gtest/gtest.h>

#include <optional>

#include "arena/Arena.h"
#include "common/BareArena.h"
#include "common/HeadlessWorld.h"
#include "engine/ui/Text.h"
#include "save/Common.h"

namespace kestrava {
namespace {

using testing::BareArena;

// The director in a bare match scene (its endless panel needs the arena's score).
class Director : public testing::HeadlessWorld {
protected:
    Director() {
        Common::Reset();
        Common::Attach(world);
        scene.emplace(world, true);
        runner.RunFrames(1);
    }
    ~Director() override { Common::Reset(); }

    CameraManager& director() { return *scene->camera; }

    std::optional<BareArena> scene;
};

TEST_F(Director, IsTheInstanceOfItsSceneAndIsForgottenWithIt) {
    EXPECT_EQ(CameraManager::GetInstance(), &director());
    world.DestroyImmediate(director().GetGameObject());
    EXPECT_EQ(CameraManager::GetInstance(), nullptr);
}

TEST_F(Director, TheEndlessPanelShowsTheScoreAndFreezesTheGame) {
    for (int i = 0; i < 12; ++i) {
        scene->arena->TigerHurt();
    }
    director().ShowEndlessModeGameOver();
    EXPECT_TRUE(director().EndlessGameOverObject->ActiveSelf());
    EXPECT_EQ(director().EndlessGameOverScoreText->text, "12");
    EXPECT_TRUE(director().EndlessGameOverShareButton->ActiveSelf());
    EXPECT_TRUE(director().EndlessGameOverScoreBg->ActiveSelf());
    EXPECT_FALSE(director().EndlessGameOverNoScoreBg->ActiveSelf());
    EXPECT_EQ(world.Clock().timeScale, 0.0f);
}

TEST_F(Director, ARunWithoutLocketsHasNothingToShare) {
    director().ShowEndlessModeGameOver();
    EXPECT_EQ(director().EndlessGameOverScoreText->text, "0");
    EXPECT_FALSE(director().EndlessGameOverShareButton->ActiveSelf());
    EXPECT_FALSE(director().EndlessGameOverScoreBg->ActiveSelf());
    EXPECT_TRUE(director().EndlessGameOverNoScoreBg->ActiveSelf());
}

TEST_F(Director, HidingThePanelFlashesBlackClearsTheHurtOverlayAndRestoresNormalSpeed) {
    director().HurtOverlay->SetActive(true);
    director().ShowEndlessModeGameOver();
    // The restart control reaches the hide by its name.
    director().GetGameObject().SendMessage("HideEndlessModeGameOver");
    EXPECT_TRUE(director().StalemateFlash->ActiveSelf());
    EXPECT_FALSE(director().HurtOverlay->ActiveSelf());
    EXPECT_FALSE(director().EndlessGameOverObject->ActiveSelf());
    EXPECT_EQ(world.Clock().timeScale, 1.0f);
}

}  // namespace
}  // namespace kestrava
