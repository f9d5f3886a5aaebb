#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "camera/CameraManager.h"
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

// Soft pictures: those that lead the HUD go on the scene's own picture before it is scaled up
// (at the fixture's scale of 0.75 a line one pixel wide comes out smeared over its neighbours),
// under everything sharp; one behind a sharp element is drawn in its place, crisp and on top.
TEST_F(GlRendererCover, ASoftPictureLeadingTheHudIsDrawnAtTheScenesScaleAndOneBehindASharpOneInItsPlace) {
    AddPictures();
    const Color green{0.0f, 1.0f, 0.0f, 1.0f};
    // A green line one pixel wide, from x = LineX to LineX + 1 on the screen (1.5 reference units
    // are a pixel at 1280 x 720), over the stands left of the fighters.
    constexpr int LineX = 200;
    auto line = [&](GameObject& canvas, const char* name, bool soft) -> GameObject& {
        GameObject& object = world.CreateObject(name, &canvas);
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.SetAnchor({0.0f, 0.5f});
        rect.pivot = {0.0f, 0.5f};
        rect.SetAnchoredPosition({static_cast<float>(LineX) * 1.5f, 0.0f});
        rect.sizeDelta = {1.5f, 300.0f};
        Image& image = object.AddComponent<Image>();
        image.picture = "TestSolid";
        image.color = green;
        image.soft = soft;
        return object;
    };
    // The columns about the line that are the line's own pure green.
    auto pureColumns = [&] {
        const Picture picture = RenderContext::Get().Renderer().LastFrame();
        int pure = 0;
        for (int x = LineX - 3; x <= LineX + 3; ++x) {
            const Rgb p = PixelAt(picture, x, Height / 2);
            pure += p.g >= 250 && p.r + p.b <= 10 ? 1 : 0;
        }
        return pure;
    };
    // Under the match's HUD: a canvas drawn before it, holding only the soft line.
    GameObject& under = world.CreateObject("TestUnder");
    under.AddComponent<Canvas>().sortOrder = -1000;
    GameObject& veil = line(under, "TestSoftLead", true);
    EXPECT_TRUE(SceneDrawn());
    EXPECT_EQ(pureColumns(), 0) << "the leading soft line was drawn at the screen's own size";
    const Rgb smeared = PixelAt(RenderContext::Get().Renderer().LastFrame(), LineX, Height / 2);
    EXPECT_GT(smeared.g, smeared.r + 60) << "the leading soft line is not drawn";
    veil.GetComponent<Image>()->soft = false;
    EXPECT_TRUE(SceneDrawn());
    EXPECT_EQ(pureColumns(), 1) << "a sharp line is one crisp column";
    under.SetActive(false);

    // Over the HUD: a sharp blue block, then a soft line over it. Behind a sharp element the
    // line is drawn where it stands: crisp, and over the block.
    GameObject& over = world.CreateObject("TestOver");
    over.AddComponent<Canvas>().sortOrder = 1000;
    GameObject& blue = world.CreateObject("TestSharpBlock", &over);
    RectTransform& rect = blue.AddComponent<RectTransform>();
    rect.SetAnchor({0.0f, 0.5f});
    rect.SetAnchoredPosition({static_cast<float>(LineX) * 1.5f, 0.0f});
    rect.sizeDelta = {60.0f, 60.0f};
    Image& block = blue.AddComponent<Image>();
    block.picture = "TestSolid";
    block.color = Color{0.0f, 0.0f, 1.0f, 1.0f};
    line(over, "TestSoftOnTop", true);
    EXPECT_TRUE(SceneDrawn());
    EXPECT_EQ(pureColumns(), 1);
    const Rgb beside = PixelAt(RenderContext::Get().Renderer().LastFrame(), LineX + 10, Height / 2);
    EXPECT_GT(beside.b, 240) << "the sharp block is under the line";

    // A soft picture that hides the whole screen still hides it: the scene is not drawn.
    over.SetActive(false);
    under.SetActive(true);
    RectTransform& whole = *veil.GetComponent<RectTransform>();
    whole.FillParent();
    whole.SetAnchoredPosition({0.0f, 0.0f});
    veil.GetComponent<Image>()->soft = true;
    EXPECT_FALSE(SceneDrawn());
    const Rgb corner = PixelAt(RenderContext::Get().Renderer().LastFrame(), 2, Height - 3);
    EXPECT_EQ(corner.g, 255);
    EXPECT_EQ(corner.r + corner.b, 0);
}

