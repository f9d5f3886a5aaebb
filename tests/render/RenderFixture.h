#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "common/HeadlessWorld.h"
#include "engine/services/ScreenCapture.h"
#include "platform/desktop/render/GlRenderer.h"

namespace kestrava::testing {

// A hidden 1280 × 720 window with an OpenGL 3.3 core context, shared by the tests of a suite,
// and a renderer on it. Without a display every test is skipped with a message saying so.
class RenderContext {
public:
    static RenderContext& Get();
    bool Ready() const { return renderer_ != nullptr; }
    const std::string& Problem() const { return problem_; }
    GlRenderer& Renderer() { return *renderer_; }

private:
    RenderContext();
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
    std::string problem_;
};

// A colour read from a picture.
struct Rgb {
    int r = 0, g = 0, b = 0;
};
Rgb PixelAt(const Picture& picture, int x, int yFromTop);
// Writes the picture as a PNG file named `name` in the suite's output folder in the build folder
// (build/test-output/render/), so that a person can look at what was checked.
void SavePicture(const Picture& picture, std::string_view name);

// The match scene "Game" loaded headless, rendered on the shared context at 1280 × 720.
class RenderedMatch : public HeadlessWorld {
protected:
    static constexpr int Width = 1280;
    static constexpr int Height = 720;

    RenderedMatch();
    ~RenderedMatch() override;
    void SetUp() override;
    // Loads the match again for a player past the lessons (hero level 1) and plays its first
    // frames.
    void RestartPastTheLessons();
    // Renders the world as it is now at the start's scale of 0.75 and returns the picture; the
    // scene's edges are smoothed on the way up unless told otherwise.
    Picture Draw(bool smoothEdges = true);
};

}  // namespace kestrava::testing
