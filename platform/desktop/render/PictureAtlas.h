#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Math.h"
#include "platform/desktop/render/Gl.h"

namespace kestrava {

class PictureLibrary;

// Where a picture sits in the atlas, in texture coordinates (v up).
struct AtlasRect {
    Vec2 min;
    Vec2 max;
};

// The pictures a screen draws, on the GPU: the pictures of a PictureLibrary it is asked for,
// packed into one texture, the tallest first, in rows. The atlas knows pictures only by the names
// the library gives them.
class PictureAtlas {
public:
    PictureAtlas() = default;
    PictureAtlas(const PictureAtlas&) = delete;
    PictureAtlas& operator=(const PictureAtlas&) = delete;
    ~PictureAtlas();

    // Whether the atlas was built from `library` as it is now (the same library, nothing added
    // since).
    bool Holds(const PictureLibrary& library) const;
    // Packs and uploads the pictures of `library` called `names` (painting those not painted
    // yet), replacing what the atlas held; the texture is made anew, so the old one's memory goes.
    // The pictures the atlas held before and holds no more have their pixels let go in the
    // library. Pictures that do not fit in the largest texture the context makes are left out,
    // each with a log line; names the library lacks are passed over.
    void Build(const PictureLibrary& library, std::span<const std::string> names);
    // Where the picture called `name` sits; none for a name the atlas was not built with.
    std::optional<AtlasRect> Find(std::string_view name) const;
    // Whether the last Build was asked for `name`, whether it found room for it or not.
    bool WasAskedFor(std::string_view name) const { return asked_.contains(name); }
    // The names the last Build was asked for, in no order.
    std::vector<std::string> AskedFor() const { return {asked_.begin(), asked_.end()}; }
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
    std::unordered_set<std::string, NameHash, std::equal_to<>> asked_;
    AtlasRect plain_;
    const PictureLibrary* library_ = nullptr;
    std::uint64_t version_ = 0;
    GLuint texture_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace kestrava
