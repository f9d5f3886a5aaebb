#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace kestrava::testing {

// The named messages the recorders of a test heard, in order, one line each:
// "Hero: RestartAI", "Hero: SetStalemateWon(true)", "StalemateTapSound: PlayPitch(1.2)".
struct MessageJournal {
    std::vector<std::string> lines;

    void Write(std::string line) { lines.push_back(std::move(line)); }
    std::size_t Count(const std::string& line) const {
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
    }
    bool Has(const std::string& line) const { return Count(line) > 0; }
    void Clear() { lines.clear(); }
};

}  // namespace kestrava::testing
