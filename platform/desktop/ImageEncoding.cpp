/*
 * Turns a Picture's RGBA bytes into PNG or JPEG data and reads JPEG files back, with failures
 * returned as text in the result. PNG goes straight through libpng's simplified interface. JPEG
 * goes through two helpers that work on raw buffers, because libjpeg reports a fatal error by a
 * long jump out of the middle of its work. The functions around those helpers own the vectors and
 * strings, convert between RGBA and RGB, and free the C buffers the helpers hand over.
 */
#include "platform/desktop/ImageEncoding.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Files.h"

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
    // The stride counts components, one byte each in this format, so a picture 640 pixels wide has
    // 2560. A positive stride means that the first row in memory is the top one.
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
    // The second call leaves in `size` the number of bytes it wrote, so the vector ends exactly
    // where the PNG does.
    bytes.resize(size);
    return {std::move(bytes), {}};
}

namespace {

// libjpeg's own error handler ends the process; this one returns to the encoder with the message.
struct JpegError {
    // Has to stay the first member: libjpeg knows only this part, and OnJpegError casts its
    // address back to the whole JpegError.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg does not expect error_exit to return. The message is formatted first, while the codec
// object is still intact, and then control goes back to the setjmp of the helper that was running.
void OnJpegError(j_common_ptr info) {
    auto* error = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->jump, 1);
}

// Decompresses JPEG bytes into RGB rows in a buffer of malloc (*rgb, freed by the caller), at the
// largest of 1/1, 1/2, 1/4 and 1/8 of its size that has no side above `maxSide` (or 1/8); false
// with `error.message` set on failure. Only plain C objects live here, as in CompressJpeg.
bool DecompressJpeg(const unsigned char* bytes, unsigned long size, int maxSide, JpegError& error,
                    unsigned char** rgb, int* width, int* height) {
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = OnJpegError;
    *rgb = nullptr;
    // setjmp gives 0 when first passed and 1 when OnJpegError jumps back. The pointer behind `rgb`
    // belongs to the caller, so a block allocated before the jump is still found here and freed;
    // before the allocation it is null, which free accepts.
    if (setjmp(error.jump) != 0) {
        jpeg_destroy_decompress(&info);
        std::free(*rgb);
        *rgb = nullptr;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, size);
    jpeg_read_header(&info, TRUE);
    // Set after the header is read, since reading it fills in the default output settings. Three
    // components for each pixel is what the stride below counts on.
    info.out_color_space = JCS_RGB;
    info.scale_num = 1;
    info.scale_denom = 1;
    // With a `maxSide` of 1024, a 4000 by 3000 photo is tried at 4000, 2000 and 1000, and stops at
    // a denominator of 4, giving 1000 by 750. The decoder does the shrinking itself, so the
    // full-size pixels are never held in memory.
    while (info.scale_denom < 8 && (info.image_width / info.scale_denom > static_cast<unsigned>(maxSide) ||
                                    info.image_height / info.scale_denom > static_cast<unsigned>(maxSide))) {
        info.scale_denom *= 2;
    }
    // The output width and height are settled by this call from the scale chosen above, so the
    // buffer can only be measured after it.
    jpeg_start_decompress(&info);
    const std::size_t stride = std::size_t{info.output_width} * 3;
    *rgb = static_cast<unsigned char*>(std::malloc(stride * info.output_height));
    // This failure does not come through OnJpegError, so the clean-up and the message are done by
    // hand.
    if (*rgb == nullptr) {
        jpeg_destroy_decompress(&info);
        std::snprintf(error.message, sizeof error.message, "out of memory");
        return false;
    }
    // Each read moves output_scanline on by the rows delivered, which both picks the next row's
    // address and ends the loop.
    while (info.output_scanline < info.output_height) {
        unsigned char* row = *rgb + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    *width = static_cast<int>(info.output_width);
    *height = static_cast<int>(info.output_height);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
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
    // The defaults depend on the input colour space, so that is set before this call, and the
    // quality after it, as the defaults would overwrite it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const std::size_t row = static_cast<std::size_t>(width) * 3;
    while (info.next_scanline < info.image_height) {
        // libjpeg's row type is not const, though the compressor only reads the rows.
        auto* line = const_cast<unsigned char*>(rgb + info.next_scanline * row);
        jpeg_write_scanlines(&info, &line, 1);
    }
    // Flushes the last bytes and stores the final buffer and length through `out` and `outSize`;
    // before this they do not describe a whole image.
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
    // Pixel 2, for example, is copied from bytes 8 to 10 into bytes 6 to 8, and its alpha in byte
    // 11 is left behind.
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
    // libjpeg's memory destination allocates with malloc, hence free and not delete. A buffer that
    // is still null is fine here.
    std::free(buffer);
    return result;
}

EncodedImage EncodeImage(const Picture& picture, ImageFormat format) {
    return format == ImageFormat::Png ? EncodePng(picture) : EncodeJpeg(picture, 90);
}

DecodedImage DecodeImageFile(const std::string& path, int maxSide) {
    const Files::ReadResult read = Files::ReadAll(path);
    if (!read.Ok()) {
        return {{}, read.error};
    }
    // Every JPEG starts with the bytes FF D8. This only turns away other kinds of file early;
    // damage further in is found by the decoder.
    if (read.bytes.size() < 3 || read.bytes[0] != 0xFF || read.bytes[1] != 0xD8) {
        return {{}, path + " is not a JPEG"};
    }
    JpegError error{};
    unsigned char* rgb = nullptr;
    int width = 0;
    int height = 0;
    // On failure the helper has already freed its buffer, so there is nothing to release on this
    // path.
    if (!DecompressJpeg(read.bytes.data(), read.bytes.size(), maxSide, error, &rgb, &width, &height)) {
        return {{}, "Cannot decode " + path + ": " + error.message};
    }
    Picture picture = Picture::Blank(path, width, height);
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    for (std::size_t i = 0; i < pixels; ++i) {
        picture.rgba[i * 4] = rgb[i * 3];
        picture.rgba[i * 4 + 1] = rgb[i * 3 + 1];
        picture.rgba[i * 4 + 2] = rgb[i * 3 + 2];
        picture.rgba[i * 4 + 3] = 255;
    }
    std::free(rgb);
    return {std::move(picture), {}};
}

}  // namespace kestrava
