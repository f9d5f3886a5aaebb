/*
 * Turns UI pictures and text into triangles held in memory, then sends a chosen range of them to
 * OpenGL. The shape methods and Label only append vertices in the order they are called, and that
 * order is the painting order. Flush binds the two atlases and sets the screen size, then hands
 * the range to Draw, which uploads it and splits it into runs by the vertices' mode. Initialise
 * has to succeed before Flush or Warm, with the GL context current, and Begin empties the list for
 * the next frame.
 */
#include "platform/desktop/render/UiBatch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kestrava {

namespace {

// Positions are in pixels with the origin at the lower left and y upwards. On a screen 1920 wide,
// x = 960 gives 960 / 1920 * 2 - 1 = 0, the middle of clip space.
constexpr const char* VertexSource = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// One program for pictures and one for letters: a program that sampled both atlases and chose
// by the vertex would read two textures for every pixel of the HUD.
constexpr const char* PictureSource = R"(#version 330 core
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uPictures;
out vec4 fragColor;
void main() {
    fragColor = texture(uPictures, vUv) * vColor;
}
)";

// The letter texture's red channel is coverage, so it scales the alpha alone and the letter keeps
// the vertex's colour.
constexpr const char* LetterSource = R"(#version 330 core
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uLetters;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor.rgb, vColor.a * texture(uLetters, vUv).r);
}
)";

// NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes buffer offsets as pointers.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

// The next code point of UTF-8 text at `i`, moving `i` past it; a broken sequence gives '?'.
char32_t NextCodepoint(std::string_view text, std::size_t& i) {
    // The caller must make sure that `i` is inside the text. At least one byte is consumed on each
    // call, so a loop over broken text still ends.
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) {
        return lead;
    }
    // The lead byte tells how many continuation bytes follow; -1 marks a continuation byte
    // standing where a lead should be.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0) {
        return U'?';
    }
    // The mask keeps the lead's payload bits. For the bytes C3 A9, extra is 1, the mask is 1F and
    // code starts at 3; the next byte makes it (3 << 6) | 29 hex = E9, which is 'é'.
    char32_t code = lead & (0x3Fu >> extra);
    while (extra-- > 0) {
        // The byte that breaks the sequence is not consumed, so the next call reads it as a lead
        // of its own and a good character after a cut one survives.
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0u) != 0x80u) {
            return U'?';
        }
        code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3Fu);
    }
    return code;
}

}  // namespace

// The names stay zero until Initialise makes them, so a batch that was never initialised, or whose
// shaders failed, makes no GL call here.
UiBatch::~UiBatch() {
    if (vbo_ != 0) {
        glDeleteBuffers(1, &vbo_);
    }
    if (vao_ != 0) {
        glDeleteVertexArrays(1, &vao_);
    }
}

bool UiBatch::Initialise(std::string& error) {
    if (!shaders_[0].Build("UI picture", VertexSource, PictureSource, error) ||
        !shaders_[1].Build("UI letter", VertexSource, LetterSource, error)) {
        return false;
    }
    // glUniform sets the program in use, so each one is made current first. The units 0 and 1 must
    // match those Flush binds the atlases to; with both bound at once, changing program needs no
    // texture change.
    shaders_[0].Use();
    glUniform1i(shaders_[0].Uniform("uPictures"), 0);
    shaders_[1].Use();
    glUniform1i(shaders_[1].Uniform("uLetters"), 1);
    for (int i = 0; i < 2; ++i) {
        screenUniforms_[i] = shaders_[i].Uniform("uScreen");
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // The attribute pointers below record the buffer bound at the time of the call, so this has to
    // come before them.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, mode)));
    glBindVertexArray(0);
    vertices_.reserve(4096);
    return true;
}

void UiBatch::Quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, AtlasRect uv, Color color) {
    if (color.a <= 0.0f) {
        return;
    }
    // `uv.min` goes to corner a and `uv.max` to c. The two triangles, a b c and a c d, share that
    // diagonal.
    const Vec2 ua = uv.min, ub{uv.max.x, uv.min.y}, uc = uv.max, ud{uv.min.x, uv.max.y};
    Push(a, ua, color, 0.0f);
    Push(b, ub, color, 0.0f);
    Push(c, uc, color, 0.0f);
    Push(a, ua, color, 0.0f);
    Push(c, uc, color, 0.0f);
    Push(d, ud, color, 0.0f);
}

