#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "bot/BotPlayer.h"
#include "common/MatchStory.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "save/Common.h"
#include "save/SceneNames.h"
#include "scenes/models/ArenaModel.h"

// The arena is built to be seen from over its sand and under its outer wall's top: what the
// wall hides from there is left out of the model. Every shot of a match must keep to that.
namespace kestrava::testing {
namespace {

constexpr int MatchFrameLimit = 60 * 60 * 10;

class CameraReach : public MatchStory, public ::testing::WithParamInterface<int> {
protected:
    ~CameraReach() override {
        // The runner goes before the world: a bot still playing must not lift its fingers on it.
        if (GameObject* stillPlaying = world.Find("Bot")) {
            stillPlaying->GetComponent<BotPlayer>()->Fingers = nullptr;
        }
    }
};

// A first match with its lessons, and one past them: strikes, leaps, contests, the end.
TEST_P(CameraReach, EveryShotOfAWholeMatchStaysOverTheSandAndUnderTheOuterWall) {
    SaveHeroLevel(GetParam());
    Load(SceneNames::Game);
    BotPlayer& bot = world.CreateObject("Bot").AddComponent<BotPlayer>();
    bot.Fingers = &runner;
    float farthest = 0.0f;
    float highest = -1e9f;
    std::string where;  // the camera and the frame of the last record
    const bool ended = runner.RunUntil(
        [&] {
            for (const Camera* camera : Camera::AllCameras(world)) {
                const Vec3 at = camera->GetGameObject().GetTransform().Position();
                const float out = std::hypot(at.x, at.z);
                if (out > farthest || at.y > highest) {
                    where = camera->GetGameObject().name + " at frame " +
                            std::to_string(world.Clock().frameCount);
                }
                farthest = std::max(farthest, out);
                highest = std::max(highest, at.y);
            }
            return Common::GetNextSceneToLoad() == std::string(SceneNames::Achievements);
        },
        MatchFrameLimit);
    ASSERT_TRUE(ended);
    EXPECT_GT(world.Clock().frameCount, 60 * 30) << "not a whole match";
    EXPECT_LE(farthest, ArenaCameraReach) << where;
    EXPECT_LE(highest, ArenaCameraCeiling) << where;
    EXPECT_GT(highest, 0.5f) << "no camera seen";
}

INSTANTIATE_TEST_SUITE_P(FirstAndLater, CameraReach, ::testing::Values(0, 3));

}  // namespace
}  // namespace kestrava::testing
