#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Color.h"
#include "engine/Math.h"
#include "platform/desktop/render/Gl.h"

namespace kestrava {

// Where a picture sits in the atlas, in texture coordinates (v up).
struct AtlasRect {
    Vec2 min;
    Vec2 max;
};

// Every picture the game shows, drawn by code into one atlas texture at start: health slots,
// the power meter, the stalemate meter, the tapping hand, the hurt overlay, claw, bite and slash
// marks, the focus lines, panels, buttons, icons and arrows. No image files.
class PictureLibrary {
public:
    PictureLibrary() = default;
    PictureLibrary(const PictureLibrary&) = delete;
    PictureLibrary& operator=(const PictureLibrary&) = delete;
    ~PictureLibrary();

    // Draws every picture and uploads the atlas.
    void Build();
    // The picture called `name`; an unknown name is the plain white block.
    AtlasRect Find(std::string_view name) const;
    // Whether a picture of that name exists.
    bool Has(std::string_view name) const { return rects_.find(name) != rects_.end(); }
    GLuint Texture() const { return texture_; }

    // The atlas: a row of large cells for the pictures shown big (claw and bite marks, slashes,
    // panels), then rows of small cells for icons, meters and soft overlays.
    static constexpr int Width = 1024;
    static constexpr int Height = 768;
    static constexpr int LargeCell = 256;
    static constexpr int SmallCell = 128;

private:
    // Looked up by string_view without making a string each time.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, AtlasRect, NameHash, std::equal_to<>> rects_;
    GLuint texture_ = 0;
};

}  // namespace kestrava
