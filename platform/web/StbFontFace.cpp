// The browser's glyphs: the DejaVu file in the page's preloaded data, rasterised by stb_truetype.
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>

#include "engine/Files.h"
#include "platform/desktop/render/FontFace.h"

namespace kestrava {

// Where the page's data puts the font (see the web build's preload list).
constexpr const char* BundledFontFile = "/fonts/DejaVuSans-Bold.ttf";

struct FontFace::Library {
    std::vector<std::uint8_t> bytes;  // the font file, which stb_truetype reads in place
    stbtt_fontinfo font{};
};

FontFace::FontFace() = default;
FontFace::~FontFace() = default;

bool FontFace::Open(std::string& error) {
    library_ = std::make_unique<Library>();
    const Files::ReadResult read = Files::ReadAll(BundledFontFile);
    if (!read.Ok()) {
        error = std::string("The page's font ") + BundledFontFile + " cannot be read (" + read.error +
                "): no text is drawn";
        library_.reset();
        return false;
    }
    library_->bytes = read.bytes;
    const unsigned char* data = library_->bytes.data();
    if (stbtt_InitFont(&library_->font, data, stbtt_GetFontOffsetForIndex(data, 0)) == 0) {
        error = std::string("The page's font ") + BundledFontFile + " is not a font: no text is drawn";
        library_.reset();
        return false;
    }
    file_ = BundledFontFile;
    return true;
}

bool FontFace::Render(char32_t codepoint, int pixelSize, GlyphBitmap& glyph) {
    if (!library_) {
        return false;
    }
    const stbtt_fontinfo& font = library_->font;
    const int index = stbtt_FindGlyphIndex(&font, static_cast<int>(codepoint));
    if (index == 0 && codepoint != 0) {
        return false;
    }
    // Sized as FreeType sizes it on the desktop: `pixelSize` pixels to the em.
    const float scale = stbtt_ScaleForMappingEmToPixels(&font, static_cast<float>(pixelSize));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&font, index, scale, scale, &x0, &y0, &x1, &y1);
    glyph.width = std::max(0, x1 - x0);
    glyph.height = std::max(0, y1 - y0);
    glyph.left = x0;
    glyph.top = -y0;
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&font, index, &advance, &bearing);
    glyph.advance = std::round(static_cast<float>(advance) * scale);
    glyph.coverage.assign(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height), 0);
    if (glyph.width > 0 && glyph.height > 0) {
        stbtt_MakeGlyphBitmap(&font, glyph.coverage.data(), glyph.width, glyph.height, glyph.width, scale,
                              scale, index);
    }
    return true;
}

}  // namespace kestrava
