#include "engine/PictureLibrary.h"

#include <atomic>

#include "engine/Log.h"

namespace kestrava {

bool PictureLibrary::Add(Picture picture) { return Add(std::make_shared<const Picture>(std::move(picture))); }

bool PictureLibrary::Add(std::shared_ptr<const Picture> picture) {
    if (!picture) {
        Log::Error("A picture that is not there is not added to the game's pictures");
        return false;
    }
    const std::string fault = picture->Fault();
    if (!fault.empty()) {
        Log::Error("Picture '" + picture->name + "' is not added to the game's pictures: " + fault);
        return false;
    }
    std::string name = picture->name;
    pictures_.insert_or_assign(std::move(name), std::move(picture));
    // Counted across every library of the run, so that no two libraries with pictures ever
    // report the same count.
    static std::atomic<std::uint64_t> added{0};
    version_ = ++added;
    return true;
}

const Picture* PictureLibrary::Find(std::string_view name) const {
    const auto it = pictures_.find(name);
    return it == pictures_.end() ? nullptr : it->second.get();
}

std::vector<std::string> PictureLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(pictures_.size());
    for (const auto& [name, picture] : pictures_) {
        names.push_back(name);
    }
    return names;
}

}  // namespace kestrava
