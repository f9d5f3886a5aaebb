#pragma once

namespace kestrava {

// A colour with opacity, each component in [0, 1] (linear, not premultiplied).
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    // Opacity: 0 transparent, 1 opaque.
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    friend constexpr bool operator==(Color x, Color y) = default;
};

}  // namespace kestrava
