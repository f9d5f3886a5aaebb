#pragma once

#include "engine/services/Application.h"

namespace kestrava {

class WebCanvas;

// The page as the game's application: its screen is the canvas; quitting ends the frame loop (the
// page then says how to play again). The browser paces the frames at the screen's refresh, so a
// target frame rate is noted and left to it; the screen's sleep is the browser's to decide.
class WebApplication final : public Application {
public:
    // Fraction of the canvas the scene is drawn at until the game says otherwise.
    static constexpr float DefaultRenderScale = 0.75f;

    explicit WebApplication(const WebCanvas& canvas) : canvas_(canvas) {}

    void Quit() override { quitRequested_ = true; }
    PixelSize ScreenSize() override;
    void SetSleepTimeout(SleepTimeout) override {}
    void SetRenderingResolution(PixelSize size, bool fullScreen) override;
    void SetTargetFrameRate(int) override {}

    bool QuitRequested() const { return quitRequested_; }
    // Fraction of the canvas's pixels the scene is drawn at: 0.75 typically.
    float RenderScale() const { return renderScale_; }

private:
    const WebCanvas& canvas_;
    bool quitRequested_ = false;
    float renderScale_ = DefaultRenderScale;
};

}  // namespace kestrava
