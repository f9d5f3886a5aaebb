/*
 * Paints the achievement pictures into a fresh library for each test, so the two tests share no
 * state. The first loads the real scene, gathers the picture names held by its components and
 * looks each one up; the second reads pixels, checking the tile shape and comparing the art pair
 * by pair. The export hangs off the shared painting step: each picture goes through a small PNG
 * encoder, and a sheet composed from the whole library follows the same way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "achievements/AchievementBox.h"
#include "achievements/AchievementItem.h"
#include "achievements/Achievements.h"
#include "engine/GameObject.h"
#include "engine/PictureLibrary.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "save/SaveKeys.h"
#include "scenes/AchievementsScene.h"
#include "scenes/AchievementsSceneValues.h"
#include "scenes/pictures/AchievementPictures.h"

// The achievements screen's pictures: every one the scene names is painted, and each achievement
// has a picture of its own. With KESTRAVA_PICTURES_OUT=FOLDER the test also writes every picture
// there as a PNG, to look at.
namespace kestrava::testing {
namespace {

namespace Names = AchievementPictureNames;

// A PNG with the pixels stored uncompressed: enough to look at a picture, no library needed.
std::vector<std::uint8_t> EncodePng(const Picture& picture) {
    // CRC-32 lookup table, one entry per byte value, so that a chunk's checksum takes one step per
    // byte instead of eight. Entry 128 shows the rule: seven shifts bring it to 1, and the eighth
    // turns that into the polynomial itself.
    std::vector<std::uint32_t> table(256);
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // PNG numbers go most significant byte first: a width of 1600 becomes 00 00 06 40.
    auto u32 = [](std::vector<std::uint8_t>& bytes, std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<std::uint8_t>(v >> shift));
        }
    };
    // Appends one chunk to `out`. The length counts the data alone, while the checksum covers type
    // and data but not the length; readers reject a chunk that mixes these up. Empty data is
    // valid, as the closing IEND shows.
    auto chunk = [&](const char* type, const std::vector<std::uint8_t>& data) {
        u32(out, static_cast<std::uint32_t>(data.size()));
        std::vector<std::uint8_t> body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        std::uint32_t crc = 0xFFFFFFFFu;
        for (std::uint8_t b : body) {
            crc = table[(crc ^ b) & 0xFFu] ^ (crc >> 8);
        }
        out.insert(out.end(), body.begin(), body.end());
        u32(out, crc ^ 0xFFFFFFFFu);
    };
    std::vector<std::uint8_t> header;
    u32(header, static_cast<std::uint32_t>(picture.width));
    u32(header, static_cast<std::uint32_t>(picture.height));
    // The three zeros choose deflate, the standard row filters and no interlacing. With the two
    // sizes they make the 13 bytes an IHDR must have.
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA
    chunk("IHDR", header);
    std::vector<std::uint8_t> raw;
    const std::size_t row = static_cast<std::size_t>(picture.width) * 4;
    for (int y = 0; y < picture.height; ++y) {
        // Each row starts with its filter type; 0 means the bytes follow unchanged.
        raw.push_back(0);
        const auto* start = picture.rgba.data() + static_cast<std::size_t>(y) * row;
        raw.insert(raw.end(), start, start + row);
    }
    // The zlib header, then the two Adler-32 sums. They run over the unpacked rows, filter bytes
    // included, and the modulo keeps each within 16 bits so both fit in one number at the end.
    std::vector<std::uint8_t> z = {0x78, 0x01};
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    // A stored deflate block holds at most 65535 bytes, as its length has 16 bits. 70000 bytes
    // become blocks of 65535 and 4465, and only the last carries the final flag 1.
    for (std::size_t at = 0; at < raw.size(); at += 65535) {
        const std::size_t length = std::min<std::size_t>(65535, raw.size() - at);
        z.push_back(at + length == raw.size() ? 1 : 0);
        // Unlike the PNG fields, the block length goes low byte first, followed by its complement:
        // 65535 is written FF FF 00 00.
        z.push_back(static_cast<std::uint8_t>(length & 0xFFu));
        z.push_back(static_cast<std::uint8_t>(length >> 8));
        z.push_back(static_cast<std::uint8_t>(~length & 0xFFu));
        z.push_back(static_cast<std::uint8_t>((~length >> 8) & 0xFFu));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                 raw.begin() + static_cast<std::ptrdiff_t>(at + length));
    }
    u32(z, (b << 16) | a);
    chunk("IDAT", z);
    chunk("IEND", {});
    return out;
}

void WritePng(const std::string& path, const Picture& picture) {
    // Binary mode matters: text mode on Windows would expand each newline byte and ruin the file.
    // The folder must already exist, since a file stream does not create one.
    const std::vector<std::uint8_t> png = EncodePng(picture);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// Every picture side by side on grey, rows as tall as their tallest, to look at them all at once.
Picture ContactSheet(const PictureLibrary& library) {
    constexpr int Width = 1600;
    std::vector<std::vector<const Picture*>> rows(1);
    int x = 0;
    for (const std::string& name : library.Names()) {
        const Picture* picture = library.Find(name);
        // `x` already includes the gaps of 8. Pictures 400 wide start at 0, 408 and 816; a fourth
        // would end at 1624, past 1600, and opens a new row.
        if (x + picture->width > Width) {
            rows.emplace_back();
            x = 0;
        }
        rows.back().push_back(picture);
        x += picture->width + 8;
    }
    // The sheet needs its full height before it can be created, so rows are measured first and
    // drawn second. Both passes must advance by the same tallest-plus-8 step, or the drawing runs
    // off the sheet.
    int height = 0;
    for (const auto& row : rows) {
        int tallest = 0;
        for (const Picture* p : row) {
            tallest = std::max(tallest, p->height);
        }
        height += tallest + 8;
    }
    Picture sheet = Picture::Blank("sheet", Width, height);
    int top = 0;
    for (const auto& row : rows) {
        int left = 0;
        int tallest = 0;
        for (const Picture* p : row) {
            for (int py = 0; py < p->height; ++py) {
                for (int px = 0; px < p->width; ++px) {
                    const Color c = p->At(px, py);
                    // Blends over a 0.35 grey: a clear pixel gives 0.35, and half-clear white
                    // gives 0.5 + 0.175 = 0.675.
                    const float grey = 0.35f * (1.0f - c.a);
                    sheet.Set(left + px, top + py,
                              {c.r * c.a + grey, c.g * c.a + grey, c.b * c.a + grey, 1.0f});
                }
            }
            left += p->width + 8;
            tallest = std::max(tallest, p->height);
        }
        top += tallest + 8;
    }
    return sheet;
}

PictureLibrary Painted() {
    PictureLibrary library;
    AddAchievementPictures(library);
    if (const char* folder = std::getenv("KESTRAVA_PICTURES_OUT")) {
        for (const std::string& name : library.Names()) {
            WritePng(std::string(folder) + "/" + name + ".png", *library.Find(name));
        }
        WritePng(std::string(folder) + "/all.png", ContactSheet(library));
    }
    return library;
}

// How far apart two pictures of the same size are: the mean difference of their channels, 0..1.
float Difference(const Picture& a, const Picture& b) {
    // `b` is indexed by the size of `a`, so the sizes must match. Alpha counts as a channel too:
    // solid black against solid white gives 0.75, not 1.
    double sum = 0.0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i) {
        sum += std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i]));
    }
    return static_cast<float>(sum / (255.0 * static_cast<double>(a.rgba.size())));
}

TEST(AchievementPictures, EveryPictureTheScreenNamesIsPainted) {
    const PictureLibrary library = Painted();
    World world;
    world.Scenes().Register("Achievements", BuildAchievementsScene);
    world.LoadSceneNow("Achievements");
    std::set<std::string> named;
    for (const auto& object : world.Objects()) {
        if (const Image* image = object->GetComponent<Image>(); image && !image->picture.empty()) {
            named.insert(image->picture);
        }
        // Boxes, items and the screen keep picture names in fields of their own, so looking at
        // Image components alone could miss them.
        if (const AchievementBox* box = object->GetComponent<AchievementBox>()) {
            named.insert(box->AchievementImage);
        }
        if (const AchievementItem* item = object->GetComponent<AchievementItem>()) {
            named.insert(item->ShareableTexture);
        }
        if (const Achievements* screen = object->GetComponent<Achievements>()) {
            for (const AchievementCaptionSprite& caption : screen->CaptionImages) {
                named.insert(caption.sprite);
            }
            for (const AchievementSubtitle& subtitle : screen->AchievementSubtitles) {
                named.insert(subtitle.sprite);
            }
        }
    }
    // This finds names without a picture; the exact count of 26 below also notices surplus ones,
    // so adding a picture means changing that count.
    for (const std::string& name : named) {
        EXPECT_TRUE(library.Has(name)) << name;
    }
    // Six achievements with three pictures each, and the screen's eight.
    EXPECT_EQ(library.Size(), 6u * 3u + 8u);
}

TEST(AchievementPictures, EachAchievementHasAPictureOfItsOwnOnATileWithRoundedCorners) {
    const PictureLibrary library = Painted();
    const auto& order = AchievementsSceneValues::AchievementOrder;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Only art and captions are held to the tile shape; subtitles are not checked here.
        for (auto name : {Names::Art(order[i].id), Names::Caption(order[i].id)}) {
            const Picture* picture = library.Find(name);
            ASSERT_NE(picture, nullptr) << name;
            EXPECT_EQ(picture->At(picture->width / 2, picture->height / 2).a, 1.0f) << name << " is solid";
            EXPECT_EQ(picture->At(0, 0).a, 0.0f) << name << " has a rounded corner";
        }
        // Two copies differ by 0; a motif on its own colour differs from any other by far more than 0.05.
        for (std::size_t j = i + 1; j < order.size(); ++j) {
            EXPECT_GT(
                Difference(*library.Find(Names::Art(order[i].id)), *library.Find(Names::Art(order[j].id))),
                0.05f)
                << order[i].id << " and " << order[j].id << " look alike";
        }
    }
}

}  // namespace
}  // namespace kestrava::testing
