#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/desktop/render/FontFace.h"
#include "platform/desktop/render/Gl.h"

namespace kestrava {

// One rasterised glyph in the atlas: its place (texture coordinates, v down the rows as
// uploaded) and its metrics in pixels at the size it was made for.
struct Glyph {
    float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
    float width = 0.0f, height = 0.0f;  // bitmap size
    float left = 0.0f, top = 0.0f;      // from the pen position to the bitmap's top left
    float advance = 0.0f;
};

// The game's font (see FontFace: DejaVu Sans Bold) packed into one coverage atlas. Glyphs are
// made when first asked for, per pixel size (rounded to a few steps so the atlas stays small),
// and kept; each new glyph's bitmap waits for the next Bind, which uploads it into its own place,
// so the atlas's pixels are held by the driver alone.
class FontAtlas {
public:
    FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;
    ~FontAtlas();

    // Finds and opens the font and makes the atlas texture; false with the reason when there is
    // no font (text is then not drawn, everything else is).
    bool Open(std::string& error);
    // The same, the font found and opened on a thread of its own (fontconfig takes a few
    // milliseconds) while the program goes on starting; the first call that needs the font waits
    // for it, and a font that cannot be had is written to the log then, as a warning.
    void OpenSoon();
    // Whether the font is open (waiting for one being opened).
    bool IsOpen();
    // The glyph of `codepoint` at the pixel size `PixelSize(size)`; null when there is none.
    const Glyph* Find(char32_t codepoint, int pixelSize);
    // The size glyphs are really made at for a wanted line height in pixels.
    static int PixelSize(float lineHeight);
    // The distance between lines and from the top of a line to its baseline, for a pixel size.
    float LineHeight(int pixelSize) const;
    float Ascender(int pixelSize) const;
    // Uploads new glyphs, if any, and binds the texture to the current unit.
    void Bind();
    // The file the font came from ("" until opened).
    const std::string& File() {
        Settle();
        return face_.File();
    }

    static constexpr int Size = 1024;

private:
    // Makes the atlas texture once the font is open.
    void MakeTexture();
    // Waits for a font being opened, if any.
    void Settle();

    FontFace face_;
    bool open_ = false;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    // A glyph made since the last upload: where it goes in the atlas and its coverage, row by row.
    struct Pending {
        int x = 0, y = 0, width = 0, height = 0;
        std::vector<std::uint8_t> coverage;
    };
    std::vector<Pending> pending_;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
    bool full_ = false;
    GLuint texture_ = 0;
    // The font being opened (OpenSoon): whether it opened and why not. Declared last, so that an
    // atlas going away waits for the opening before the face goes.
    std::future<std::pair<bool, std::string>> opening_;
};

}  // namespace kestrava
