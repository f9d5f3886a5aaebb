#include "platform/desktop/render/PictureAtlas.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "engine/Log.h"
#include "engine/PictureLibrary.h"

namespace kestrava {

namespace {

// The atlas is at least this wide; a wider picture widens it.
constexpr int SmallestWidth = 1024;
// The plain block's side in pixels.
constexpr int PlainSide = 4;

struct Placed {
    const Picture* picture = nullptr;
    int x = 0;
    int y = 0;  // rows from the bottom of the atlas, as the texture has them
};

}  // namespace

PictureAtlas::~PictureAtlas() {
    if (texture_ != 0) {
        glDeleteTextures(1, &texture_);
    }
}

bool PictureAtlas::Holds(const PictureLibrary& library) const {
    return texture_ != 0 && library_ == &library && version_ == library.Version();
}

void PictureAtlas::Build(const PictureLibrary& library, std::span<const std::string> names) {
    std::unordered_set<std::string, NameHash, std::equal_to<>> asked(names.begin(), names.end());
    for (const std::string& held : asked_) {
        if (!asked.contains(held)) {
            library.Release(held);
        }
    }
    asked_ = std::move(asked);
    library_ = &library;
    version_ = library.Version();
    rects_.clear();
    library.Paint(names);

    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    largest = std::max(largest, SmallestWidth);

    // The tallest first, in rows (shelves) as tall as their first picture.
    std::vector<const Picture*> pictures;
    for (const std::string& name : asked_) {
        if (const Picture* picture = library.Find(name)) {
            pictures.push_back(picture);
        }
    }
    std::sort(pictures.begin(), pictures.end(), [](const Picture* a, const Picture* b) {
        return a->height != b->height ? a->height > b->height : a->name < b->name;
    });
    int width = SmallestWidth;
    for (const Picture* picture : pictures) {
        width = std::max(width, std::min(picture->width, largest));
    }
    std::vector<Placed> placed;
    std::vector<std::pair<int, int>> shelves;  // each shelf's first row and height
    int x = 0, shelf = 0, shelfHeight = 0;
    auto place = [&](int w, int h) -> std::optional<std::pair<int, int>> {
        if (w > width) {
            return std::nullopt;
        }
        if (x + w > width) {
            shelves.emplace_back(shelf, shelfHeight);
            shelf += shelfHeight;
            x = 0;
            shelfHeight = 0;
        }
        if (shelf + h > largest) {
            return std::nullopt;
        }
        const std::pair<int, int> at{x, shelf};
        x += w;
        shelfHeight = std::max(shelfHeight, h);
        return at;
    };
    for (const Picture* picture : pictures) {
        if (const auto at = place(picture->width, picture->height)) {
            placed.push_back({picture, at->first, at->second});
        } else {
            Log::Error("Picture '" + picture->name + "' (" + std::to_string(picture->width) + "x" +
                       std::to_string(picture->height) +
                       ") does not fit in the picture atlas: it is not drawn");
        }
    }
    const auto plainAt = place(PlainSide, PlainSide).value_or(std::pair{0, 0});
    shelves.emplace_back(shelf, shelfHeight);
    const int height = std::max(1, shelf + shelfHeight);
    width_ = width;
    height_ = height;

    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    for (const Placed& p : placed) {
        const float inset = 1.5f;
        rects_[p.picture->name] = {
            {(static_cast<float>(p.x) + inset) / w, (static_cast<float>(p.y) + inset) / h},
            {(static_cast<float>(p.x + p.picture->width) - inset) / w,
             (static_cast<float>(p.y + p.picture->height) - inset) / h}};
    }
    const Vec2 centre{(static_cast<float>(plainAt.first) + PlainSide * 0.5f) / w,
                      (static_cast<float>(plainAt.second) + PlainSide * 0.5f) / h};
    plain_ = {centre, centre};

    // A new texture each time, so that the driver lets the old one's memory go at once.
    if (texture_ != 0) {
        glDeleteTextures(1, &texture_);
    }
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);

    // Shelf by shelf through one shelf's worth of memory, rather than the whole atlas at once: every
    // row of the texture is written, the space between pictures clear.
    std::vector<std::uint8_t> pixels;
    for (const std::pair<int, int>& band : shelves) {
        const int first = band.first;
        const int rows = band.second;
        if (rows <= 0) {
            continue;
        }
        pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows) * 4, 0);
        auto row = [&](int atlasX, int atlasY) {
            return pixels.data() +
                   (static_cast<std::size_t>(atlasY - first) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(atlasX)) *
                       4;
        };
        for (const Placed& p : placed) {
            if (p.y != first || p.picture->width <= 2) {
                continue;  // another shelf's, or all edge
            }
            const Picture& picture = *p.picture;
            const std::size_t bytes = static_cast<std::size_t>(picture.width) * 4;
            // A picture keeps its rows from the top; the texture's first row is its bottom. The
            // outermost pixels stay clear so that filtering never borrows from the neighbouring
            // picture.
            for (int r = 1; r + 1 < picture.height; ++r) {
                std::uint8_t* to = row(p.x, p.y + picture.height - 1 - r);
                std::memcpy(to + 4, picture.rgba.data() + static_cast<std::size_t>(r) * bytes + 4, bytes - 8);
            }
        }
        if (plainAt.second == first) {
            for (int r = 0; r < PlainSide; ++r) {
                std::memset(row(plainAt.first, plainAt.second + r), 255,
                            static_cast<std::size_t>(PlainSide) * 4);
            }
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
}

std::optional<AtlasRect> PictureAtlas::Find(std::string_view name) const {
    if (const auto found = rects_.find(name); found != rects_.end()) {
        return found->second;
    }
    return std::nullopt;
}

}  // namespace kestrava
