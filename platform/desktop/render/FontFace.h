#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kestrava {

// One glyph as a coverage bitmap (one byte a pixel, rows from the top) with its metrics in pixels.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  // from the pen position to the bitmap's left edge
    int top = 0;   // from the baseline up to the bitmap's top edge
    float advance = 0.0f;
    std::vector<std::uint8_t> coverage;
};

// The game's font, rasterised a glyph at a time. The desktop finds DejaVu Sans Bold (or another
// sans-serif) through fontconfig and draws with FreeType; the browser reads the DejaVu file that
// comes in its preloaded data and draws with stb_truetype. The build links one of the two.
class FontFace {
public:
    FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    // Finds and opens the font; false with the reason (in words for the log) when there is none.
    bool Open(std::string& error);
    // The glyph of `codepoint` at `pixelSize` pixels to the em; false when the font has none.
    bool Render(char32_t codepoint, int pixelSize, GlyphBitmap& glyph);
    // The file the font came from ("" until opened).
    const std::string& File() const { return file_; }

private:
    struct Library;
    std::unique_ptr<Library> library_;
    std::string file_;
};

}  // namespace kestrava
