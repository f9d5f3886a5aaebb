#pragma once

namespace kestrava {

// A colour with opacity, each channel 0..1 (1, 1, 1, 1 is opaque white). Pictures and labels
// carry one; the renderer multiplies it by the group alpha above them.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // Fully transparent black.
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // The same colour with another opacity (0 invisible, 1 opaque); fades change only this.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(Color x, Color y) = default;
};

}  // namespace kestrava
