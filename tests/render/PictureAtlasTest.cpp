#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PictureLibrary.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "render/RenderFixture.h"
#include "save/Common.h"
#include "save/SceneNames.h"
#include "scenes/Scenes.h"
#include "scenes/pictures/FrontendPictures.h"
#include "scenes/pictures/InfoPictures.h"

// The atlas holds the pictures of the screen on show: built for each scene, built again when an
// image names a picture it lacks, the last screen's pictures let go.
namespace kestrava::testing {
namespace {

class PictureAtlasStory : public HeadlessWorld {
protected:
    static constexpr int Width = 320;
    static constexpr int Height = 180;

    void SetUp() override {
        if (!RenderContext::Get().Ready()) {
            GTEST_SKIP() << "Render tests need a display: " << RenderContext::Get().Problem();
        }
        auto library = std::make_shared<PictureLibrary>();
        for (const auto& [name, color] : Colours) {
            library->AddPainter(name, [this, name = name, color = color] {
                ++painted[name];
                Picture picture = Picture::Blank(name, 32, 32);
                for (int y = 0; y < 32; ++y) {
                    for (int x = 0; x < 32; ++x) {
                        picture.Set(x, y, color);
                    }
                }
                return picture;
            });
        }
        pictures = library.get();
        world.SetPictures(std::move(library));
        // A screen of one full-screen image and a hidden panel; another of one image.
        world.Scenes().Register("Warm", [this](World& w) {
            shown = &FullScreenImage(w, "Red");
            FullScreenImage(w, "Green").GetGameObject().SetActive(false);
        });
        world.Scenes().Register("Cold", [this](World& w) { shown = &FullScreenImage(w, "Blue"); });
    }

    static Image& FullScreenImage(World& w, const std::string& picture) {
        GameObject& canvas = w.CreateObject("Canvas " + picture);
        canvas.AddComponent<Canvas>();
        GameObject& object = w.CreateObject("Image " + picture, &canvas);
        object.AddComponent<RectTransform>().FillParent();
        Image& image = object.AddComponent<Image>();
        image.picture = picture;
        return image;
    }

    Rgb Middle() {
        RenderContext::Get().Renderer().Render(world, Width, Height, 1.0f);
        return PixelAt(RenderContext::Get().Renderer().LastFrame(), Width / 2, Height / 2);
    }

    const std::map<std::string, Color> Colours{{"Red", {1.0f, 0.0f, 0.0f, 1.0f}},
                                               {"Green", {0.0f, 1.0f, 0.0f, 1.0f}},
                                               {"Blue", {0.0f, 0.0f, 1.0f, 1.0f}},
                                               {"Grey", {0.5f, 0.5f, 0.5f, 1.0f}}};
    std::map<std::string, int> painted;
    const PictureLibrary* pictures = nullptr;
    Image* shown = nullptr;
};

bool Near(Rgb c, int r, int g, int b) {
    return std::abs(c.r - r) + std::abs(c.g - g) + std::abs(c.b - b) < 24;
}

TEST_F(PictureAtlasStory, EachScreenPaintsItsOwnPicturesAndAPictureWantedLateIsDrawnAtOnce) {
    world.LoadSceneNow("Warm");
    EXPECT_TRUE(painted.empty()) << "nothing is painted before the screen is drawn";
    const Rgb warm = Middle();
    EXPECT_TRUE(Near(warm, 255, 0, 0)) << warm.r << " " << warm.g << " " << warm.b;
    // The screen's pictures, the hidden panel's too, and no other.
    EXPECT_EQ(painted, (std::map<std::string, int>{{"Red", 1}, {"Green", 1}}));

    // An image given a picture the atlas lacks shows it in the same frame.
    shown->picture = "Grey";
    const Rgb late = Middle();
    EXPECT_TRUE(Near(late, 128, 128, 128)) << late.r << " " << late.g << " " << late.b;
    EXPECT_EQ(painted["Grey"], 1);
    EXPECT_EQ(painted["Red"], 1) << "the atlas built again keeps the pixels it held";

    // The next screen: its picture painted, the last screen's let go.
    world.LoadSceneNow("Cold");
    const Rgb cold = Middle();
    EXPECT_TRUE(Near(cold, 0, 0, 255)) << cold.r << " " << cold.g << " " << cold.b;
    EXPECT_TRUE(pictures->IsPainted("Blue"));
    for (const char* gone : {"Red", "Green", "Grey"}) {
        EXPECT_FALSE(pictures->IsPainted(gone)) << gone;
    }
    // A picture let go is painted again when it is wanted again.
    ASSERT_NE(pictures->Find("Red"), nullptr);
    EXPECT_EQ(painted["Red"], 2);
    EXPECT_FALSE(Log::Contains("not drawn"));
}

// The lines of the log, one after another, for a failure's message.
std::string LogText() {
    std::string text;
    for (const std::string& line : Log::Lines()) {
        text += line + "\n";
    }
    return text;
}

class GameScreens : public HeadlessWorld {
protected:
    GameScreens() {
        Common::Reset();
        Common::Attach(world);
        RegisterScenes(world);
    }
    ~GameScreens() override { Common::Reset(); }
};

// The game's own screens: every picture each one names is drawn (nothing missing from its atlas),
// and a screen the player has not opened has painted nothing.
TEST_F(GameScreens, EveryScreenFindsItsPicturesAndPaintsNoOtherScreens) {
    if (!RenderContext::Get().Ready()) {
        GTEST_SKIP() << "Render tests need a display: " << RenderContext::Get().Problem();
    }
    const PictureLibrary& pictures = world.Pictures();
    for (const std::string_view scene :
         {FirstScene, SceneNames::Menu, SceneNames::Game, SceneNames::Achievements, SceneNames::Info}) {
        SCOPED_TRACE(std::string(scene));
        Log::Clear();
        world.LoadSceneNow(scene);
        runner.RunFrames(1);
        RenderContext::Get().Renderer().Render(world, 640, 360, 1.0f);
        EXPECT_FALSE(Log::Contains("not among the game's pictures")) << LogText();
        EXPECT_FALSE(Log::Contains("not drawn")) << LogText();
        if (scene != SceneNames::Info) {
            EXPECT_FALSE(pictures.IsPainted(InfoPictures::Pages[3]))
                << "an info page, before the info screen";
        }
        if (scene == SceneNames::Game) {
            EXPECT_FALSE(pictures.IsPainted(FrontendPictures::MenuBackground)) << "the menu's, left behind";
        }
    }
}

}  // namespace
}  // namespace kestrava::testing
