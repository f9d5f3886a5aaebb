/*
 * Load looks a graph up by path text and registry address in one process-wide map and uses the
 * kept result only while the file's time and size both still match. Otherwise it parses the file
 * and replaces the entry. One mutex guards the map for Load and Clear.
 */
#include "engine/AnimationGraphCache.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>

namespace kestrava {
namespace {

struct Kept {
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    AnimationGraphLoad load;
};

struct Store {
    std::mutex mutex;
    std::map<std::pair<std::string, const BehaviourRegistry*>, Kept> graphs;
};

Store& TheStore() {
    static Store store;
    return store;
}

}  // namespace

AnimationGraphLoad AnimationGraphCache::Load(const std::filesystem::path& path,
                                             const BehaviourRegistry& registry) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    const std::uintmax_t size = error ? 0 : std::filesystem::file_size(path, error);
    if (error) {
        return AnimationGraph::Load(path, registry);  // says why it cannot be read
    }
    Store& store = TheStore();
    // Held through the parse below as well, so a second thread asking for the same unchanged file
    // waits and then finds it kept.
    const std::lock_guard lock(store.mutex);
    auto key = std::make_pair(path.generic_string(), &registry);
    const auto it = store.graphs.find(key);
    if (it != store.graphs.end() && it->second.written == written && it->second.size == size) {
        return it->second.load;
    }
    Kept kept{written, size, AnimationGraph::Load(path, registry)};
    // Copied out first, because the next line moves `kept` into the map.
    AnimationGraphLoad load = kept.load;
    store.graphs.insert_or_assign(std::move(key), std::move(kept));
    return load;
}

void AnimationGraphCache::Clear() {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    store.graphs.clear();
}

}  // namespace kestrava
