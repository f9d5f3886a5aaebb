/*
 * Keeps models by name behind shared pointers and admits only those whose Fault is empty. Both Add
 * overloads end in the shared-pointer one, which also moves the version on.
 */
#include "engine/ModelLibrary.h"

#include <atomic>

#include "engine/Log.h"

namespace kestrava {

bool ModelLibrary::Add(Model model) { return Add(std::make_shared<const Model>(std::move(model))); }

bool ModelLibrary::Add(std::shared_ptr<const Model> model) {
    if (!model) {
        Log::Error("A model that is not there is not added to the game's models");
        return false;
    }
    const std::string fault = model->Fault();
    if (!fault.empty()) {
        Log::Error("Model '" + model->name + "' is not added to the game's models: " + fault);
        return false;
    }
    // Copied out first, since the next line moves the pointer the name is read through.
    std::string name = model->name;
    models_.insert_or_assign(std::move(name), std::move(model));
    // Shared by all libraries in the process, so two of them never take the same number.
    static std::atomic<std::uint64_t> added{0};
    version_ = ++added;
    return true;
}

const Model* ModelLibrary::Find(std::string_view name) const {
    const auto it = models_.find(name);
    return it == models_.end() ? nullptr : it->second.get();
}

std::vector<std::string> ModelLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(models_.size());
    for (const auto& [name, model] : models_) {
        names.push_back(name);
    }
    return names;
}

}  // namespace kestrava
