#pragma once

namespace kestrava {

// A size in pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

// Whether the screen may dim and sleep while the game runs.
enum class SleepTimeout {
    Never,   // stays lit for as long as the game runs (set by the splash screen)
    System,  // the player's own setting
};

// The running application as the platform sees it: ending it, the screen it fills and how
// finely it draws.
class Application {
public:
    virtual ~Application() = default;

    // Ends the application after the current frame (the menu's exit prompt).
    virtual void Quit() = 0;
    // The screen's current resolution in pixels, 2340×1080 on a phone; 0×0 when unknown.
    virtual PixelSize ScreenSize() = 0;
    // Lets the screen sleep as the system decides, or never.
    virtual void SetSleepTimeout(SleepTimeout timeout) = 0;
    // Draws at `size` pixels (scaled up to fill the screen when full screen); both sides above 0.
    virtual void SetRenderingResolution(PixelSize size, bool fullScreen) = 0;
    // Frames per second to aim for: 60; 0 means as the platform decides.
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;

    // Draws at `scale` of the screen, each side truncated towards zero: 0.75 of 2340×1080 is
    // 1755×810. Refused with a log line when the scale is not in (0, 4] or the screen size is
    // unknown; returns the resolution set, or 0×0.
    PixelSize SetRenderingScale(float scale, bool fullScreen);
};

// No application to speak to: quitting is logged, the screen is unknown, settings go nowhere.
class NullApplication final : public Application {
public:
    void Quit() override;
    PixelSize ScreenSize() override { return {}; }
    void SetSleepTimeout(SleepTimeout) override {}
    void SetRenderingResolution(PixelSize, bool) override {}
    void SetTargetFrameRate(int) override {}
};

}  // namespace kestrava