void UiBatch::Rectangle(Vec2 min, Vec2 max, AtlasRect uv, Color color, Vec2 from, Vec2 to) {
    // The part is measured from `uv.min` along a signed size, so swapped, mirrored rectangles work
    // too. With u from 0.2 to 0.6, from.x = 0.5 gives 0.2 + 0.4 * 0.5 = 0.4.
    const Vec2 size = uv.max - uv.min;
    const AtlasRect part{{uv.min.x + size.x * from.x, uv.min.y + size.y * from.y},
                         {uv.min.x + size.x * to.x, uv.min.y + size.y * to.y}};
    Quad(min, {max.x, min.y}, max, {min.x, max.y}, part, color);
}

void UiBatch::Pie(Vec2 min, Vec2 max, AtlasRect uv, Color color, float startDegrees, float sweepDegrees) {
    if (color.a <= 0.0f || sweepDegrees == 0.0f) {
        return;
    }
    const Vec2 centre = (min + max) * 0.5f;
    const Vec2 half = (max - min) * 0.5f;
    // A point on the rectangle's edge in the direction `degrees`, with its texture coordinate.
    auto edge = [&](float degrees, Vec2& position, Vec2& texture) {
        const float radians = degrees * Deg2Rad;
        const float dx = std::cos(radians), dy = std::sin(radians);
        // The factor that stretches the direction until it meets the square's nearest side. At 45°
        // both parts are 0.707, so t is 1.414 and the point is the corner (1, 1); at 0° dy is
        // zero, its term becomes 1e6 and the other wins with 1.
        const float t = std::min(std::fabs(dx) > 1e-6f ? 1.0f / std::fabs(dx) : 1e6f,
                                 std::fabs(dy) > 1e-6f ? 1.0f / std::fabs(dy) : 1e6f);
        const Vec2 unit{dx * t, dy * t};  // on the square [-1, 1]²
        position = {centre.x + unit.x * half.x, centre.y + unit.y * half.y};
        texture = {Lerp(uv.min.x, uv.max.x, unit.x * 0.5f + 0.5f),
                   Lerp(uv.min.y, uv.max.y, unit.y * 0.5f + 0.5f)};
    };
    const Vec2 centreUv = (uv.min + uv.max) * 0.5f;
    // One triangle for each 6° or less: a sweep of 90° takes 15, and one of 3° still takes one.
    // The sign of the sweep is kept for the direction.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweepDegrees) / 6.0f)));
    Vec2 p0, t0;
    edge(startDegrees, p0, t0);
    for (int i = 1; i <= steps; ++i) {
        Vec2 p1, t1;
        edge(startDegrees + sweepDegrees * static_cast<float>(i) / static_cast<float>(steps), p1, t1);
        Push(centre, centreUv, color, 0.0f);
        Push(p0, t0, color, 0.0f);
        Push(p1, t1, color, 0.0f);
        // The next triangle starts from the very point this one ended at, so no seam opens between
        // them.
        p0 = p1;
        t0 = t1;
    }
}

void UiBatch::Label(FontAtlas& font, std::string_view text, Vec2 min, Vec2 max, float pixelHeight,
                    TextAlignment alignment, Color color) {
    if (text.empty() || color.a <= 0.0f || !font.IsOpen()) {
        return;
    }
    const int size = FontAtlas::PixelSize(pixelHeight);
    // The shadow's offset grows with the letters but is never under a pixel: size 36 gives 2, size
    // 12 gives 1. It is laid out first so that the text paints over it, and its alpha follows the
    // text's when that fades.
    const float shadow = std::max(1.0f, static_cast<float>(size) / 18.0f);
    Letters(font, text, min, max, size, alignment, Color{0.0f, 0.0f, 0.0f, 0.6f * color.a},
            {shadow, -shadow});
    Letters(font, text, min, max, size, alignment, color, {0.0f, 0.0f});
}

