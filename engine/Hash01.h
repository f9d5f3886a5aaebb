#pragma once

#include <cstdint>

namespace kestrava {

// A number in [0, 1) that depends only on its key, the same on every machine: what scatters the
// pieces of an effect drawn anew each frame (a burst's sparks, the wind's wisps) without any
// state, so the same moment is drawn the same way every time.
inline float Hash01(std::uint32_t key) {
    std::uint32_t x = key * 0x9E3779B1u + 0x7F4A7C15u;
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return static_cast<float>(x >> 8) * (1.0f / 16777216.0f);
}

}  // namespace kestrava
