#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/services/ScreenCapture.h"
#include "platform/headless/CallRecorder.h"

namespace kestrava {

// Screen capture for tests, with no renderer behind it. A capture records the path and writes a
// small valid image there at once: one grey pixel, as PNG or JPEG. EncodeJpeg checks the picture
// and the quality as a real encoder would, records the picture's size, and returns the same
// one-pixel JPEG whatever the picture shows. Call lines: CaptureToFile(/data/imagetoshare.jpg,
// JPEG), EncodeJpeg(512x512, 75).
class RecordingScreenCapture final : public ScreenCapture, public CallRecorder {
public:
    std::string CaptureToFile(const std::string& path, ImageFormat format) override;
    EncodedImage EncodeJpeg(const Picture& picture, int quality) override;

    // Whether captures write their file: true unless set (false only records the path).
    void SetWritesFiles(bool writes) { writesFiles_ = writes; }

    // The one-pixel images a capture writes.
    static std::span<const std::uint8_t> OnePixelJpeg();
    static std::span<const std::uint8_t> OnePixelPng();

private:
    bool writesFiles_ = true;
};

}  // namespace kestrava
