#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "save/SaveFileFormat.h"

namespace kestrava {

// The player's progress as one table of named 32-bit integers, the object kept in save.dat.
class SavableData {
public:
    // Every pair, in the table's iteration order (the order they were added or read).
    std::vector<SaveEntry> Data;

    // Inserts the value of key or replaces it.
    void Set(std::string_view key, std::int32_t value);
    // The value of key, or nothing when the key is absent.
    std::optional<std::int32_t> Get(std::string_view key) const;
    bool Contains(std::string_view key) const;
};

}  // namespace kestrava