// A picture that belongs under the focus layer goes on the background a layered camera softens,
// after the softening (it keeps its own colour) and under the fighters the focus layer draws
// sharp; with no layered camera it lies over the whole scene as any soft picture leading the HUD.
TEST_F(GlRendererCover, APictureUnderTheFocusLayerLiesOnTheSoftenedBackgroundUnderTheFighters) {
    AddPictures();
    world.Find("HUD")->SetActive(false);  // nothing sharp over the scene in either frame
    GameObject& under = world.CreateObject("TestUnder");
    under.AddComponent<Canvas>().sortOrder = -1000;
    GameObject& veil = world.CreateObject("TestLines", &under);
    veil.AddComponent<RectTransform>().FillParent();
    Image& image = veil.AddComponent<Image>();
    image.picture = "TestSolid";
    image.color = Color{0.0f, 1.0f, 0.0f, 0.98f};  // short of opaque: it does not cover the screen
    image.soft = true;
    image.underFocusLayer = true;

    struct Counts {
        int kept = 0;   // pixels as they were without the picture: the fighters
        int green = 0;  // pixels of the picture's own green, not greyed by the blur
    };
    auto drawnWithAndWithout = [&] {
        veil.SetActive(false);
        EXPECT_TRUE(SceneDrawn());
        const Picture without = RenderContext::Get().Renderer().LastFrame();
        veil.SetActive(true);
        EXPECT_TRUE(SceneDrawn());
        const Picture with = RenderContext::Get().Renderer().LastFrame();
        Counts counts;
        for (int y = 0; y < Height; y += 4) {
            for (int x = 0; x < Width; x += 4) {
                const Rgb a = PixelAt(without, x, y);
                const Rgb b = PixelAt(with, x, y);
                counts.kept += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 6 ? 1 : 0;
                counts.green += b.g >= 240 && b.r + b.b <= 24 ? 1 : 0;
            }
        }
        return counts;
    };
    constexpr int Samples = (Width / 4) * (Height / 4);

    CameraManager::instance->EnableLayeredCamera();
    const Counts layered = drawnWithAndWithout();
    EXPECT_GT(layered.kept, Samples / 100) << "the fighters are not drawn over the picture";
    EXPECT_GT(layered.green, Samples / 2) << "the picture is not on the background after its softening";
    EXPECT_GT(layered.kept + layered.green, Samples * 9 / 10);

    CameraManager::instance->DisableLayeredCamera();
    const Counts plain = drawnWithAndWithout();
    EXPECT_LT(plain.kept, Samples / 1000) << "without a layered camera the picture is not over everything";
    EXPECT_GT(plain.green, Samples * 9 / 10);
}

// The scene's picture comes up to the window as a plain copy when nothing is done to it on the
// way, and a softened background comes up to the scene's size the same way: at any scale, every
// colour lands where it was (not flipped, red and blue not swapped) and reaches the window's
// last row and column. Four soft quarters of pure colour are drawn on the scene's own picture
// (over the softened background, under a layered camera), with nothing sharp over them.
TEST_F(GlRendererCover, TheCopiesUpKeepEveryColourWhereItIsAtEveryScale) {
    AddPictures();
    world.Find("HUD")->SetActive(false);
    GameObject& under = world.CreateObject("TestUnder");
    under.AddComponent<Canvas>().sortOrder = -1000;
    struct Quarter {
        Vec2 min, max;  // anchors: 0 to 1 from the bottom left
        Color color;
        int x, y;  // a pixel of the window inside it, from the top left
    };
    const Quarter quarters[] = {
        {{0.0f, 0.5f}, {0.5f, 1.0f}, Color{1.0f, 0.0f, 0.0f, 1.0f}, 0, 0},
        {{0.5f, 0.5f}, {1.0f, 1.0f}, Color{0.0f, 1.0f, 0.0f, 1.0f}, Width - 1, 0},
        {{0.0f, 0.0f}, {0.5f, 0.5f}, Color{0.0f, 0.0f, 1.0f, 1.0f}, 0, Height - 1},
        {{0.5f, 0.0f}, {1.0f, 0.5f}, Color{1.0f, 1.0f, 0.0f, 1.0f}, Width - 1, Height - 1},
    };
    std::vector<Image*> images;
    for (const Quarter& q : quarters) {
        GameObject& object = world.CreateObject("TestQuarter", &under);
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.anchorMin = q.min;
        rect.anchorMax = q.max;
        rect.sizeDelta = {0.0f, 0.0f};
        Image& image = object.AddComponent<Image>();
        image.picture = "TestSolid";
        image.color = q.color;
        image.soft = true;
        images.push_back(&image);
    }
    auto channel = [](float value) { return static_cast<int>(std::lround(value * 255.0f)); };
    for (const bool layered : {false, true}) {
        if (layered) {
            CameraManager::instance->EnableLayeredCamera();
        }
        for (Image* image : images) {
            image->underFocusLayer = layered;
        }
        for (const float scale : {0.5f, 0.63f, 0.75f, 1.0f}) {
            SCOPED_TRACE(std::string(layered ? "softened background" : "plain scene") + " at scale " +
                         std::to_string(scale));
            EXPECT_TRUE(RenderContext::Get().Renderer().Render(world, Width, Height, scale, false));
            const Picture picture = RenderContext::Get().Renderer().LastFrame();
            for (const Quarter& q : quarters) {
                // The window's corner, and the quarter's middle where the fighters do not stand
                // (they are drawn over the softened background).
                const int middleX = q.x == 0 ? Width / 8 : Width - Width / 8;
                const int middleY = q.y == 0 ? Height / 8 : Height - Height / 8;
                for (const auto& [x, y] : {std::pair{q.x, q.y}, {middleX, middleY}}) {
                    const Rgb p = PixelAt(picture, x, y);
                    EXPECT_NEAR(p.r, channel(q.color.r), 2) << "at " << x << ", " << y;
                    EXPECT_NEAR(p.g, channel(q.color.g), 2) << "at " << x << ", " << y;
                    EXPECT_NEAR(p.b, channel(q.color.b), 2) << "at " << x << ", " << y;
                }
            }
        }
    }
    CameraManager::instance->DisableLayeredCamera();
}

}  // namespace
}  // namespace kestrava::testing
