/*
 * Splits a screen capture into a request and a later write. CaptureToFile only queues the path and
 * format, so its empty return means accepted, not written; WritePending later takes one picture
 * and encodes it for each queued request, leaving failures in lastError_ and the log.
 */
#include "platform/desktop/DesktopScreenCapture.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "platform/desktop/ImageEncoding.h"

namespace kestrava {

std::string DesktopScreenCapture::CaptureToFile(const std::string& path, ImageFormat format) {
    if (path.empty()) {
        return "Cannot capture the screen: no file named";
    }
    pending_.push_back({path, format});
    return {};
}

EncodedImage DesktopScreenCapture::EncodeJpeg(const Picture& picture, int quality) {
    return kestrava::EncodeJpeg(picture, quality);
}

void DesktopScreenCapture::WritePending() {
    if (pending_.empty()) {
        return;
    }
    const Picture frame = lastFrame_ ? lastFrame_() : Picture{};
    for (const Request& request : pending_) {
        const EncodedImage image = EncodeImage(frame, request.format);
        if (!image.Ok()) {
            lastError_ = "Screen capture to " + request.path + " failed: " + image.error;
        } else if (const Files::Result written = Files::WriteAllAtomic(request.path, image.bytes);
                   !written.Ok()) {
            lastError_ = "Screen capture failed: " + written.error;
        } else {
            // The last request decides: a failure followed by a success leaves lastError_ empty.
            lastError_.clear();
            continue;
        }
        Log::Error(lastError_);
    }
    pending_.clear();
}

}  // namespace kestrava
