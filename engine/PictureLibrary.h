#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Picture.h"

namespace kestrava {

// The pictures of the game by name, painted by the game's own code at start: scenes name a
// picture on an Image ("PowerFiller") and a backend finds its pixels here, as sources find their
// clips in the AudioLibrary. A name that is not here is an error, never a placeholder.
class PictureLibrary {
public:
    // Adds a picture, replacing one of the same name. A picture with a fault is refused with a
    // log line naming it and the fault; the result says whether it was added.
    bool Add(Picture picture);
    // The same for a picture made once and shared by every world of the run: its pixels are not
    // copied. A null picture is refused.
    bool Add(std::shared_ptr<const Picture> picture);
    // The picture of that name, or null.
    const Picture* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    // The names of every picture, in alphabetical order.
    std::vector<std::string> Names() const;
    std::size_t Size() const { return pictures_.size(); }
    // Changes with every picture added (and differs between libraries that have pictures): a
    // backend that made its textures from the library at one version makes them again when the
    // version has moved on.
    std::uint64_t Version() const { return version_; }

private:
    std::uint64_t version_ = 0;
    std::map<std::string, std::shared_ptr<const Picture>, std::less<>> pictures_;
};

}  // namespace kestrava