void UiBatch::Letters(FontAtlas& font, std::string_view text, Vec2 min, Vec2 max, int pixelSize,
                      TextAlignment alignment, Color color, Vec2 shift) {
    decoded_.clear();
    for (std::size_t i = 0; i < text.size();) {
        decoded_.push_back(NextCodepoint(text, i));
    }
    const float lineHeight = font.LineHeight(pixelSize);
    const std::size_t lines =
        static_cast<std::size_t>(std::count(decoded_.begin(), decoded_.end(), U'\n')) + 1;
    const float blockHeight = lineHeight * static_cast<float>(lines);
    const int column = static_cast<int>(alignment) % 3;  // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(alignment) / 3;     // 0 upper, 1 middle, 2 lower
    // The block's top edge, with y upwards. In the middle row, two lines of 20 between 0 and 100
    // give (0 + 100 + 40) / 2 = 70, so the text spans 70 down to 30.
    float top = row == 0 ? max.y : row == 1 ? (min.y + max.y + blockHeight) * 0.5f : min.y + blockHeight;
    std::size_t start = 0;
    // The `<=` lets a text ending in '\n' have its empty last line, as the line count above
    // assumes; `start` then passes the size and the loop ends.
    while (start <= decoded_.size()) {
        std::size_t end = start;
        while (end < decoded_.size() && decoded_[end] != U'\n') {
            ++end;
        }
        float width = 0.0f;
        for (std::size_t i = start; i < end; ++i) {
            // A glyph that is not found adds no width here and is skipped when drawing, so the
            // measured line and the drawn one agree.
            if (const Glyph* glyph = font.Find(decoded_[i], pixelSize)) {
                width += glyph->advance;
            }
        }
        float pen = column == 0 ? min.x : column == 1 ? (min.x + max.x - width) * 0.5f : max.x - width;
        // The line's start and its baseline are put on whole pixels; the advances after that are
        // added as they come.
        pen = std::round(pen + shift.x);
        const float baseline = std::round(top - font.Ascender(pixelSize) + shift.y);
        for (std::size_t i = start; i < end; ++i) {
            const Glyph* glyph = font.Find(decoded_[i], pixelSize);
            if (!glyph) {
                continue;
            }
            // A glyph without width, such as a space, moves the pen but lays no quad.
            if (glyph->width > 0.0f) {
                const Vec2 a{pen + glyph->left, baseline + glyph->top - glyph->height};
                const Vec2 c{a.x + glyph->width, baseline + glyph->top};
                // The lower corner takes v1 and the upper one v0, as the glyph's v runs downwards
                // while the screen's y runs upwards.
                const Vec2 ua{glyph->u0, glyph->v1}, uc{glyph->u1, glyph->v0};
                Push(a, ua, color, 1.0f);
                Push({c.x, a.y}, {uc.x, ua.y}, color, 1.0f);
                Push(c, uc, color, 1.0f);
                Push(a, ua, color, 1.0f);
                Push(c, uc, color, 1.0f);
                Push({a.x, c.y}, {ua.x, uc.y}, color, 1.0f);
            }
            pen += glyph->advance;
        }
        top -= lineHeight;
        start = end + 1;
    }
}

void UiBatch::Flush(int width, int height, const PictureAtlas& pictures, FontAtlas& font, std::size_t first,
                    std::size_t opaque, std::size_t last) {
    // The default `last` is the largest size and is cut to the list's end here. An empty range
    // returns before any GL state is touched.
    last = std::min(last, vertices_.size());
    if (first >= last) {
        return;
    }
    for (int i = 0; i < 2; ++i) {
        shaders_[i].Use();
        glUniform2f(screenUniforms_[i], static_cast<float>(width), static_cast<float>(height));
    }
    glActiveTexture(GL_TEXTURE1);
    font.Bind();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, pictures.Texture());
    Draw(first, last, opaque);
}

