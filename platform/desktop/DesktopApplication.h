#pragma once

#include "engine/services/Application.h"

namespace kestrava {

class DesktopWindow;

// The running game as the desktop sees it. Quitting ends the frame loop after the current frame;
// the screen is the window's drawn area; the rendering resolution becomes the fraction of the
// window the scene is drawn at before it is scaled up (the window keeps the mode the player chose
// on the command line: a desktop game does not take the whole screen unasked); the target frame
// rate paces the loop.
class DesktopApplication final : public Application {
public:
    // Frames per second the loop aims at until the game says otherwise.
    static constexpr int DefaultFrameRate = 60;
    // Fraction of the window the scene is drawn at until the game says otherwise.
    static constexpr float DefaultRenderScale = 0.75f;

    explicit DesktopApplication(DesktopWindow& window) : window_(window) {}

    void Quit() override { quitRequested_ = true; }
    PixelSize ScreenSize() override;
    void SetSleepTimeout(SleepTimeout timeout) override;
    void SetRenderingResolution(PixelSize size, bool fullScreen) override;
    void SetTargetFrameRate(int framesPerSecond) override;

    bool QuitRequested() const { return quitRequested_; }
    // Fraction of the window's pixels the scene is drawn at: 0.75 typically.
    float RenderScale() const { return renderScale_; }
    // Frames per second to pace the loop at; 0 leaves it to the screen's refresh.
    int TargetFrameRate() const { return targetFrameRate_; }

private:
    DesktopWindow& window_;
    bool quitRequested_ = false;
    float renderScale_ = DefaultRenderScale;
    int targetFrameRate_ = DefaultFrameRate;
};

}  // namespace kestrava
