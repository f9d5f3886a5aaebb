/*
 * Keeps the table of scene builders and the latest valid load request; no builder is run here.
 */
#include "engine/SceneManager.h"

#include "engine/Log.h"

namespace kestrava {

void SceneManager::Register(std::string name, Builder builder) {
    // Registering a name again replaces its earlier builder.
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

std::vector<std::string> SceneManager::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_) {
        names.push_back(name);
    }
    return names;
}

void SceneManager::LoadScene(std::string_view name) {
    // Recorded before the check, so unknown names are listed too.
    requests_.emplace_back(name);
    if (!Has(name)) {
        Log::Error("Scene '" + std::string(name) +
                   "' cannot be loaded: no such scene is built into the game; staying in '" + active_ + "'");
        return;
    }
    // An unknown name never gets here, leaving an earlier pending request in place.
    pending_ = std::string(name);
}

}  // namespace kestrava
