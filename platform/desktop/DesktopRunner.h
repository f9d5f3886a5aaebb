#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Platform.h"
#include "engine/RenderScaleController.h"
#include "platform/desktop/DesktopInput.h"

namespace kestrava {

class DesktopApplication;
class DesktopScreenCapture;
class DesktopWindow;
class GlRenderer;
class World;

// Runs a world in real time in the desktop window: each frame takes the window's events as the
// frame's input, advances the world by the real time since the last frame, draws it with the
// renderer, writes the screen captures asked for and shows the picture. The scene is drawn at
// the game's rendering scale or below it, as the frames' times allow (RenderScaleController). The loop is
// paced at the application's target frame rate and ends when the window is closed, the game quits, or a set
// number of frames has run.
class DesktopRunner final : public FrameHooks {
public:
    using Clock = std::chrono::steady_clock;

    DesktopRunner(World& world, DesktopWindow& window, GlRenderer& renderer, DesktopApplication& application,
                  DesktopScreenCapture& capture);
    DesktopRunner(const DesktopRunner&) = delete;
    DesktopRunner& operator=(const DesktopRunner&) = delete;
    ~DesktopRunner() override;

    // Runs frames until the window closes or the game quits, or `frames` frames when above 0.
    // Returns the number of frames run.
    int Run(int frames = 0);

    // Called after every frame is shown with the number of frames run so far (1 after the first);
    // what it does there is not counted in the frame's time.
    void AfterEachFrame(std::function<void(int framesRun)> call) { afterFrame_ = std::move(call); }
    // Where scripted fingers go (the bot's): into the same input as the mouse and touches.
    DesktopInput& Fingers() { return input_; }
    // How long each frame took to run, from taking its input to showing its picture (ms).
    const std::vector<double>& FrameTimes() const { return frameTimes_; }
    // When the first frame was shown; the clock's epoch before it.
    Clock::time_point FirstFrameShown() const { return firstFrameShown_; }
    // The same moment on the system's calendar clock, to compare with other programs' clocks.
    std::chrono::system_clock::time_point FirstFrameShownOnCalendar() const { return firstFrameCalendar_; }

    void PollInput(Input& input) override;
    void Render(World& world) override;

private:
    void UpdateWindowSize();

    World& world_;
    DesktopWindow& window_;
    GlRenderer& renderer_;
    DesktopApplication& application_;
    DesktopScreenCapture& capture_;
    DesktopInput input_;
    RenderScaleController scale_;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    bool closed_ = false;
    bool sceneDrawn_ = false;  // whether the last frame drew the scene, whose scale it may change
    std::uint64_t trimmedLoad_ = 0;  // the scene load after whose first frame freed pages went back
    int framesRun_ = 0;
    Clock::time_point lastStart_{};
    Clock::time_point nextFrameDue_{};
    std::vector<double> frameTimes_;
    std::function<void(int)> afterFrame_;
    Clock::time_point firstFrameShown_{};
    std::chrono::system_clock::time_point firstFrameCalendar_{};
};

// Writes frame times one per line ("12.345", milliseconds) after two comment lines: the
// milliseconds from the start of play to the first frame shown, and the moment that frame was
// shown in nanoseconds since 1970. Returns "" or the reason it could not.
std::string WriteFrameTimes(const std::string& path, const std::vector<double>& frameTimes,
                            double firstFrameMilliseconds,
                            std::chrono::system_clock::time_point firstFrameShown);

}  // namespace kestrava
