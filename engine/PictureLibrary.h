#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Picture.h"

namespace kestrava {

// The pictures of the game by name: scenes name a picture on an Image ("PowerFiller") and a
// backend finds its pixels here, as sources find their clips in the AudioLibrary. A name that is
// not here is an error, never a placeholder.
//
// Most pictures are known by their painter and painted the first time something asks for their
// pixels (a screen that is never opened costs nothing); a backend that has uploaded them may let
// the pixels go again, and the next Find paints them anew. A copy of a library shares its pictures
// (painted or not) with the library it was copied from.
class PictureLibrary {
public:
    using Painter = std::function<Picture()>;

    // Adds a picture, replacing one of the same name. A picture with a fault is refused with a
    // log line naming it and the fault; the result says whether it was added.
    bool Add(Picture picture);
    // The same for a picture made once and shared by every world of the run: its pixels are not
    // copied. A null picture is refused.
    bool Add(std::shared_ptr<const Picture> picture);
    // Adds the picture `name` that `paint` paints when first asked for, replacing one of the same
    // name. `paint` must give the same picture whenever it is called, on any thread. A painted
    // picture with a fault (or another name) is refused then, with a log line, and stays missing.
    void AddPainter(std::string name, Painter paint);

    // The picture of that name, painted now if it has not been, or null. The pointer holds until
    // the picture's pixels are let go (Release).
    const Picture* Find(std::string_view name) const;
    // Whether there is a picture of that name, painted or not (nothing is painted to tell).
    bool Has(std::string_view name) const;
    // Paints the pictures of `names` that are not painted yet, side by side on a few threads (a
    // screen's pictures at once); names the library lacks are passed over.
    void Paint(std::span<const std::string> names) const;
    // Whether the picture of that name has its pixels now.
    bool IsPainted(std::string_view name) const;
    // Lets go of the pixels of a picture that has a painter (the next Find paints it again);
    // pictures added with their pixels keep them, for nothing could paint them again.
    void Release(std::string_view name) const;

    // The names of every picture, in alphabetical order.
    std::vector<std::string> Names() const;
    std::size_t Size() const { return entries_.size(); }
    // Changes with every picture added (and differs between libraries that have pictures): a
    // backend that made its textures from the library at one version makes them again when the
    // version has moved on. Painting and releasing pixels leave it as it is.
    std::uint64_t Version() const { return version_; }

private:
    struct Entry;
    std::shared_ptr<const Picture> Painted(Entry& entry) const;
    void Put(std::string name, std::shared_ptr<Entry> entry);

    std::uint64_t version_ = 0;
    std::map<std::string, std::shared_ptr<Entry>, std::less<>> entries_;
};

}  // namespace kestrava
