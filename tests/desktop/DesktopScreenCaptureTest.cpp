/*
 * Checks that a capture request is only queued until WritePending runs, which takes a frame from
 * the function given to the constructor and writes the files. The results are decoded again with
 * libpng and libjpeg directly, so the encoders are not judged by their own code. The failure cases
 * look at where an error appears: in the request's return value, in LastError and the log after
 * the write, or in the encoded image's own result. Real files go into a temporary folder, whose
 * entries are counted to show that nothing else was left there.
 */
#include "platform/desktop/DesktopScreenCapture.h"

#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <jpeglib.h>

#include "engine/Files.h"
#include "engine/Log.h"
#include "platform/desktop/ImageEncoding.h"
#include "platform/headless/TemporaryFolder.h"

// Captures written as a player's image viewer would read them back.
namespace kestrava {
namespace {

// A 4×2 frame: the top row red, green, blue, white; the bottom row black.
Picture TestFrame() {
    Picture picture;
    picture.width = 4;
    picture.height = 2;
    // Four bytes a pixel with the top row first: 4 × 2 × 4 = 32 bytes. The truncated picture
    // further down relies on this exact size.
    picture.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255,
                    0,   0, 0, 255, 0, 0,   0, 255, 0, 0, 0,   255, 0,   0,   0,   255};
    return picture;
}

// Gives back an empty picture, 0×0 with no bytes, when the file can't be opened or decoded, so a
// failed read shows up as a wrong width in the caller. libpng wants the version set before the
// read begins, and frees its own state when either step fails or the read finishes.
Picture ReadPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Picture picture;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        return picture;
    }
    // Set between begin and finish: it makes libpng convert whatever the file holds to 8-bit RGBA,
    // and PNG_IMAGE_SIZE below depends on it. A row stride of 0 in the finishing call means
    // tightly packed rows, top row first, the same layout as TestFrame.
    image.format = PNG_FORMAT_RGBA;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr) == 0) {
        return {};
    }
    return picture;
}

// RGB, 3 bytes a pixel.
Picture ReadJpeg(const std::vector<std::uint8_t>& bytes) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr error{};
    // The error manager has to be in place before the decompressor is created, since creation
    // already reports through it.
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    Picture picture;
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return picture;
    }
    // Reading the header fills in a default colour space, so the choice must come after it, and
    // before the start call, which settles the output size used for the buffer.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    picture.width = static_cast<int>(info.output_width);
    picture.height = static_cast<int>(info.output_height);
    picture.rgba.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) *
                        3);
    while (info.output_scanline < info.output_height) {
        // libjpeg advances output_scanline with each row it reads, so the target is worked out
        // anew every time: for a picture 4 wide, row 1 starts at byte 1 × 4 × 3 = 12.
        JSAMPROW row = picture.rgba.data() + static_cast<std::size_t>(info.output_scanline) *
                                                 static_cast<std::size_t>(picture.width) * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return picture;
}

// Counts the folder's direct entries, subfolders included, without going into them.
std::size_t FilesIn(const std::string& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++count;
    }
    return count;
}

