#include "platform/desktop/render/FontAtlas.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace kestrava {

struct FontAtlas::Library {
    FT_Library freetype = nullptr;
    FT_Face face = nullptr;
    int currentSize = 0;

    ~Library() {
        if (face) {
            FT_Done_Face(face);
        }
        if (freetype) {
            FT_Done_FreeType(freetype);
        }
    }
};

namespace {

// The font file fontconfig offers for `pattern`, or "".
std::string FindFontFile(const char* pattern) {
    std::string file;
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!wanted) {
        return file;
    }
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, wanted, &result)) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
            file = reinterpret_cast<const char*>(path);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(wanted);
    return file;
}

}  // namespace

FontAtlas::FontAtlas() = default;

FontAtlas::~FontAtlas() {
    if (texture_ != 0) {
        glDeleteTextures(1, &texture_);
    }
}

bool FontAtlas::IsOpen() const { return library_ && library_->face; }

bool FontAtlas::Open(std::string& error) {
    library_ = std::make_unique<Library>();
    if (FT_Init_FreeType(&library_->freetype) != 0) {
        error = "FreeType does not start: no text is drawn";
        return false;
    }
    for (const char* pattern : {"DejaVu Sans:bold", "sans-serif:bold", "sans-serif"}) {
        file_ = FindFontFile(pattern);
        if (!file_.empty() && FT_New_Face(library_->freetype, file_.c_str(), 0, &library_->face) == 0) {
            break;
        }
        library_->face = nullptr;
    }
    if (!library_->face) {
        error = "No font found through fontconfig (install fonts-dejavu-core): no text is drawn";
        file_.clear();
        return false;
    }
    pixels_.assign(static_cast<std::size_t>(Size) * Size, 0);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Size, Size, 0, GL_RED, GL_UNSIGNED_BYTE, pixels_.data());
    return true;
}

int FontAtlas::PixelSize(float lineHeight) {
    // Steps of 4 pixels up to 48, then of 12: a scaled label reuses the glyphs of a near size.
    const int wanted = std::clamp(static_cast<int>(std::lround(lineHeight)), 8, 200);
    return wanted <= 48 ? (wanted + 3) / 4 * 4 : (wanted + 11) / 12 * 12;
}

float FontAtlas::LineHeight(int pixelSize) const { return static_cast<float>(pixelSize) * 1.17f; }

float FontAtlas::Ascender(int pixelSize) const { return static_cast<float>(pixelSize) * 0.93f; }

const Glyph* FontAtlas::Find(char32_t codepoint, int pixelSize) {
    if (!IsOpen()) {
        return nullptr;
    }
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codepoint;
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) {
        return &found->second;
    }
    if (full_) {
        return nullptr;
    }
    FT_Face face = library_->face;
    if (library_->currentSize != pixelSize) {
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
        library_->currentSize = pixelSize;
    }
    if (FT_Load_Char(face, codepoint, FT_LOAD_RENDER) != 0) {
        return nullptr;
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int w = static_cast<int>(bitmap.width);
    const int h = static_cast<int>(bitmap.rows);
    if (penX_ + w + 1 >= Size) {
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (penY_ + h + 1 >= Size) {
        full_ = true;  // a full atlas draws no new glyphs; those it has stay
        return nullptr;
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            pixels_[static_cast<std::size_t>(penY_ + y) * Size + static_cast<std::size_t>(penX_ + x)] =
                bitmap.buffer[static_cast<std::size_t>(y) * static_cast<std::size_t>(std::abs(bitmap.pitch)) +
                              static_cast<std::size_t>(x)];
        }
    }
    Glyph glyph;
    const auto size = static_cast<float>(Size);
    glyph.u0 = static_cast<float>(penX_) / size;
    glyph.v0 = static_cast<float>(penY_) / size;
    glyph.u1 = static_cast<float>(penX_ + w) / size;
    glyph.v1 = static_cast<float>(penY_ + h) / size;
    glyph.width = static_cast<float>(w);
    glyph.height = static_cast<float>(h);
    glyph.left = static_cast<float>(face->glyph->bitmap_left);
    glyph.top = static_cast<float>(face->glyph->bitmap_top);
    glyph.advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
    penX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
    dirty_ = true;
    return &glyphs_.emplace(key, glyph).first->second;
}

void FontAtlas::Bind() {
    glBindTexture(GL_TEXTURE_2D, texture_);
    if (dirty_) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Size, Size, GL_RED, GL_UNSIGNED_BYTE, pixels_.data());
        dirty_ = false;
    }
}

}  // namespace kestrava
