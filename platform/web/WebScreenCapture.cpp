/*
 * Queues requests for screen captures and, once a frame has been drawn, turns that frame into PNG
 * or JPEG bytes and writes them to the files asked for. CaptureToFile only adds to the queue;
 * WritePending reads the frame, encodes it for each request and then empties the queue, so a
 * failed capture is logged and not tried again. EncodeJpeg goes through the same encoder without
 * touching the queue.
 */
#include "platform/web/WebScreenCapture.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include "engine/Files.h"
#include "engine/Log.h"

namespace kestrava {

namespace {

// stb may hand over an image in several pieces, so each call adds to the end of the vector behind
// `context`.
void Append(void* context, void* data, int size) {
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(context);
    const auto* start = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), start, start + size);
}

}  // namespace

EncodedImage EncodeWebImage(const Picture& picture, ImageFormat format, int quality) {
    EncodedImage image;
    if (std::string fault = FindPictureFault(picture); !fault.empty()) {
        image.error = fault;
        return image;
    }
    if (format == ImageFormat::Jpeg && (quality < 1 || quality > 100)) {
        image.error = "JPEG quality " + std::to_string(quality) + " is not 1 to 100";
        return image;
    }
    const int ok = format == ImageFormat::Png
                       ? stbi_write_png_to_func(Append, &image.bytes, picture.width, picture.height, 4,
                                                picture.rgba.data(), picture.width * 4)
                       : stbi_write_jpg_to_func(Append, &image.bytes, picture.width, picture.height, 4,
                                                picture.rgba.data(), quality);
    // Pieces may already have been appended when the encoder fails; clearing them keeps half an
    // image out of the result.
    if (ok == 0) {
        image.bytes.clear();
        image.error = "the picture could not be encoded";
    }
    return image;
}

std::string WebScreenCapture::CaptureToFile(const std::string& path, ImageFormat format) {
    if (path.empty()) {
        return "Cannot capture the screen: no file named";
    }
    // The empty answer means only that the request is queued; a later encoding or write error
    // reaches the log, not this caller.
    pending_.push_back({path, format});
    return {};
}

EncodedImage WebScreenCapture::EncodeJpeg(const Picture& picture, int quality) {
    return EncodeWebImage(picture, ImageFormat::Jpeg, quality);
}

void WebScreenCapture::WritePending() {
    if (pending_.empty()) {
        return;
    }
    // The frame is read back once for all requests. Without a source, an empty Picture goes to the
    // encoder's fault check.
    const Picture frame = lastFrame_ ? lastFrame_() : Picture{};
    for (const Request& request : pending_) {
        const EncodedImage image = EncodeWebImage(frame, request.format);
        if (!image.Ok()) {
            Log::Error("Screen capture to " + request.path + " failed: " + image.error);
            continue;
        }
        if (const Files::Result written = Files::WriteAllAtomic(request.path, image.bytes); !written.Ok()) {
            Log::Error("Screen capture failed: " + written.error);
        }
    }
    pending_.clear();
}

}  // namespace kestrava
