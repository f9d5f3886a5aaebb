/*
 * Gives the render tests one shared OpenGL context, a match to draw with it, and helpers to read
 * and keep the result. The context is built on first use and either ends with a renderer or with a
 * message saying what failed, which SetUp turns into a skip. After that a test runs frames, calls
 * Draw for a picture, probes it with PixelAt and writes it out with SavePicture. The save store is
 * static, so the fixture resets it on both sides of each test.
 */
#include "render/RenderFixture.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "bot/BotPlayer.h"
#include "engine/GameObject.h"
#include "save/Common.h"
#include "save/SaveKeys.h"
#include "scenes/Scenes.h"

// The sanitizer build's leak check: fontconfig keeps a pattern and the session bus client that
// SDL's video start-up opens keeps a buffer for the life of the process; neither is ours to free.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name the sanitizer runtime asks for.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }

namespace kestrava::testing {
RenderContext& RenderContext::Get() {
    static RenderContext context;
    return context;
}

// Each failing step returns early with renderer_ still null, which is what Ready() tests. As Get()
// constructs the context once, a failure holds for the whole process and is not tried again.
RenderContext::RenderContext() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        problem_ = std::string("no display to render on (") + SDL_GetError() +
                   "); run under xvfb-run -a -s \"-screen 0 1280x720x24\"";
        return;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow("render tests", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 720,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window_) {
        problem_ = std::string("no window (") + SDL_GetError() + ")";
        return;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        problem_ = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")";
        return;
    }
    auto renderer = std::make_unique<GlRenderer>();
    if (!renderer->Initialise(problem_)) {
        return;
    }
    // Handed over only once initialised, so Ready() cannot be true for a renderer that failed to
    // start.
    renderer_ = std::move(renderer);
}

// A point outside the picture gives black, the same as a truly black pixel, so callers check the
// position first where that matters.
Rgb PixelAt(const Picture& picture, int x, int yFromTop) {
    if (x < 0 || yFromTop < 0 || x >= picture.width || yFromTop >= picture.height) {
        return {};
    }
    // Four bytes a pixel, rows from the top: in a picture 1280 wide, (640, 360) starts at (360 *
    // 1280 + 640) * 4 = 1845760.
    const std::size_t at = (static_cast<std::size_t>(yFromTop) * static_cast<std::size_t>(picture.width) +
                            static_cast<std::size_t>(x)) *
                           4;
    return {picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2]};
}

void SavePicture(const Picture& picture, std::string_view name) {
    const std::filesystem::path folder = KESTRAVA_TEST_OUTPUT;
    // An error here is dropped because a folder that could not be made shows up as a failed fopen
    // just below.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = (folder / std::string(name)).string();
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        ADD_FAILURE() << "cannot write " << path;
        return;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point, so it must be set before the first
    // write call; the branch then frees the structs and closes the file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        ADD_FAILURE() << "cannot encode " << path;
        return;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height),
                 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < picture.height; ++y) {
        png_write_row(png, picture.rgba.data() +
                               static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) * 4);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

RenderedMatch::RenderedMatch() {
    Common::Reset();
    Common::Attach(world);
    RegisterScenes(world);
    runner.SetScreenSize({static_cast<float>(Width), static_cast<float>(Height)});
}

RenderedMatch::~RenderedMatch() {
    // A bot seated for a test plays through the runner's fingers, which go before the world does.
    if (GameObject* bot = world.Find("Bot")) {
        if (auto* player = bot->GetComponent<BotPlayer>()) {
            player->Fingers = nullptr;
        }
    }
    // Comes after the bot is detached, and keeps this test's progress from reaching the next one.
    Common::Reset();
}

// The order matters: Init reads the table from the file, so a level set before it would be lost,
// and saving before the load keeps the level if the store is read again.
void RenderedMatch::RestartPastTheLessons() {
    Common::Init();
    Common::SetUserDataValue("test", SaveKeys::HeroLevel, 1);
    Common::SaveUserData();
    world.Scenes().LoadScene("Game");
    runner.RunFrames(3);
}

void RenderedMatch::SetUp() {
    // The skip returns from SetUp, and GoogleTest then leaves out the test body, so no test draws
    // without a renderer.
    if (!RenderContext::Get().Ready()) {
        GTEST_SKIP() << "Render tests need a display: " << RenderContext::Get().Problem();
    }
    world.Scenes().LoadScene("Game");
    runner.RunFrames(3);
}

// Runs no frames itself: the caller first brings the world to the moment it wants. The picture is
// returned by value, so a later Draw does not change it.
Picture RenderedMatch::Draw(bool smoothEdges) {
    RenderContext::Get().Renderer().Render(world, Width, Height, 0.75f, smoothEdges);
    return RenderContext::Get().Renderer().LastFrame();
}

}  // namespace kestrava::testing
