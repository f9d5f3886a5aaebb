#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Math.h"
#include "platform/desktop/render/Gl.h"

namespace kestrava {

class PictureLibrary;

// Where a picture sits in the atlas, in texture coordinates (v up).
struct AtlasRect {
    Vec2 min;
    Vec2 max;
};

// The game's pictures on the GPU: every picture of a PictureLibrary packed into one texture,
// the tallest first, in rows. The atlas knows pictures only by the names the library gives them.
class PictureAtlas {
public:
    PictureAtlas() = default;
    PictureAtlas(const PictureAtlas&) = delete;
    PictureAtlas& operator=(const PictureAtlas&) = delete;
    ~PictureAtlas();

    // Whether the atlas holds `library` as it is now (the same library, nothing added since).
    bool Holds(const PictureLibrary& library) const;
    // Packs and uploads every picture of `library`, replacing what the atlas held. Pictures that
    // do not fit in the largest texture the context makes are left out, each with a log line.
    void Build(const PictureLibrary& library);
    // Where the picture called `name` sits; none for a name the library did not have.
    std::optional<AtlasRect> Find(std::string_view name) const;
    // A plain white block, for images that name no picture.
    AtlasRect Plain() const { return plain_; }
    GLuint Texture() const { return texture_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    // Looked up by string_view without making a string each time.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, AtlasRect, NameHash, std::equal_to<>> rects_;
    AtlasRect plain_;
    const PictureLibrary* library_ = nullptr;
    std::uint64_t version_ = 0;
    GLuint texture_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace kestrava
