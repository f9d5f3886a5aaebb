/*
 * Runs the game with the desktop's own services and renderer, and checks the picture it shares,
 * the copy it saves and the scores it reads back. One Screen serves all the tests, and without a
 * renderer on it they are skipped. Each GameRun builds a world, hands it the services and hooks up
 * drawing, so that each frame is rendered first and a capture asked for is written right after.
 * Runs on the same data folder share the record stored there, which is how a later run sees an
 * earlier one's scores.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "arena/Arena.h"
#include "common/HeadlessWorld.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/Sharing.h"
#include "platform/desktop/DesktopScreenCapture.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "platform/desktop/ImageEncoding.h"
#include "platform/desktop/LocalGameServices.h"
#include "platform/desktop/render/GlRenderer.h"
#include "platform/headless/TemporaryFolder.h"
#include "save/Common.h"
#include "save/SceneNames.h"
#include "scenes/Scenes.h"
#include "services/ServiceNames.h"

// The desktop's services drawn as the player sees them: an endless run shared by name, with the
// share panel's picture saved, and the leaderboard of scores an earlier run of the game posted.
// The frames are drawn by the desktop's renderer in a hidden window (skipped without a display);
// the pictures the checks look at are kept in build/test-output/services/.
namespace kestrava::testing {
namespace {

// The window, the runner's screen and the rendered frame all have this size, so a tap lands where
// the control was drawn and the shared picture can be checked against it.
constexpr int Width = 1280;
constexpr int Height = 720;

// A hidden window with an OpenGL 3.3 core context and a renderer on it, for the whole suite.
class Screen {
public:
    // The static is made at the first call, which comes from SetUp, and the same window and
    // renderer are used from then on.
    static Screen& Get() {
        static Screen screen;
        return screen;
    }
    // Null when the display, the window, the context or the renderer could not be set up.
    GlRenderer* Renderer() { return renderer_.get(); }
    const std::string& Problem() const { return problem_; }

private:
    Screen() {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            problem_ = std::string("no display (") + SDL_GetError() + ")";
            return;
        }
        // SDL applies these attributes when the window and the context are created, so they have
        // to be set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window_ = SDL_CreateWindow("services tests", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, Width,
                                   Height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        // The context is tried only if there is a window; if either is missing, no renderer is
        // made.
        if (!window_ || !(context_ = SDL_GL_CreateContext(window_))) {
            problem_ = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")";
            return;
        }
        auto renderer = std::make_unique<GlRenderer>();
        // The renderer moves into renderer_ only once it has initialised. One that failed is
        // destroyed here, and Renderer() stays null.
        if (renderer->Initialise(problem_)) {
            renderer_ = std::move(renderer);
        }
    }
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
    std::string problem_;
};

// Encodes the picture in memory before writing it, so a failed encoding leaves no file behind. It
// checks that the picture could be written, not what it shows.
void Keep(const Picture& picture, const std::string& name) {
    const std::filesystem::path folder = KESTRAVA_TEST_OUTPUT;
    std::filesystem::create_directories(folder);
    const EncodedImage png = EncodePng(picture);
    ASSERT_TRUE(png.Ok()) << png.error;
    ASSERT_TRUE(Files::WriteAllAtomic((folder / name).string(), png.bytes).Ok());
}

// One start of the game on the test's data folder, with the desktop's record, share sheet and
// screen capture, the scripted input of the headless runner and the real renderer.
struct GameRun {
    GameRun(const std::string& dataFolder, const std::string& picturesFolder) {
        // Done before anything is built and again in the destructor, so that Common carries
        // nothing from one GameRun to the next.
        Common::Reset();
        auto installed = std::make_unique<Services>();
        // Has to be set before the game services are made, since the path of their record is taken
        // from it.
        installed->dataFolder = DataFolder(dataFolder);
        installed->clipboard = std::make_unique<NullClipboard>();
        installed->gameServices = std::make_unique<LocalGameServices>(
            installed->dataFolder.FilePath(LocalGameServices::FileName), "ana");
        // The plain pointer is for the tests to look through; the next line gives ownership to the
        // services, which then move into the world. The clipboard must already be in place, as the
        // sheet is handed it here.
        sheet = new DesktopShareSheet(*installed->clipboard, *installed->browser, picturesFolder);
        installed->shareSheet = std::unique_ptr<ShareSheet>(sheet);
        // The function is called when a capture is written, not now, so it fetches the frame drawn
        // last at that moment.
        capture = new DesktopScreenCapture([] { return Screen::Get().Renderer()->LastFrame(); });
        installed->screenCapture = std::unique_ptr<ScreenCapture>(capture);
        world.SetServices(std::move(installed));
        Common::Attach(world);
        RegisterScenes(world);
        runner.SetScreenSize({static_cast<float>(Width), static_cast<float>(Height)});
        // Drawing comes before writing, so a capture asked for during a frame gets that same
        // frame. The other way round it would get the one before.
        runner.OnRender([this](World& w) {
            Screen::Get().Renderer()->Render(w, Width, Height, 0.75f);
            capture->WritePending();
        });
    }
    ~GameRun() {
        // The callback uses this object, so it is taken off before the members go.
        runner.OnRender(nullptr);
        Common::Reset();
    }
    // Touches the middle of the control as it lies on the runner's screen, and returns false if
    // the control is not found or has no RectTransform.
    bool Tap(std::string_view control) {
        GameObject* object = world.Find(control);
        const RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr;
        if (!rect) {
            return false;
        }
        const Rect area = rect->ScreenRect(runner.ScreenSize());
        const int finger = runner.FingerDown((area.min + area.max) * 0.5f);
        runner.RunFrames(1);
        runner.FingerUp(finger);
        runner.RunFrames(2);
        return true;
    }
    Picture Frame() const { return Screen::Get().Renderer()->LastFrame(); }

    World world{7};
    // Built on the world, so it is declared after it and destroyed before it.
    HeadlessRunner runner{world};
    DesktopShareSheet* sheet = nullptr;
    DesktopScreenCapture* capture = nullptr;
};

class SharedOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEchoToStderr(false);
        Log::Clear();
        // A skip in SetUp keeps the test's body from running, so the bodies and GameRun can use
        // the renderer without a null check.
        if (!Screen::Get().Renderer()) {
            GTEST_SKIP() << "These tests draw: " << Screen::Get().Problem()
                         << "; run under xvfb-run -a -s \"-screen 0 1280x720x24\"";
        }
    }
    // Separate folders keep the saved copy apart from the shared file it was made from. GoogleTest
    // makes a new fixture for each test, so no test sees another's record.
    TemporaryFolder data{"shared-data"};
    TemporaryFolder pictures{"shared-pictures"};
};

TEST_F(SharedOnScreen, AnEndlessRunSharedByNameIsAPictureOfThePanelAndASavedCopy) {
    GameRun game(data.Path(), pictures.Path());
    game.world.Scenes().LoadScene(SceneNames::Endless);
    game.runner.RunFrames(20);
    // Read after the scene was loaded and has run for some frames, so that there is an arena to
    // point to.
    Arena& arena = *Arena::instance;
    for (int i = 0; i < 3; ++i) {
        arena.TigerHurt();
    }
    arena.HeroHurt();
    game.runner.RunFrames(3);
    Keep(game.Frame(), "endless-game-over.png");
    ASSERT_TRUE(game.Tap("EndlessGameOverShare"));
    game.runner.Type("Ana");
    game.runner.RunFrames(2);
    Keep(game.Frame(), "endless-name.png");
    game.runner.PressKey(Key::Enter);
    game.runner.RunFrames(1);
    game.runner.ReleaseKey(Key::Enter);
    game.runner.RunFrames(3);

    // The shared picture: the game-over frame with the name and the score on the panel.
    const std::string shared = Sharing::SharedFilePath(game.world.GetServices());
    const DecodedImage picture = DecodeImageFile(shared, 4096);
    ASSERT_TRUE(picture.Ok()) << picture.error;
    // The shared picture is the whole frame, 1280 by 720, neither cropped nor scaled.
    EXPECT_EQ(picture.picture.width, Width);
    EXPECT_EQ(picture.picture.height, Height);
    Keep(picture.picture, "imagetoshare.png");
    // The game's share panel is up with the sheet's targets; saving puts a copy in the folder.
    ASSERT_TRUE(game.sheet->IsOpen());
    ASSERT_NE(game.world.Find("SharePanel"), nullptr);
    // The panel is already there; one more frame makes sure that the frame kept next was drawn
    // after it opened.
    game.runner.RunFrames(1);
    Keep(game.Frame(), "share-panel.png");
    // The first target is the one that saves the picture, as the app name in the log line below
    // shows.
    ASSERT_TRUE(game.Tap("ShareTarget1"));
    EXPECT_FALSE(game.sheet->IsOpen());
    EXPECT_EQ(game.world.Find("SharePanel"), nullptr);
    ASSERT_FALSE(game.sheet->LastSaved().empty());
    EXPECT_EQ(std::filesystem::path(game.sheet->LastSaved()).parent_path(), pictures.Path());
    // The saved copy equals the shared file byte for byte, so it was not encoded a second time.
    EXPECT_EQ(Files::ReadAll(game.sheet->LastSaved()).bytes, Files::ReadAll(shared).bytes);
    bool logged = false;
    for (const std::string& line : Log::Lines()) {
        logged = logged || line == "Share result: Shared, selected app: save-picture";
    }
    EXPECT_TRUE(logged);
}

TEST_F(SharedOnScreen, TheLeaderboardListsTheScoresOfAnEarlierStartOfTheGame) {
    {
        // The braces end this run before the next begins: its world and services are destroyed,
        // and the later run can know the scores only from the data folder.
        GameRun earlier(data.Path(), pictures.Path());
        earlier.world.Scenes().LoadScene(SceneNames::Endless);
        earlier.runner.RunFrames(20);
        GameObject* adapter = earlier.world.Find(ServiceNames::GameServicesObject);
        ASSERT_NE(adapter, nullptr);
        // Sorted by score these become 6200, 4100 and 2000. The last one posted, 4100, is
        // therefore in row 2, away from both the top and the bottom of the list.
        for (int score : {2000, 6200, 4100}) {
            adapter->SendMessage(ServiceNames::PostScore, score);
        }
        adapter->SendMessage(ServiceNames::PostEndlessRun, 5);
    }
    GameRun later(data.Path(), pictures.Path());
    later.world.Scenes().LoadScene(SceneNames::Endless);
    later.runner.RunFrames(20);
    later.world.Find(ServiceNames::GameServicesObject)->SendMessage(ServiceNames::ShowLeaderboardUI);
    later.runner.RunFrames(2);
    ASSERT_NE(later.world.Find("ServicePanel"), nullptr);
    EXPECT_EQ(later.world.Find("LeaderboardScoresRow1Score")->GetComponent<Text>()->text, "6200");
    EXPECT_EQ(later.world.Find("LeaderboardScoresRow3Score")->GetComponent<Text>()->text, "2000");
    EXPECT_NE(later.world.Find("LeaderboardScoresRow2Latest"), nullptr) << "4100 was posted last";
    Keep(later.Frame(), "leaderboard.png");
}

}  // namespace
}  // namespace kestrava::testing
