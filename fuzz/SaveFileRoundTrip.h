#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "save/SaveFileFormat.h"

// The promises the save file reader keeps for any bytes at all, checked on one file. The fuzzer
// runs it on every input it makes up and the corpus test on every seed, so a seed that breaks a
// promise fails the ordinary test run as well.
namespace kestrava {

// What one check found.
struct SaveRoundTripOutcome {
    bool accepted = false;  // the file was read as a save table
    std::string fault;      // empty when every promise held; otherwise one line saying which broke
};

// Reads `bytes` once. A refusal must come with a one-line reason and no entries. An accepted file
// must have no error text, and its entries, written back by WriteSaveFile, must read again as
// exactly the same entries in the same order (so the game never saves a table it cannot load).
inline SaveRoundTripOutcome CheckSaveFileRoundTrip(std::span<const std::uint8_t> bytes) {
    SaveRoundTripOutcome outcome;
    const SaveReadResult first = ReadSaveFile(bytes);
    outcome.accepted = first.ok;
    if (!first.ok) {
        if (first.error.empty()) {
            outcome.fault = "refused without a reason";
        } else if (first.error.find('\n') != std::string::npos) {
            outcome.fault = "refused with a reason of more than one line";
        } else if (!first.entries.empty()) {
            outcome.fault = "refused (" + first.error + ") but returned " +
                            std::to_string(first.entries.size()) + " entries";
        }
        return outcome;
    }
    if (!first.error.empty()) {
        outcome.fault = "read, yet with the error text '" + first.error + "'";
        return outcome;
    }

    const std::vector<std::uint8_t> rewritten = WriteSaveFile(first.entries);
    const SaveReadResult second = ReadSaveFile(rewritten);
    if (!second.ok) {
        outcome.fault = "read " + std::to_string(first.entries.size()) +
                        " entries, but the file written from them is refused: " + second.error;
        return outcome;
    }
    if (second.entries.size() != first.entries.size()) {
        outcome.fault = "read " + std::to_string(first.entries.size()) +
                        " entries, the file written from them " + std::to_string(second.entries.size());
        return outcome;
    }
    for (std::size_t i = 0; i < first.entries.size(); ++i) {
        const SaveEntry& was = first.entries[i];
        const SaveEntry& is = second.entries[i];
        if (was != is) {
            // Key bytes may be anything the reader let through, so only their lengths are shown.
            outcome.fault = "entry " + std::to_string(i) + " changed in the round trip: key of " +
                            std::to_string(was.key.size()) + " bytes = " + std::to_string(was.value) +
                            " became key of " + std::to_string(is.key.size()) +
                            " bytes = " + std::to_string(is.value) +
                            (was.key == is.key ? " (same key)" : " (another key)");
            return outcome;
        }
    }
    return outcome;
}

}  // namespace kestrava
