#pragma once

#include "engine/services/ScreenCapture.h"

namespace kestrava {

// A picture as PNG bytes (8-bit RGBA, rows from the top); a faulty picture is refused.
EncodedImage EncodePng(const Picture& picture);
// A picture as baseline JPEG bytes at `quality` 1–100 (75 is usual); alpha is dropped. A faulty
// picture or a quality outside 1–100 is refused.
EncodedImage EncodeJpeg(const Picture& picture, int quality);
// Either of the two; JPEG at quality 90.
EncodedImage EncodeImage(const Picture& picture, ImageFormat format);

}  // namespace kestrava
