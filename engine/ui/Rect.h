#pragma once

#include <algorithm>

#include "engine/Math.h"

namespace kestrava {

// An axis-aligned rectangle, by its lower-left and upper-right corners: on the screen in pixels
// (origin bottom left, as the pointer reports), on the canvas in reference units.
struct Rect {
    Vec2 min;
    Vec2 max;

    // The rectangle through two opposite corners in any order (a mirrored picture gives its
    // corners swapped).
    static Rect Spanning(Vec2 a, Vec2 b) {
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    // Whether the point lies inside: the lower and left edges count, the upper and right ones do
    // not, so two rectangles side by side never both hold a point. An empty rectangle holds none.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }

    friend constexpr bool operator==(const Rect& a, const Rect& b) = default;
};

}  // namespace kestrava
