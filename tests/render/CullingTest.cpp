#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bot/BotPlayer.h"
#include "camera/CameraManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "render/RenderFixture.h"

// The renderer leaves out what it takes to be hidden: the faces of solid figures and meshes
// turned away from the camera, and the pieces of the arena outside the view. That may change
// nothing that shows: a face wound the wrong way round (a wall seen from the side its winding
// turns away) or a piece in view taken for outside would vanish. Each picture is drawn both ways
// and compared; only a few pixels along the outlines may differ, where a back face and a front
// face share an edge.
namespace kestrava::testing {
namespace {

class Culling : public RenderedMatch {
protected:
    ~Culling() override {
        RenderContext::Get().Renderer().SetCulling(true);
        if (GameObject* bot = world.Find("Bot")) {
            bot->GetComponent<BotPlayer>()->Fingers = nullptr;
        }
    }

    // Draws the world as it is now with the back faces left out and with them drawn, at full
    // scale, and expects the pictures to be the same but for the odd pixel of an outline.
    void ExpectTheSamePicture(const std::string& moment) {
        GlRenderer& renderer = RenderContext::Get().Renderer();
        renderer.SetCulling(true);
        renderer.Render(world, Width, Height, 1.0f, false);
        const Picture culled = renderer.LastFrame();
        renderer.SetCulling(false);
        renderer.Render(world, Width, Height, 1.0f, false);
        const Picture whole = renderer.LastFrame();
        renderer.SetCulling(true);
        ASSERT_EQ(culled.rgba.size(), whole.rgba.size());
        int differing = 0;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                const Rgb a = PixelAt(culled, x, y);
                const Rgb b = PixelAt(whole, x, y);
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 12) {
                    ++differing;
                }
            }
        }
        // A wall or a limb gone would take thousands; an outline's stray pixels a few hundred.
        EXPECT_LT(differing, Width * Height / 2000) << moment;
        if (differing >= Width * Height / 2000) {
            SavePicture(culled, "culled-" + moment + ".png");
            SavePicture(whole, "whole-" + moment + ".png");
        }
    }
};

TEST_F(Culling, HidesNothingInAMatchOrOnAnySideOfTheFighters) {
    BotPlayer& bot = world.CreateObject("Bot").AddComponent<BotPlayer>();
    bot.Fingers = &runner;
    bot.StrikeRetry = 2.0f;
    // The match's own shots as the bot plays: the lessons, strikes, leaps, contests.
    for (int frame = 300; frame <= 3000; frame += 300) {
        runner.RunFrames(300);
        ExpectTheSamePicture("frame-" + std::to_string(frame));
    }
    // Each fighter from eight sides and from above, close: every limb, both ways round.
    Transform& eye = CameraManager::instance->MainCamera->GetGameObject().GetTransform();
    for (const char* model : {"HeroModel", "TigerModel"}) {
        const Transform& fighter = world.Find(model)->GetTransform();
        for (int side = 0; side < 8; ++side) {
            for (const float pitch : {5.0f, 50.0f}) {
                const Quat looking = Quat::Euler(pitch, 45.0f * static_cast<float>(side), 0.0f);
                eye.SetPosition(fighter.Position() + Vec3{0.0f, 0.8f, 0.0f} + looking * Vec3{0.0f, 0.0f, -3.0f});
                eye.SetRotation(looking);
                ExpectTheSamePicture(std::string(model) + "-" + std::to_string(side * 45) + "-" +
                                     std::to_string(static_cast<int>(pitch)));
            }
        }
    }
}

}  // namespace
}  // namespace kestrava::testing