// Both requests are made before the one write, and the counter shows that they share a single
// frame instead of reading one each.
TEST(DesktopScreenCapture, TheFrameDrawnAfterTheRequestIsWrittenAsAPngAndAJpegThatReadBack) {
    Log::SetEchoToStderr(false);
    TemporaryFolder folder("capture");
    int framesRead = 0;
    DesktopScreenCapture capture([&] {
        ++framesRead;
        return TestFrame();
    });
    EXPECT_EQ(capture.CaptureToFile(folder.FilePath("shot.png"), ImageFormat::Png), "");
    EXPECT_EQ(capture.CaptureToFile(folder.FilePath("shot.jpg"), ImageFormat::Jpeg), "");
    EXPECT_TRUE(capture.HasPending());
    EXPECT_FALSE(Files::Exists(folder.FilePath("shot.png")));  // nothing before the frame is drawn

    capture.WritePending();
    EXPECT_EQ(framesRead, 1);
    EXPECT_FALSE(capture.HasPending());
    EXPECT_EQ(capture.LastError(), "");
    EXPECT_EQ(FilesIn(folder.Path()), 2u);  // no temporary left beside them

    const Picture png = ReadPng(folder.FilePath("shot.png"));
    EXPECT_EQ(png.width, 4);
    EXPECT_EQ(png.height, 2);
    EXPECT_EQ(png.rgba, TestFrame().rgba);

    const Files::ReadResult jpegFile = Files::ReadAll(folder.FilePath("shot.jpg"));
    ASSERT_TRUE(jpegFile.Ok());
    const Picture jpeg = ReadJpeg(jpegFile.bytes);
    ASSERT_EQ(jpeg.width, 4);
    ASSERT_EQ(jpeg.height, 2);
    // Lossy, and colour is shared between neighbours: the top row stays bright, the bottom dark.
    for (std::size_t x = 0; x < 4; ++x) {
        // Sums run from 0 to 765. A pure red, green or blue pixel starts at 255 and a black one at
        // 0, so the limits of 100 and 80 leave room for JPEG's losses. The 12 skips the top row's
        // 4 pixels of 3 bytes.
        const int top = jpeg.rgba[x * 3] + jpeg.rgba[x * 3 + 1] + jpeg.rgba[x * 3 + 2];
        const int bottom = jpeg.rgba[12 + x * 3] + jpeg.rgba[12 + x * 3 + 1] + jpeg.rgba[12 + x * 3 + 2];
        EXPECT_GT(top, 100) << "column " << x;
        EXPECT_LT(bottom, 80) << "column " << x;
    }

    // Nothing more is written until the next request.
    capture.WritePending();
    EXPECT_EQ(framesRead, 1);
}

TEST(DesktopScreenCapture, ACaptureThatCannotBeWrittenSaysWhyAndLeavesNoFile) {
    Log::SetEchoToStderr(false);
    Log::Clear();
    TemporaryFolder folder("capture");
    Picture frame;  // nothing drawn yet
    // Captured by reference, so assigning to the frame later changes what the next write receives.
    DesktopScreenCapture capture([&] { return frame; });
    // An empty path is turned down by the request itself, with no write needed to learn of it.
    EXPECT_NE(capture.CaptureToFile("", ImageFormat::Png), "");

    capture.CaptureToFile(folder.FilePath("nothing.png"), ImageFormat::Png);
    capture.WritePending();
    EXPECT_NE(capture.LastError().find("nothing.png"), std::string::npos);
    EXPECT_FALSE(Files::Exists(folder.FilePath("nothing.png")));

    // With a good picture in place, the only obstacle left is the folder that doesn't exist. The
    // final count of 0 also shows that the capture didn't create that folder.
    frame = TestFrame();
    capture.CaptureToFile(folder.FilePath("missing/folder/shot.png"), ImageFormat::Png);
    capture.WritePending();
    EXPECT_NE(capture.LastError(), "");
    EXPECT_TRUE(Log::Contains("Screen capture failed"));
    EXPECT_EQ(FilesIn(folder.Path()), 0u);
}

TEST(DesktopScreenCapture, EncodesJpegOnlyForASoundPictureAndQuality) {
    // Built without a frame function: EncodeJpeg works on the picture it is handed.
    DesktopScreenCapture capture({});
    const EncodedImage good = capture.EncodeJpeg(TestFrame(), 75);
    ASSERT_TRUE(good.Ok()) << good.error;
    EXPECT_EQ(ReadJpeg(good.bytes).width, 4);
    EXPECT_GT(capture.EncodeJpeg(TestFrame(), 100).bytes.size(),
              capture.EncodeJpeg(TestFrame(), 1).bytes.size());

    Picture truncated = TestFrame();
    // Leaves 31 bytes where 4×2 pixels need 32; both encoders must notice instead of reading past
    // the end.
    truncated.rgba.pop_back();
    EXPECT_FALSE(capture.EncodeJpeg(truncated, 75).Ok());
    EXPECT_FALSE(EncodePng(truncated).Ok());
    // 0 and 101 lie just outside the accepted qualities, next to the 1 and 100 used above.
    EXPECT_FALSE(capture.EncodeJpeg(TestFrame(), 0).Ok());
    EXPECT_FALSE(capture.EncodeJpeg(TestFrame(), 101).Ok());
}

}  // namespace
}  // namespace kestrava
