#include "platform/desktop/ImageEncoding.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace kestrava {

EncodedImage EncodePng(const Picture& picture) {
    if (std::string fault = FindPictureFault(picture); !fault.empty()) {
        return {{}, "Cannot encode a PNG: " + fault};
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    const png_int_32 stride = picture.width * 4;
    png_alloc_size_t size = 0;
    // The first call measures, the second writes.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, picture.rgba.data(), stride, nullptr) == 0) {
        std::string error = std::string("Cannot encode a PNG: ") + image.message;
        png_image_free(&image);
        return {{}, error};
    }
    std::vector<std::uint8_t> bytes(size);
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.rgba.data(), stride, nullptr) ==
        0) {
        std::string error = std::string("Cannot encode a PNG: ") + image.message;
        png_image_free(&image);
        return {{}, error};
    }
    bytes.resize(size);
    return {std::move(bytes), {}};
}

namespace {

// libjpeg's own error handler ends the process; this one returns to the encoder with the message.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnJpegError(j_common_ptr info) {
    auto* error = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->jump, 1);
}

// Compresses RGB rows into a buffer libjpeg allocates; false with `error.message` set on failure.
// Only plain C objects live here, as a long jump leaves no destructors to run.
bool CompressJpeg(const unsigned char* rgb, int width, int height, int quality, JpegError& error,
                  unsigned char** out, unsigned long* outSize) {
    jpeg_compress_struct info{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = OnJpegError;
    if (setjmp(error.jump) != 0) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, outSize);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const std::size_t row = static_cast<std::size_t>(width) * 3;
    while (info.next_scanline < info.image_height) {
        auto* line = const_cast<unsigned char*>(rgb + info.next_scanline * row);
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

EncodedImage EncodeJpeg(const Picture& picture, int quality) {
    if (std::string fault = FindPictureFault(picture); !fault.empty()) {
        return {{}, "Cannot encode a JPEG: " + fault};
    }
    if (quality < 1 || quality > 100) {
        return {{}, "Cannot encode a JPEG at quality " + std::to_string(quality) + ": it must be 1 to 100"};
    }
    const std::size_t pixels =
        static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
    std::vector<unsigned char> rgb(pixels * 3);
    for (std::size_t i = 0; i < pixels; ++i) {
        rgb[i * 3] = picture.rgba[i * 4];
        rgb[i * 3 + 1] = picture.rgba[i * 4 + 1];
        rgb[i * 3 + 2] = picture.rgba[i * 4 + 2];
    }
    JpegError error{};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool ok = CompressJpeg(rgb.data(), picture.width, picture.height, quality, error, &buffer, &size);
    EncodedImage result;
    if (ok) {
        result.bytes.assign(buffer, buffer + size);
    } else {
        result.error = std::string("Cannot encode a JPEG: ") + error.message;
    }
    std::free(buffer);
    return result;
}

EncodedImage EncodeImage(const Picture& picture, ImageFormat format) {
    return format == ImageFormat::Png ? EncodePng(picture) : EncodeJpeg(picture, 90);
}

}  // namespace kestrava
