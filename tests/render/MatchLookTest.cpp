#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "bot/BotPlayer.h"
#include "camera/CameraManager.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "render/RenderFixture.h"
#include "tiger/Tiger.h"
#include "tiger/TigerNames.h"

// A new player's whole first match as the renderer draws it: the lessons with their moving hands,
// strikes with the spear's glow, the tiger's leaps and dust, stalemates in their red light, the
// wind and the end. The pictures are kept (render-pictures/look-*.png) to compare by eye, or
// pixel by pixel with those of another build.
namespace kestrava::testing {
namespace {

class MatchLook : public RenderedMatch {
protected:
    ~MatchLook() override {
        // The runner goes before the world: a bot still playing must not lift its fingers on it.
        if (GameObject* bot = world.Find("Bot")) {
            bot->GetComponent<BotPlayer>()->Fingers = nullptr;
        }
    }
};

TEST_F(MatchLook, ABotsFirstMatchDrawsEveryMomentWithNothingMissing) {
    BotPlayer& bot = world.CreateObject("Bot").AddComponent<BotPlayer>();
    bot.Fingers = &runner;
    bot.StrikeRetry = 2.0f;
    constexpr int Frames = 4800;
    constexpr int Every = 80;
    int drawn = 0;
    for (int frame = Every; frame <= Frames; frame += Every) {
        runner.RunFrames(Every);
        const Picture picture = Draw();
        ASSERT_EQ(picture.width, Width);
        ASSERT_EQ(picture.height, Height);
        char name[32];
        std::snprintf(name, sizeof name, "look-%04d.png", frame);
        SavePicture(picture, name);
        ++drawn;
    }
    EXPECT_EQ(drawn, Frames / Every);
    for (const std::string& line : Log::Lines()) {
        EXPECT_EQ(line.find("is not among the game's"), std::string::npos) << line;
    }
}

TEST_F(MatchLook, TheCirclingTigersSnarlShowsOnItsFace) {
    // The tiger circles, seen close in front of its face, first calm, then snarling.
    Tiger& tiger = *world.FindComponent<Tiger>();
    world.Clock().timeScale = 1.0f;  // the walk lesson holds the duel still
    tiger.Anim->SetInteger(TigerNames::Walk, -1);
    tiger.Anim->Play("CircleLeft");
    runner.RunFrames(2);
    ASSERT_TRUE(tiger.Anim->IsInState("CircleLeft"));
    tiger.Anim->SetFloat(TigerNames::WalkLookDirection, 0.5f);  // between left and right: facing ahead
    Transform& eye = CameraManager::instance->MainCamera->GetGameObject().GetTransform();
    const Transform& face = tiger.GetGameObject().GetTransform();
    eye.SetPosition(face.Position() + face.Rotation() * Vec3{0.0f, 0.95f, 2.2f});
    eye.SetRotation(face.Rotation() * Quat::Euler(5.0f, 180.0f, 0.0f));
    const Picture calm = Draw();
    tiger.Anim->SetFloat(TigerNames::WalkExpression, 1.0f);
    const Picture snarl = Draw();
    SavePicture(calm, "tiger-calm.png");
    SavePicture(snarl, "tiger-snarl.png");
    // The fangs and the dark of the mouth: pale and deep red pixels that only the snarl has.
    auto count = [](const Picture& picture, auto is) {
        int n = 0;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                n += is(PixelAt(picture, x, y)) ? 1 : 0;
            }
        }
        return n;
    };
    auto mouth = [](Rgb c) { return c.r > 60 && c.r < 150 && c.g < c.r / 3 && c.b < c.r / 2; };
    EXPECT_GT(count(snarl, mouth), count(calm, mouth) + 200);
}

TEST_F(MatchLook, AnImageNamingAPictureNobodyPaintedIsLeftOutAndNamedInTheLog) {
    // The scene's load is checked at its first picture: the stray is there by then.
    GameObject& stray = world.CreateObject("Stray", world.Find("HUD"));
    stray.AddComponent<RectTransform>().sizeDelta = {600.0f, 600.0f};
    stray.AddComponent<Image>().picture = "NoSuchPicture";
    Log::Clear();
    const Picture with = Draw();
    EXPECT_TRUE(std::any_of(Log::Lines().begin(), Log::Lines().end(), [](const std::string& line) {
        return line.find("'Stray'") != std::string::npos && line.find("'NoSuchPicture'") != std::string::npos;
    })) << "no log line names the stray picture";
    // Nothing stands in for it: the middle of the screen is as it is without it.
    stray.SetActive(false);
    const Picture without = Draw();
    int differing = 0;
    for (int y = Height / 2 - 100; y < Height / 2 + 100; ++y) {
        for (int x = Width / 2 - 100; x < Width / 2 + 100; ++x) {
            const Rgb a = PixelAt(without, x, y), b = PixelAt(with, x, y);
            differing += (a.r != b.r || a.g != b.g || a.b != b.b) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace kestrava::testing
