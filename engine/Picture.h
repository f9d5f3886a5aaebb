#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"

namespace kestrava {

// A picture the game painted, kept on the CPU: 8-bit RGBA with straight (not premultiplied)
// alpha, rows from the top down. A backend uploads it to draw it; a share encodes it to a file.
struct Picture {
    std::string name;
    int width = 0;
    int height = 0;
    // width × height × 4 bytes.
    std::vector<std::uint8_t> rgba;

    // A transparent picture of that size.
    static Picture Blank(std::string name, int width, int height);

    // The colour at (x, y), x from the left and y from the top, both in pixels.
    Color At(int x, int y) const;
    // Sets the colour at (x, y); channels are clamped into 0..1.
    void Set(int x, int y, Color color);
    // What is wrong with the picture (no name, no size, pixels that do not match it), or "".
    std::string Fault() const;
};

}  // namespace kestrava
