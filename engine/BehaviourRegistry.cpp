/*
 * Keeps behaviour classes by name and hands them out as shared, read-only descriptions. Register
 * fills a BehaviourType and passes it to Add, which checks it whole before storing it, so a
 * refused class leaves the map as it was.
 */
#include "engine/BehaviourRegistry.h"

#include <algorithm>

#include "engine/Log.h"

namespace kestrava {

const char* FieldTypeName(FieldType type) {
    switch (type) {
        case FieldType::String:
            return "a string";
        case FieldType::Float:
            return "a float";
        case FieldType::Int:
            return "an int";
        case FieldType::Bool:
            return "a bool";
    }
    return "?";
}

const BehaviourField* BehaviourType::FindField(std::string_view fieldName) const {
    auto it = std::find_if(fields.begin(), fields.end(),
                           [&](const BehaviourField& f) { return f.name == fieldName; });
    return it == fields.end() ? nullptr : &*it;
}

bool BehaviourRegistry::Add(std::shared_ptr<BehaviourType> type) {
    if (type->name.empty()) {
        Log::Write("BehaviourRegistry: a behaviour class needs a name; not registered");
        return false;
    }
    if (types_.count(type->name) != 0) {
        Log::Write("BehaviourRegistry: \"" + type->name +
                   "\" is already registered; the second class is refused");
        return false;
    }
    for (std::size_t i = 0; i < type->fields.size(); ++i) {
        const BehaviourField& field = type->fields[i];
        // FindField returns the first field of a name, so with fields A, B, A the third lookup
        // gives the address of the first, which differs from `&field`, and the class is refused.
        if (field.name.empty() || type->FindField(field.name) != &field) {
            Log::Write("BehaviourRegistry: \"" + type->name + "\" lists the field \"" + field.name +
                       "\" twice or without a name; not registered");
            return false;
        }
    }
    // The key is a copy of its own, so it does not depend on `type`, which the same call moves
    // away.
    const std::string name = type->name;
    types_.emplace(name, std::move(type));
    return true;
}

std::shared_ptr<const BehaviourType> BehaviourRegistry::Find(std::string_view name) const {
    auto it = types_.find(std::string(name));
    return it == types_.end() ? nullptr : it->second;
}

}  // namespace kestrava