void UiBatch::Draw(std::size_t first, std::size_t last, std::size_t opaque) {
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const std::size_t count = last - first;
    const auto bytes = static_cast<GLsizeiptr>(count * sizeof(Vertex));
    // `capacity_` counts vertices, not bytes. Doubling the need when the buffer grows, 600
    // becoming 1200, spares a new allocation each time the UI gets a little larger.
    if (count > capacity_) {
        capacity_ = count * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(Vertex)), nullptr,
                     GL_STREAM_DRAW);
    }
    // The range lands at the buffer's start, so the draws below count from 0 while reads of
    // `vertices_` must add `first`.
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data() + first);
    // `opaque` is counted from `first`, and those vertices must be a picture's, since they go
    // through the picture program whatever their mode.
    opaque = std::min(opaque, count);
    if (opaque > 0) {
        glDisable(GL_BLEND);
        shaders_[0].Use();
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(opaque));
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Back to front in runs of pictures and of letters, each with its program.
    std::size_t start = opaque;
    int used = -1;
    while (start < count) {
        // Comparing floats for equality works because the modes pushed are exactly 0 or 1. Twelve
        // picture vertices, six of letters and six of a picture make three draws.
        const float mode = vertices_[first + start].mode;
        std::size_t end = start + 1;
        while (end < count && vertices_[first + end].mode == mode) {
            ++end;
        }
        const int program = mode < 0.5f ? 0 : 1;
        if (program != used) {
            shaders_[program].Use();
            used = program;
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(start), static_cast<GLsizei>(end - start));
        start = end;
    }
    // Blending is left off and the vertex array unbound on return; the depth test stays off, so a
    // later pass that needs it must enable it.
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void UiBatch::Warm() {
    // Textures of the atlases' kinds: the pictures' in colour, the letters' in one channel.
    GLuint textures[2] = {0, 0};
    glGenTextures(2, textures);
    // Enough for the larger of the two textures: 3 × 3 × 4 bytes is 36, while 4 × 4 × 1 is 16.
    const std::uint8_t texels[36] = {};
    const GLenum formats[2][2] = {{GL_RGBA8, GL_RGBA}, {GL_R8, GL_RED}};
    const int sides[2] = {3, 4};  // the pictures' atlas is rarely a power of two wide; the font's is
    for (int i = 0; i < 2; ++i) {
        glActiveTexture(i == 0 ? GL_TEXTURE0 : GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(formats[i][0]), sides[i], sides[i], 0,
                     formats[i][1], GL_UNSIGNED_BYTE, texels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glActiveTexture(GL_TEXTURE0);
    for (int i = 0; i < 2; ++i) {
        shaders_[i].Use();
        // A screen of 4 × 4 makes the quads below fill the viewport.
        glUniform2f(screenUniforms_[i], 4.0f, 4.0f);
    }
    // A picture opaque, one blended and a letter's quad.
    Begin();
    Rectangle({0.0f, 0.0f}, {4.0f, 4.0f}, {{0.0f, 0.0f}, {1.0f, 1.0f}}, Color::White());
    Rectangle({0.0f, 0.0f}, {4.0f, 4.0f}, {{0.0f, 0.0f}, {1.0f, 1.0f}}, Color::White());
    for (std::size_t i = 0; i < 6; ++i) {
        // The first quad again, tagged as letters so that Draw picks the other program for it.
        const Vertex v = vertices_[i];
        Push({v.x, v.y}, {v.u, v.v}, Color::White(), 1.0f);
    }
    // Of the 18 vertices, the first six go unblended, the next six are a blended picture run and
    // the last six a letter run. The Begin calls around this discard whatever had been collected,
    // so it must not run between collecting a frame and flushing it.
    Draw(0, vertices_.size(), 6);
    Begin();
    glDeleteTextures(2, textures);
}

}  // namespace kestrava
