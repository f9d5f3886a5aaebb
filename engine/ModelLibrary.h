#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Model.h"

namespace kestrava {

// The models of the game by name, built by the game's own code at start: figures and mesh
// renderers name a model ("Tiger", "Cube") and a backend finds its triangles here, as images
// find their pictures in the PictureLibrary. A name that is not here is an error, never a
// placeholder.
class ModelLibrary {
public:
    // Adds a model, replacing one of the same name. A model with a fault is refused with a log
    // line naming it and the fault; the result says whether it was added.
    bool Add(Model model);
    // The same for a model built once and shared by every world of the run. A null model is refused.
    bool Add(std::shared_ptr<const Model> model);
    // The model of that name, or null.
    const Model* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    // The names of every model, in alphabetical order.
    std::vector<std::string> Names() const;
    std::size_t Size() const { return models_.size(); }
    // Changes with every model added (and differs between libraries that have models): a backend
    // that made its meshes from the library at one version makes them again when it moves on.
    std::uint64_t Version() const { return version_; }

private:
    std::uint64_t version_ = 0;
    std::map<std::string, std::shared_ptr<const Model>, std::less<>> models_;
};

}  // namespace kestrava
