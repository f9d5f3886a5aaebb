#include <gtest/gtest.h>

#include <string>

#include "camera/CameraManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "render/RenderFixture.h"
#include "scenes/models/ArenaModel.h"

// The arena and its sky leave out what the outer wall hides from where the cameras may stand:
// the grass beyond it, the lower sky, the feet of the hills, the wall behind the stands. Nothing
// may show through from anywhere within those limits: the camera clears to magenta, a colour
// nothing in the match has, and not one pixel of it may be left.
namespace kestrava::testing {
namespace {

class ArenaEnclosure : public RenderedMatch {};

TEST_F(ArenaEnclosure, LeavesNoGapSeenFromTheEdgesOfWhereCamerasMayStand) {
    Camera* main = CameraManager::instance->MainCamera;
    ASSERT_NE(main, nullptr);
    for (Camera* camera : Camera::AllCameras(world)) {
        if (camera != main) {
            camera->SetEnabled(false);
        }
    }
    main->clearMode = ClearMode::SolidColor;
    main->backgroundColor = Color{1.0f, 0.0f, 1.0f, 1.0f};
    Transform& eye = main->GetGameObject().GetTransform();
    GlRenderer& renderer = RenderContext::Get().Renderer();
    constexpr int W = 320;
    constexpr int H = 180;
    int checked = 0;
    // Looking round in eight directions, down, level and up: from the middle and eight points a
    // hand short of the reach's edge, low and at the ceiling, and from the edge itself only
    // looking in (looking out or along it, the near plane would cut into the wall from there).
    for (int place = 0; place <= 16; ++place) {
        const float reach = place == 0 ? 0.0f : place <= 8 ? ArenaCameraReach - 0.4f : ArenaCameraReach;
        const float around = 45.0f * static_cast<float>(place % 8);
        const Vec3 out = Quat::Euler(0.0f, around, 0.0f) * Vec3{0.0f, 0.0f, reach};
        for (const float height : {0.3f, ArenaCameraCeiling}) {
            for (int side = 0; side < 8; ++side) {
                const int fromOutward = (side * 45 - static_cast<int>(around) + 720) % 360;
                if (place > 8 && (fromOutward <= 90 || fromOutward >= 270)) {
                    continue;
                }
                for (const float pitch : {25.0f, 0.0f, -30.0f}) {
                    eye.SetPosition(out + Vec3{0.0f, height, 0.0f});
                    eye.SetRotation(Quat::Euler(pitch, 45.0f * static_cast<float>(side), 0.0f));
                    renderer.Render(world, W, H, 1.0f, false);
                    const Picture picture = renderer.LastFrame();
                    ASSERT_EQ(picture.width, W);
                    int bare = 0;
                    for (int y = 0; y < H; ++y) {
                        for (int x = 0; x < W; ++x) {
                            const Rgb c = PixelAt(picture, x, y);
                            bare += c.r > 250 && c.g < 5 && c.b > 250 ? 1 : 0;
                        }
                    }
                    const std::string pose = "place " + std::to_string(place) + ", height " +
                                             std::to_string(height) + ", facing " +
                                             std::to_string(side * 45) + ", pitch " + std::to_string(pitch);
                    EXPECT_EQ(bare, 0) << pose;
                    if (bare > 0) {
                        SavePicture(picture, "gap-" + std::to_string(checked) + ".png");
                    }
                    ++checked;
                }
            }
        }
    }
    EXPECT_EQ(checked, (9 * 8 + 8 * 3) * 2 * 3);
}

}  // namespace
}  // namespace kestrava::testing
