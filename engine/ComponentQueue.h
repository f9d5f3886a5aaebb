#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kestrava {

class Component;

// The components one stage of the frame calls (those to start, to update, to late-update), kept
// dense and in creation order, so a frame visits only the members instead of every component.
// Members may join and leave while the stage walks the queue: each member is visited at most
// once, in creation order, and one that joins behind the walk's position is still visited.
class ComponentQueue {
public:
    // Makes `component` (created `order`-th in its world) a member or not.
    void Set(Component& component, std::uint64_t order, bool member) {
        const auto it = Position(order);
        const bool present = it != entries_.end() && it->order == order;
        if (member == present) {
            return;
        }
        if (member) {
            entries_.insert(it, Entry{order, &component});
        } else {
            entries_.erase(it);
        }
        ++version_;
    }

    // Calls `visit(component)` for each member created before `bound`, in creation order.
    template <typename Visit>
    void Walk(std::uint64_t bound, Visit&& visit) {
        // While no visit changes the queue, its entries stay where they are: the walk reads them
        // from where it last found them.
        const Entry* entries = entries_.data();
        std::size_t count = entries_.size();
        std::size_t i = 0;
        while (i < count && entries[i].order < bound) {
            const Entry entry = entries[i];
            const std::uint64_t version = version_;
            visit(*entry.component);
            if (version == version_) {
                ++i;
            } else {
                // The queue changed under the visit: go on after the member just visited.
                i = static_cast<std::size_t>(Position(entry.order + 1) - entries_.begin());
                entries = entries_.data();
                count = entries_.size();
            }
        }
    }

    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

private:
    struct Entry {
        std::uint64_t order;
        Component* component;
    };

    std::vector<Entry>::iterator Position(std::uint64_t order) {
        return std::lower_bound(entries_.begin(), entries_.end(), order,
                                [](const Entry& entry, std::uint64_t o) { return entry.order < o; });
    }

    std::vector<Entry> entries_;  // ascending order
    std::uint64_t version_ = 0;   // counts changes, so a walk notices them
};

}  // namespace kestrava
