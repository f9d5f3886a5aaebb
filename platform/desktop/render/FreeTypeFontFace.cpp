/*
 * Finds a font file through fontconfig, opens it with FreeType and copies single glyphs out as
 * tightly packed coverage. Open tries its patterns in order of preference and keeps the FreeType
 * handles in Library; Render needs the face held there and returns false without one. The size
 * last set is remembered from one Render to the next.
 */
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>

#include "platform/desktop/render/FontFace.h"

namespace kestrava {

struct FontFace::Library {
    FT_Library freetype = nullptr;
    FT_Face face = nullptr;
    int currentSize = 0;

    // The face goes first: FT_Done_FreeType also frees the faces the library still has, so the
    // reverse order would release the face twice.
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
            // path points into match, so the text is copied before that pattern is destroyed.
            file = reinterpret_cast<const char*>(path);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(wanted);
    return file;
}

}  // namespace

FontFace::FontFace() = default;
// Defined here, where Library is a complete type, because unique_ptr must be able to delete it.
FontFace::~FontFace() = default;

bool FontFace::Open(std::string& error) {
    // A fresh Library also puts currentSize back to 0, so the first Render sets the size on the
    // new face.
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
    return true;
}

bool FontFace::Render(char32_t codepoint, int pixelSize, GlyphBitmap& glyph) {
    if (!library_ || !library_->face) {
        return false;
    }
    FT_Face face = library_->face;
    if (library_->currentSize != pixelSize) {
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
        library_->currentSize = pixelSize;
    }
    if (FT_Load_Char(face, codepoint, FT_LOAD_RENDER) != 0) {
        return false;
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.left = face->glyph->bitmap_left;
    glyph.top = face->glyph->bitmap_top;
    // FreeType counts the advance in 64ths of a pixel: 736 becomes 11.5.
    glyph.advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
    glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height));
    // Source rows lie pitch bytes apart and may be padded. With width 5 and pitch 8, the pixel at
    // x 3, y 2 moves from byte 19 to byte 13.
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            glyph.coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(glyph.width) +
                           static_cast<std::size_t>(x)] =
                bitmap.buffer[static_cast<std::size_t>(y) * static_cast<std::size_t>(std::abs(bitmap.pitch)) +
                              static_cast<std::size_t>(x)];
        }
    }
    return true;
}

}  // namespace kestrava
