#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/services/ScreenCapture.h"

namespace kestrava {

// The desktop's screen capture. A capture asked for during a frame is taken from that frame's
// picture once it is drawn, before it is shown, and written as PNG or JPEG the way the game's
// files are: to a temporary file beside the target, then renamed over it.
class DesktopScreenCapture final : public ScreenCapture {
public:
    // Asks for the drawn frame's picture; empty when nothing can be read back.
    using FrameSource = std::function<Picture()>;

    explicit DesktopScreenCapture(FrameSource lastFrame) : lastFrame_(std::move(lastFrame)) {}

    // Takes the path; the file is written after this frame is drawn. Refuses an empty path.
    std::string CaptureToFile(const std::string& path, ImageFormat format) override;
    EncodedImage EncodeJpeg(const Picture& picture, int quality) override;

    // Writes the captures asked for so far from the frame just drawn (the window calls it
    // between drawing and showing); each failure is written to the log.
    void WritePending();
    // Whether a capture waits for a drawn frame.
    bool HasPending() const { return !pending_.empty(); }
    // Why the last capture written failed, or "" when it succeeded (or none was written yet).
    const std::string& LastError() const { return lastError_; }

private:
    struct Request {
        std::string path;
        ImageFormat format;
    };

    FrameSource lastFrame_;
    std::vector<Request> pending_;
    std::string lastError_;
};

}  // namespace kestrava
