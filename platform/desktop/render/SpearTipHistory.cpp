/*
 * Keeps tip positions in strictly rising order of time, which Note upholds and the binary searches
 * of At and ForgetBefore rely on.
 */
#include "platform/desktop/render/SpearTipHistory.h"

#include <algorithm>

namespace kestrava {

void SpearTipHistory::Note(double time, Vec3 tip) {
    // A clock that went back would break the order, so the history starts over.
    if (!notes_.empty() && time < notes_.back().time) {
        notes_.clear();
    }
    if (!notes_.empty() && time == notes_.back().time) {
        notes_.back().tip = tip;
        return;
    }
    notes_.push_back({time, tip});
}

const Vec3* SpearTipHistory::At(double time) const {
    const auto it = std::lower_bound(notes_.begin(), notes_.end(), time,
                                     [](const Sample& note, double t) { return note.time < t; });
    // Both times are the same frame's clock reading, so they are equal to the bit.
    return it != notes_.end() && it->time == time ? &it->tip : nullptr;
}

void SpearTipHistory::ForgetBefore(double time) {
    const auto it = std::lower_bound(notes_.begin(), notes_.end(), time,
                                     [](const Sample& note, double t) { return note.time < t; });
    // The newest note always stays: with notes at 1, 2 and 3, time 5 leaves 3.
    const auto keep = notes_.empty() ? notes_.begin() : std::min(it, notes_.end() - 1);
    notes_.erase(notes_.begin(), keep);
}

}  // namespace kestrava
