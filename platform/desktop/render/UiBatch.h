#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/ui/Text.h"
#include "platform/desktop/render/FontAtlas.h"
#include "platform/desktop/render/PictureAtlas.h"
#include "platform/desktop/render/ShaderProgram.h"

namespace kestrava {

// Collects a frame's UI (pictures and text, back to front) into one vertex list and draws it
// in one upload: pictures come from the picture atlas, letters from the font atlas, a
// per-vertex mode says which, and each run of either is drawn with its own program.
class UiBatch {
public:
    UiBatch() = default;
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;
    ~UiBatch();

    bool Initialise(std::string& error);
    void Begin() { vertices_.clear(); }

    // A picture over the quad with corners a (lower left), b (lower right), c, d in screen
    // pixels, its texture rectangle `uv` spread over it.
    void Quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, AtlasRect uv, Color color);
    // An axis-aligned picture in a pixel rectangle, showing the part [from, to] of it (0..1).
    void Rectangle(Vec2 min, Vec2 max, AtlasRect uv, Color color, Vec2 from = {0.0f, 0.0f},
                   Vec2 to = {1.0f, 1.0f});
    // A pie of the picture in [min, max]: from `startDegrees` turning `sweepDegrees`
    // (anticlockwise from the right; negative turns clockwise).
    void Pie(Vec2 min, Vec2 max, AtlasRect uv, Color color, float startDegrees, float sweepDegrees);
    // Text laid out in the rectangle [min, max] (pixels): lines split at '\n', `pixelHeight` a
    // line's height, aligned as asked, with a soft shadow beneath so it reads on any ground.
    void Label(FontAtlas& font, std::string_view text, Vec2 min, Vec2 max, float pixelHeight,
               TextAlignment alignment, Color color);

    // Draws what was collected on a screen of `width` × `height` pixels, blended, from vertex
    // `first` up to vertex `last` (what lies under a picture that covers the screen is left out;
    // by default, to the end); the first `opaque` vertices drawn are an opaque picture and are
    // drawn without blending. The screen's pixels map onto the viewport whatever its size.
    void Flush(int width, int height, const PictureAtlas& pictures, FontAtlas& font, std::size_t first = 0,
               std::size_t opaque = 0, std::size_t last = SIZE_MAX);
    // Vertices collected so far this frame.
    std::size_t Size() const { return vertices_.size(); }
    // Draws a quad blended and one opaque into the bound framebuffer from textures made as the
    // atlases make theirs, so that the driver has made its code for them before the first frame.
    void Warm();

private:
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
        float mode;  // 0 picture, 1 letter
    };
    void Push(Vec2 p, Vec2 uv, Color c, float mode) {
        vertices_.push_back({p.x, p.y, uv.x, uv.y, c.r, c.g, c.b, c.a, mode});
    }
    void Draw(std::size_t first, std::size_t last, std::size_t opaque);
    void Letters(FontAtlas& font, std::string_view text, Vec2 min, Vec2 max, int pixelSize,
                 TextAlignment alignment, Color color, Vec2 shift);

    ShaderProgram shaders_[2];  // pictures, letters
    GLint screenUniforms_[2] = {-1, -1};
    GLuint vao_ = 0, vbo_ = 0;
    std::size_t capacity_ = 0;
    std::vector<Vertex> vertices_;
    std::u32string decoded_;
};

}  // namespace kestrava
