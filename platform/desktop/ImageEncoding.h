#pragma once

#include <string>

#include "engine/services/ScreenCapture.h"

namespace kestrava {

// A picture as PNG bytes (8-bit RGBA, rows from the top); a faulty picture is refused.
EncodedImage EncodePng(const Picture& picture);
// A picture as baseline JPEG bytes at `quality` 1–100 (75 is usual); alpha is dropped. A faulty
// picture or a quality outside 1–100 is refused.
EncodedImage EncodeJpeg(const Picture& picture, int quality);
// A decoded picture, or why there is none.
struct DecodedImage {
    Picture picture;
    std::string error;  // empty on success

    bool Ok() const { return error.empty(); }
};
// Reads a JPEG file into a picture (opaque RGBA, named after the path), shrunk by halves until no
// side is above `maxSide` (at most to an eighth).
DecodedImage DecodeImageFile(const std::string& path, int maxSide);
// Either of the two; JPEG at quality 90.
EncodedImage EncodeImage(const Picture& picture, ImageFormat format);

}  // namespace kestrava
