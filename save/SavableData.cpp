/*
 * Keeps the save table in insertion order by scanning it from front to back: a known key is
 * overwritten in place, a new one goes to the end.
 */
#include "save/SavableData.h"

#include <algorithm>

namespace kestrava {

void SavableData::Set(std::string_view key, std::int32_t value) {
    auto it = std::find_if(Data.begin(), Data.end(), [&](const SaveEntry& e) { return e.key == key; });
    if (it != Data.end()) {
        it->value = value;
    } else {
        Data.push_back({std::string(key), value});
    }
}

std::optional<std::int32_t> SavableData::Get(std::string_view key) const {
    auto it = std::find_if(Data.begin(), Data.end(), [&](const SaveEntry& e) { return e.key == key; });
    if (it == Data.end()) {
        return std::nullopt;
    }
    return it->value;
}

// A key stored with the value 0 still counts as present.
bool SavableData::Contains(std::string_view key) const { return Get(key).has_value(); }

}  // namespace kestrava
