/*
 * Keeps one process-wide list of backdrops, joined in Awake and left in the destructor, which
 * HoldsScreen searches for one shown in the given world.
 */
#include "engine/ui/Backdrop.h"

#include <algorithm>
#include <vector>

namespace kestrava {
namespace {

// Every awake backdrop of every world; a handful per scene.
std::vector<const Backdrop*>& AwakeBackdrops() {
    static std::vector<const Backdrop*> backdrops;
    return backdrops;
}

}  // namespace

// Leaving the list here keeps HoldsScreen from following a dead pointer; a backdrop that never
// woke is simply not found.
Backdrop::~Backdrop() {
    auto& backdrops = AwakeBackdrops();
    backdrops.erase(std::remove(backdrops.begin(), backdrops.end(), this), backdrops.end());
}

void Backdrop::Awake() { AwakeBackdrops().push_back(this); }

bool Backdrop::HoldsScreen(const World& world) {
    const std::vector<const Backdrop*>& backdrops = AwakeBackdrops();
    return std::any_of(backdrops.begin(), backdrops.end(), [&](const Backdrop* backdrop) {
        return &backdrop->GetWorld() == &world && backdrop->IsActiveAndEnabled();
    });
}

}  // namespace kestrava
