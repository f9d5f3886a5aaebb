#include "engine/PictureLibrary.h"

#include <atomic>
#include <mutex>

#include "engine/Log.h"
#include "engine/ParallelFor.h"

namespace kestrava {

namespace {

// Threads that paint a screen's pictures at once, the calling one included.
constexpr unsigned PaintingThreads = 6;

}  // namespace

// One picture: its pixels, its painter, or both. The pixels are painted (and let go) under the
// entry's own lock, so two threads asking at once paint it once.
struct PictureLibrary::Entry {
    std::string name;
    Painter paint;
    std::mutex lock;
    std::shared_ptr<const Picture> picture;
    // The painter gave a picture the library refused: said once, not painted again.
    bool refused = false;
};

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
    auto entry = std::make_shared<Entry>();
    entry->name = picture->name;
    entry->picture = std::move(picture);
    std::string name = entry->name;
    Put(std::move(name), std::move(entry));
    return true;
}

void PictureLibrary::AddPainter(std::string name, Painter paint) {
    auto entry = std::make_shared<Entry>();
    entry->name = name;
    entry->paint = std::move(paint);
    Put(std::move(name), std::move(entry));
}

void PictureLibrary::Put(std::string name, std::shared_ptr<Entry> entry) {
    entries_.insert_or_assign(std::move(name), std::move(entry));
    // Counted across every library of the run, so that no two libraries with pictures ever
    // report the same count.
    static std::atomic<std::uint64_t> added{0};
    version_ = ++added;
}

std::shared_ptr<const Picture> PictureLibrary::Painted(Entry& entry) const {
    const std::lock_guard hold(entry.lock);
    if (entry.picture || !entry.paint || entry.refused) {
        return entry.picture;
    }
    auto picture = std::make_shared<const Picture>(entry.paint());
    std::string fault = picture->Fault();
    if (fault.empty() && picture->name != entry.name) {
        fault = "its painter named it '" + picture->name + "'";
    }
    if (!fault.empty()) {
        Log::Error("Picture '" + entry.name + "' is not added to the game's pictures: " + fault);
        entry.refused = true;
        return nullptr;
    }
    entry.picture = std::move(picture);
    return entry.picture;
}

const Picture* PictureLibrary::Find(std::string_view name) const {
    const auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : Painted(*it->second).get();
}

bool PictureLibrary::Has(std::string_view name) const { return entries_.find(name) != entries_.end(); }

void PictureLibrary::Paint(std::span<const std::string> names) const {
    std::vector<Entry*> unpainted;
    for (const std::string& name : names) {
        if (const auto it = entries_.find(name); it != entries_.end() && !IsPainted(name)) {
            unpainted.push_back(it->second.get());
        }
    }
    ParallelFor(unpainted.size(), PaintingThreads, [&](std::size_t i) { Painted(*unpainted[i]); });
}

bool PictureLibrary::IsPainted(std::string_view name) const {
    const auto it = entries_.find(name);
    if (it == entries_.end()) {
        return false;
    }
    const std::lock_guard hold(it->second->lock);
    return it->second->picture != nullptr;
}

void PictureLibrary::Release(std::string_view name) const {
    if (const auto it = entries_.find(name); it != entries_.end() && it->second->paint) {
        const std::lock_guard hold(it->second->lock);
        it->second->picture.reset();
    }
}

std::vector<std::string> PictureLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const auto& [name, entry] : entries_) {
        names.push_back(name);
    }
    return names;
}

}  // namespace kestrava
