/*
 * Stores and reads pixels as four bytes each in one row-by-row array, converting to and from float
 * channels on the way. Fault checks that the array matches the size, which At and Set rely on.
 */
#include "engine/Picture.h"

#include <algorithm>
#include <cmath>

namespace kestrava {

namespace {

std::uint8_t ToByte(float channel) {
    // Rounds to the nearest step, so 0.5 becomes 127.5 and then 128 rather than being cut to 127.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

float ToChannel(std::uint8_t byte) { return static_cast<float>(byte) / 255.0f; }

// In a picture 4 wide, pixel (2, 1) starts at (1 * 4 + 2) * 4 = 24. Nothing here checks the range,
// so callers must pass coordinates inside the picture.
std::size_t Offset(const Picture& picture, int x, int y) {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
            static_cast<std::size_t>(x)) *
           4;
}

}  // namespace

Picture Picture::Blank(std::string name, int width, int height) {
    Picture picture{std::move(name), width, height, {}};
    // A size without area leaves the pixels empty for Fault to report; a negative one would turn
    // into a huge count when cast.
    if (width > 0 && height > 0) {
        picture.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    }
    return picture;
}

Color Picture::At(int x, int y) const {
    const std::size_t at = Offset(*this, x, y);
    return {ToChannel(rgba[at]), ToChannel(rgba[at + 1]), ToChannel(rgba[at + 2]), ToChannel(rgba[at + 3])};
}

void Picture::Set(int x, int y, Color color) {
    const std::size_t at = Offset(*this, x, y);
    rgba[at] = ToByte(color.r);
    rgba[at + 1] = ToByte(color.g);
    rgba[at + 2] = ToByte(color.b);
    rgba[at + 3] = ToByte(color.a);
}

std::string Picture::Fault() const {
    if (name.empty()) {
        return "it has no name";
    }
    if (width <= 0 || height <= 0) {
        return "its size is " + std::to_string(width) + "x" + std::to_string(height);
    }
    // Widened before multiplying, so a large picture does not overflow int.
    const std::size_t expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (rgba.size() != expected) {
        return "it has " + std::to_string(rgba.size()) + " bytes of pixels for " + std::to_string(width) +
               "x" + std::to_string(height) + " (" + std::to_string(expected) + " expected)";
    }
    return "";
}

}  // namespace kestrava
