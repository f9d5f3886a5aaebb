#pragma once

#include "engine/services/Application.h"
#include "platform/headless/CallRecorder.h"

namespace kestrava {

// The application for tests: records every request and keeps the settings it was given; the
// screen is 1920×1080 unless set. Call lines: Quit(), SetSleepTimeout(Never),
// SetRenderingResolution(1440x810, fullScreen), SetTargetFrameRate(60).
class RecordingApplication final : public Application, public CallRecorder {
public:
    void Quit() override;
    PixelSize ScreenSize() override { return screenSize_; }
    void SetSleepTimeout(SleepTimeout timeout) override;
    void SetRenderingResolution(PixelSize size, bool fullScreen) override;
    void SetTargetFrameRate(int framesPerSecond) override;

    void SetScreenSize(PixelSize size) { screenSize_ = size; }

    bool QuitRequested() const { return quitRequested_; }
    SleepTimeout Sleep() const { return sleepTimeout_; }
    PixelSize RenderingResolution() const { return renderingResolution_; }  // 0×0 until set
    bool FullScreen() const { return fullScreen_; }
    int TargetFrameRate() const { return targetFrameRate_; }

private:
    PixelSize screenSize_{1920, 1080};
    bool quitRequested_ = false;
    SleepTimeout sleepTimeout_ = SleepTimeout::System;
    PixelSize renderingResolution_;
    bool fullScreen_ = false;
    int targetFrameRate_ = 0;
};

}  // namespace kestrava
