/*
 * Packs glyph bitmaps into one square texture, left to right in rows, and hands out their texture
 * coordinates. Find makes a missing glyph, reserves its place and queues its pixels; Bind later
 * uploads the queue, so text must be looked up before the Bind it is drawn with. The font may be
 * opened by a background task, and Settle collects that result before the face or the texture is
 * used.
 */
#include "platform/desktop/render/FontAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Work.h"

namespace kestrava {

FontAtlas::FontAtlas() = default;

FontAtlas::~FontAtlas() {
    if (texture_ != 0) {
        glDeleteTextures(1, &texture_);
    }
}

bool FontAtlas::IsOpen() {
    Settle();
    return open_;
}

bool FontAtlas::Open(std::string& error) {
    Settle();
    open_ = face_.Open(error);
    if (open_) {
        MakeTexture();
    }
    return open_;
}

void FontAtlas::OpenSoon() {
    Settle();
    // The task touches only face_ and returns its outcome; the texture is left to Settle, since GL
    // calls need the context current on the calling thread.
    opening_ = StartWork([this] {
        std::string error;
        const bool opened = face_.Open(error);
        return std::pair{opened, error};
    });
}

void FontAtlas::Settle() {
    if (!opening_.valid()) {
        return;
    }
    // get() empties the future, so later calls return at the check above and the texture is made
    // once per opening.
    const auto [opened, error] = opening_.get();
    open_ = opened;
    if (open_) {
        MakeTexture();
    } else {
        Log::Warning(error);
    }
}

void FontAtlas::MakeTexture() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Size, Size, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    // Clear through a band of 64 rows: the space around each glyph must be empty, so that its
    // edges never borrow from a neighbour when filtered.
    constexpr int BandRows = 64;
    const std::vector<std::uint8_t> clear(static_cast<std::size_t>(Size) * BandRows, 0);
    for (int row = 0; row < Size; row += BandRows) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, Size, BandRows, GL_RED, GL_UNSIGNED_BYTE, clear.data());
    }
}

int FontAtlas::PixelSize(float lineHeight) {
    // Steps of 4 pixels up to 48, then of 12: a scaled label reuses the glyphs of a near size.
    const int wanted = std::clamp(static_cast<int>(std::lround(lineHeight)), 8, 200);
    // Both branches round up: 30 gives 32, 49 gives 60, and the top of the range, 200, gives 204.
    return wanted <= 48 ? (wanted + 3) / 4 * 4 : (wanted + 11) / 12 * 12;
}

float FontAtlas::LineHeight(int pixelSize) const { return static_cast<float>(pixelSize) * 1.17f; }

float FontAtlas::Ascender(int pixelSize) const { return static_cast<float>(pixelSize) * 0.93f; }

const Glyph* FontAtlas::Find(char32_t codepoint, int pixelSize) {
    if (!IsOpen()) {
        return nullptr;
    }
    // The size fills the upper 32 bits and the codepoint the lower, so one character at two sizes
    // has two entries.
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codepoint;
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) {
        return &found->second;
    }
    if (full_) {
        return nullptr;
    }
    GlyphBitmap bitmap;
    if (!face_.Render(codepoint, pixelSize, bitmap)) {
        return nullptr;
    }
    const int w = bitmap.width;
    const int h = bitmap.height;
    // With penX_ at 1000 a glyph 22 wide still fits (1023), while one 23 wide reaches 1024 and
    // starts a new row.
    if (penX_ + w + 1 >= Size) {
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (penY_ + h + 1 >= Size) {
        full_ = true;  // a full atlas draws no new glyphs; those it has stay
        return nullptr;
    }
    // A glyph without pixels, such as a space, needs no upload but is still stored for its
    // advance.
    if (w > 0 && h > 0) {
        pending_.push_back({penX_, penY_, w, h, std::move(bitmap.coverage)});
    }
    Glyph glyph;
    const auto size = static_cast<float>(Size);
    glyph.u0 = static_cast<float>(penX_) / size;
    glyph.v0 = static_cast<float>(penY_) / size;
    glyph.u1 = static_cast<float>(penX_ + w) / size;
    glyph.v1 = static_cast<float>(penY_ + h) / size;
    glyph.width = static_cast<float>(w);
    glyph.height = static_cast<float>(h);
    glyph.left = static_cast<float>(bitmap.left);
    glyph.top = static_cast<float>(bitmap.top);
    glyph.advance = bitmap.advance;
    penX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
    // Map entries keep their address when the table grows, so pointers returned earlier stay
    // valid.
    return &glyphs_.emplace(key, glyph).first->second;
}

void FontAtlas::Bind() {
    Settle();
    glBindTexture(GL_TEXTURE_2D, texture_);
    if (!pending_.empty()) {
        // Coverage rows have no padding; the default alignment of 4 would misread widths that are
        // not multiples of 4.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        for (const Pending& glyph : pending_) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, glyph.x, glyph.y, glyph.width, glyph.height, GL_RED,
                            GL_UNSIGNED_BYTE, glyph.coverage.data());
        }
        pending_.clear();
        pending_.shrink_to_fit();
    }
}

}  // namespace kestrava
