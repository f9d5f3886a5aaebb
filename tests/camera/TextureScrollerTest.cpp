/*
 * Checks that the scroller moves the texture offset of the shared material, not of one object, and
 * takes its value from the world's clock. The fixture starts that offset away from zero, so the
 * reset on activation can be seen. Both tests add a scroller, run quarter-second frames and read
 * the offset from the material.
 */
#include "effects/TextureScroller.h"

#include <gtest/gtest.h>

#include <memory>

#include "WidgetWorld.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"

namespace kestrava {
namespace {

class TextureScrollerTest : public testing::WidgetWorld {
protected:
    GameObject& Mesh(const char* name) {
        World::BuildScope scope(world);
        GameObject& object = world.CreateObject(name);
        object.AddComponent<MeshRenderer>().sharedMaterial = water;
        return object;
    }
    std::shared_ptr<Material> water =
        std::make_shared<Material>(Material{"Water", "WaterRipples", {}, {0.3f, 0.7f}});
};

TEST_F(TextureScrollerTest, ThePictureScrollsUpWithTheGameClockOnEveryObjectSharingTheMaterial) {
    GameObject& pool = Mesh("Pool");
    Mesh("Stream");  // shares the material, has no scroller of its own
    Add<TextureScroller>(pool, [](TextureScroller& scroller) { scroller.ScrollSpeed = 0.5f; });
    EXPECT_EQ(water->mainTextureOffset, (Vec2{0.0f, 0.0f})) << "activation puts the picture back";
    // Four frames of 0.25 s make 1 s of game time, and 1 × 0.5 gives 0.5.
    Frames(4, 0.25);
    EXPECT_FLOAT_EQ(water->mainTextureOffset.x, 0.0f);
    EXPECT_FLOAT_EQ(water->mainTextureOffset.y, 0.5f);
}

TEST_F(TextureScrollerTest, AfterAReactivationItStandsWhereTheClockSaysNotWhereItWasHidden) {
    GameObject& pool = Mesh("Pool");
    Add<TextureScroller>(pool);
    Frames(4, 0.25);
    pool.SetActive(false);
    Frames(8, 0.25);  // hidden: nothing scrolls
    EXPECT_FLOAT_EQ(water->mainTextureOffset.y, 1.0f);
    pool.SetActive(true);
    EXPECT_EQ(water->mainTextureOffset, (Vec2{0.0f, 0.0f}));
    // The clock ran on through the hidden frames: 1 + 2 + 0.25 = 3.25 s, at a default speed of 1.
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(water->mainTextureOffset.y, 3.25f)
        << "the game time since the start, not since activation";
    world.Clock().timeScale = 0.0f;
    Frames(4, 0.25);
    EXPECT_FLOAT_EQ(water->mainTextureOffset.y, 3.25f);
}

}  // namespace
}  // namespace kestrava
