#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Picture.h"

namespace kestrava {

// Largest side a picture may have: 16384 pixels.
inline constexpr int MaxPictureSide = 16384;

// What is wrong with a picture ("holds 12 bytes, 16 expected for 2×2"), or "" when nothing is.
std::string FindPictureFault(const Picture& picture);

enum class ImageFormat { Png, Jpeg };

// Encoded image bytes, or why there are none.
struct EncodedImage {
    std::vector<std::uint8_t> bytes;
    std::string error;  // empty on success

    bool Ok() const { return error.empty(); }
};

// Pictures of the game: the last rendered frame to a file, and a picture to JPEG bytes.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    // Saves the last rendered frame to `path`; the file is complete by the end of the next
    // frame. Returns "" when the capture is under way, else why it is not.
    virtual std::string CaptureToFile(const std::string& path, ImageFormat format) = 0;
    // Encodes a picture as JPEG at `quality` 1–100 (75 is usual); a faulty picture is refused.
    virtual EncodedImage EncodeJpeg(const Picture& picture, int quality) = 0;
};

// No renderer and no encoder: nothing is captured or encoded, and each call says so.
class NullScreenCapture final : public ScreenCapture {
public:
    std::string CaptureToFile(const std::string& path, ImageFormat) override {
        return "Cannot capture the screen to " + path + ": nothing is drawn in this build";
    }
    EncodedImage EncodeJpeg(const Picture&, int) override { return {{}, "No JPEG encoder in this build"}; }
};

}  // namespace kestrava
