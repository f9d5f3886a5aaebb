/*
 * Checks a picture's sides and then its byte count, and words the first fault found as a message
 * for the caller.
 */
#include "engine/services/ScreenCapture.h"

namespace kestrava {

std::string FindPictureFault(const Picture& picture) {
    const std::string size = std::to_string(picture.width) + "×" + std::to_string(picture.height);
    if (picture.width <= 0 || picture.height <= 0 || picture.width > MaxPictureSide ||
        picture.height > MaxPictureSide) {
        return "a picture of " + size + " pixels cannot be: each side must be 1 to " +
               std::to_string(MaxPictureSide);
    }
    // The side check above keeps this product to at most 16384 × 16384 × 4 = 1073741824; a 2×2
    // picture needs 16 bytes.
    const std::size_t expected =
        static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4;
    if (picture.rgba.size() != expected) {
        return "the picture holds " + std::to_string(picture.rgba.size()) + " bytes, " +
               std::to_string(expected) + " expected for " + size;
    }
    return {};
}

}  // namespace kestrava
