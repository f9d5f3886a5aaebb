#include <gtest/gtest.h>

#include <string>

#include "arena/Arena.h"
#include "bot/BotPlayer.h"
#include "camera/CameraManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "hero/HeroInputController.h"
#include "render/RenderFixture.h"
#include "save/Common.h"
#include "save/SaveKeys.h"
#include "tiger/Tiger.h"

// The moments of a match as the player sees them: a strike's close-up, a dodge and a tap contest
// with both fighters in the picture, and the end with the winner posed in the middle of its shot,
// under its word. The pictures are kept (strike.png, dodge.png, stalemate.png, victory.png,
// defeat.png) to look at; the README shows them.
namespace kestrava::testing {
namespace {

constexpr int MatchFrames = 60 * 60 * 5;
// Frames after the word appears: it has grown to its size by then.
constexpr int WordFrames = 75;

class MomentPicture : public RenderedMatch {
protected:
    // Plays until `word` is up and has grown in; the picture then.
    Picture PlayToTheWord(const GameObject* word) {
        EXPECT_TRUE(runner.RunUntil([&] { return word->ActiveInHierarchy(); }, MatchFrames));
        runner.RunFrames(WordFrames);
        return Draw();
    }

    // Where a point `height` above a fighter's feet is in the picture (x from the left, y from the
    // top), or (-1, -1) when it is not in front of the camera.
    static Vec2 InPicture(const GameObject& model, float height) {
        const Camera& camera = *CameraManager::instance->MainCamera;
        const Vec3 v =
            camera.WorldToViewportPoint(model.GetTransform().Position() + Vec3{0.0f, height, 0.0f});
        if (v.z <= 0.0f) {
            return {-1.0f, -1.0f};
        }
        return {v.x * static_cast<float>(Width), (1.0f - v.y) * static_cast<float>(Height)};
    }

    // Both fighters' middles are in the picture.
    void ExpectBothInPicture() {
        for (const char* model : {"HeroModel", "TigerModel"}) {
            const Vec2 p = InPicture(*world.Find(model), 0.8f);
            EXPECT_TRUE(Inside(p)) << model << " at " << p.x << ", " << p.y;
        }
    }

    // Starts the bot playing.
    void Bot() {
        BotPlayer& bot = world.CreateObject("Bot").AddComponent<BotPlayer>();
        bot.Fingers = &runner;
    }

    static bool Inside(Vec2 p) {
        return p.x >= 0.0f && p.y >= 0.0f && p.x < static_cast<float>(Width) &&
               p.y < static_cast<float>(Height);
    }
};

TEST_F(MomentPicture, AStrikesCloseUpDodgeAndContestShowBothFighters) {
    RestartPastTheLessons();
    Tiger& tiger = *Arena::instance->Tiger->GetComponent<Tiger>();
    tiger.AttackFrequency = 1.0f;
    tiger.ForceStalemateInSeconds = -1.0f;
    Bot();
    const HeroInputController& input = *Arena::instance->Hero->GetComponent<HeroInputController>();
    // A leap coming: the dodge view, the moment to swipe.
    ASSERT_TRUE(runner.RunUntil([&] { return input.SwipeDodgeEnabled; }, MatchFrames));
    runner.RunFrames(6);
    Picture picture = Draw();
    SavePicture(picture, "dodge.png");
    ExpectBothInPicture();
    // A strike's slow motion.
    tiger.AttackFrequency = 0.0f;
    ASSERT_TRUE(runner.RunUntil(
        [&] { return world.Clock().timeScale > 0.0f && world.Clock().timeScale < 0.5f; }, MatchFrames));
    runner.RunFrames(20);
    picture = Draw();
    SavePicture(picture, "strike.png");
    ExpectBothInPicture();
    // A tap contest, once the strikes after it have turned into one.
    ASSERT_TRUE(runner.RunUntil([&] { return world.Clock().timeScale > 0.5f; }, MatchFrames));
    tiger.ForceStalemateInSeconds = 0.0f;
    ASSERT_TRUE(runner.RunUntil([&] { return Arena::instance->IsInStalemate; }, MatchFrames));
    runner.RunFrames(30);
    picture = Draw();
    SavePicture(picture, "stalemate.png");
    ExpectBothInPicture();
}

TEST_F(MomentPicture, TheVictoryShowsTheHeroUnderItsWord) {
    RestartPastTheLessons();
    Tiger& tiger = *Arena::instance->Tiger->GetComponent<Tiger>();
    tiger.AttackFrequency = 0.0f;
    tiger.DodgeSkill = 0.0f;
    Bot();
    const Picture picture = PlayToTheWord(CameraManager::instance->GameWinText);
    SavePicture(picture, "victory.png");
    // The hero's chest, in its blue tunic, is in the middle part of the picture.
    const Vec2 chest = InPicture(*world.Find("HeroModel"), 1.3f);
    ASSERT_TRUE(Inside(chest)) << chest.x << ", " << chest.y;
    EXPECT_GT(chest.x, Width * 0.2f);
    EXPECT_LT(chest.x, Width * 0.8f);
    const Rgb tunic = PixelAt(picture, static_cast<int>(chest.x), static_cast<int>(chest.y));
    EXPECT_GT(tunic.b, tunic.r + 20) << tunic.r << " " << tunic.g << " " << tunic.b;
}

TEST_F(MomentPicture, TheDefeatShowsTheTigerUnderItsWord) {
    RestartPastTheLessons();
    Arena::instance->Tiger->GetComponent<Tiger>()->AttackFrequency = 1.0f;  // and no finger dodges
    const Picture picture = PlayToTheWord(CameraManager::instance->GameOverText);
    SavePicture(picture, "defeat.png");
    // The tiger's body, orange, is in the middle part of the picture, not a slab across it.
    const GameObject& tigerModel = *world.Find("TigerModel");
    const Vec2 body = InPicture(tigerModel, 0.8f);
    ASSERT_TRUE(Inside(body)) << body.x << ", " << body.y;
    EXPECT_GT(body.x, Width * 0.15f);
    EXPECT_LT(body.x, Width * 0.85f);
    const Rgb fur = PixelAt(picture, static_cast<int>(body.x), static_cast<int>(body.y));
    EXPECT_GT(fur.r, fur.b + 60) << fur.r << " " << fur.g << " " << fur.b;
    // Its feet and its back are both in the picture: the whole tiger, not a part of it.
    EXPECT_TRUE(Inside(InPicture(tigerModel, 0.0f)));
    EXPECT_TRUE(Inside(InPicture(tigerModel, 1.2f)));
}

}  // namespace
}  // namespace kestrava::testing
