#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/PictureLibrary.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "render/RenderFixture.h"

namespace kestrava::testing {
namespace {

// The match with a picture of the test's own on top of its HUD.
class GlRendererCover : public RenderedMatch {
protected:
    // Renders a frame; true when the renderer drew the scene under the HUD.
    bool SceneDrawn() { return RenderContext::Get().Renderer().Render(world, Width, Height, 0.75f); }

    // White pictures of 4 x 4 pixels, one of them with a single clear pixel in a corner.
    void AddPictures() {
        auto library = std::make_shared<PictureLibrary>(world.Pictures());
        Picture solid = Picture::Blank("TestSolid", 4, 4);
        std::fill(solid.rgba.begin(), solid.rgba.end(), std::uint8_t{255});
        Picture holed = solid;
        holed.name = "TestHoled";
        holed.rgba[3] = 0;  // a corner: the middle of the screen is still opaque
        library->Add(std::move(solid));
        library->Add(std::move(holed));
        world.SetPictures(library);
    }
};

TEST_F(GlRendererCover, AnOpaquePictureOverTheWholeScreenLeavesTheSceneUndrawnAndAnythingLessDoesNot) {
    EXPECT_TRUE(SceneDrawn()) << "the match's scene shows";
    AddPictures();
    GameObject& top = world.CreateObject("TestCanvas");
    top.AddComponent<Canvas>().sortOrder = 1000;
    GameObject& cover = world.CreateObject("TestCover", &top);
    RectTransform& rect = cover.AddComponent<RectTransform>();
    Image& image = cover.AddComponent<Image>();

    struct Case {
        const char* name;
        const char* picture;
        float alpha;
        bool wholeScreen;
        bool covers;
    };
    const Case cases[] = {
        {"a plain block", "", 1.0f, true, true},
        {"an opaque picture", "TestSolid", 1.0f, true, true},
        {"a block nearly opaque", "", 0.99f, true, false},
        {"a picture with one clear pixel", "TestHoled", 1.0f, true, false},
        {"an opaque picture short of the edges", "TestSolid", 1.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image.picture = c.picture;
        image.color = Color{1.0f, 0.0f, 0.0f, c.alpha};
        if (c.wholeScreen) {
            rect.FillParent();
        } else {
            rect.SetAnchor({0.5f, 0.5f});
            rect.sizeDelta = {1800.0f, 1000.0f};
        }
        EXPECT_EQ(SceneDrawn(), !c.covers);
        const Picture picture = RenderContext::Get().Renderer().LastFrame();
        // The middle is the cover's red either way; a cover's corners are too, with nothing of the
        // arena or the HUD beneath it.
        const Rgb middle = PixelAt(picture, Width / 2, Height / 2);
        EXPECT_GT(middle.r, 240);
        EXPECT_LT(middle.g + middle.b, 12);
        if (c.covers) {
            for (const auto& [x, y] :
                 {std::pair{0, 0}, {Width - 1, 0}, {0, Height - 1}, {Width - 1, Height - 1}}) {
                const Rgb corner = PixelAt(picture, x, y);
                EXPECT_EQ(corner.r, 255);
                EXPECT_EQ(corner.g + corner.b, 0) << "at " << x << ", " << y;
            }
        }
    }
    cover.SetActive(false);
    EXPECT_TRUE(SceneDrawn());
}

}  // namespace
}  // namespace kestrava::testing
