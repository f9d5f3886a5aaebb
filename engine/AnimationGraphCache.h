#pragma once

#include <filesystem>

#include "engine/AnimationGraph.h"

namespace kestrava {

class BehaviourRegistry;

// The fighters' graphs read and parsed once a run and shared by every world after: a match
// loads the same files as the one before it, and the graphs are read-only once parsed.
class AnimationGraphCache {
public:
    // AnimationGraph::Load, with the result kept for the rest of the run. A file that has
    // changed since (another time or size) is read again; one that cannot be read is tried
    // again on the next call. `registry` must live as long as the program (the game's own).
    static AnimationGraphLoad Load(const std::filesystem::path& path, const BehaviourRegistry& registry);
    // Forgets every kept graph (tests).
    static void Clear();
};

}  // namespace kestrava
