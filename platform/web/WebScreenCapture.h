#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/services/ScreenCapture.h"

namespace kestrava {

// The page's screen capture. A capture asked for during a frame is taken from that frame's
// picture once it is drawn, encoded with stb_image_write and written to its file in the page's
// file system the way the game's files are written. The share panel offers it to the player as a
// download (WebShareSheet); a capture alone downloads nothing.
class WebScreenCapture final : public ScreenCapture {
public:
    using FrameSource = std::function<Picture()>;

    explicit WebScreenCapture(FrameSource lastFrame) : lastFrame_(std::move(lastFrame)) {}

    std::string CaptureToFile(const std::string& path, ImageFormat format) override;
    EncodedImage EncodeJpeg(const Picture& picture, int quality) override;
    // Writes the captures asked for from the frame just drawn; each failure goes to the log.
    void WritePending();

private:
    struct Request {
        std::string path;
        ImageFormat format;
    };
    FrameSource lastFrame_;
    std::vector<Request> pending_;
};

// A picture as PNG bytes, or as JPEG at `quality` 1–100; a faulty picture is refused.
EncodedImage EncodeWebImage(const Picture& picture, ImageFormat format, int quality = 90);

}  // namespace kestrava
