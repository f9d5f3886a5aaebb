/*
 * Writes each request as a call line and stores its value for the getters; nothing is applied to a
 * real screen or process.
 */
#include "platform/headless/RecordingApplication.h"

#include <string>

namespace kestrava {

void RecordingApplication::Quit() {
    Record("Quit()");
    quitRequested_ = true;
}

void RecordingApplication::SetSleepTimeout(SleepTimeout timeout) {
    // A timeout other than Never is written as System, while the getter returns exactly what was
    // passed.
    Record(timeout == SleepTimeout::Never ? "SetSleepTimeout(Never)" : "SetSleepTimeout(System)");
    sleepTimeout_ = timeout;
}

void RecordingApplication::SetRenderingResolution(PixelSize size, bool fullScreen) {
    Record("SetRenderingResolution(" + std::to_string(size.width) + "x" + std::to_string(size.height) +
           (fullScreen ? ", fullScreen)" : ", windowed)"));
    renderingResolution_ = size;
    fullScreen_ = fullScreen;
}

void RecordingApplication::SetTargetFrameRate(int framesPerSecond) {
    Record("SetTargetFrameRate(" + std::to_string(framesPerSecond) + ")");
    targetFrameRate_ = framesPerSecond;
}

}  // namespace kestrava
