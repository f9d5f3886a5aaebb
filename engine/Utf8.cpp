/*
 * Decodes one UTF-8 character at a time, and checks a whole text by stepping from character to
 * character until one comes back with length 0.
 */
#include "engine/Utf8.h"

namespace kestrava {

// The first byte is read unchecked, so the caller keeps `i` below the text's size, as the loop in
// IsValidUtf8 does.
Utf8Character DecodeUtf8(std::string_view text, std::size_t i) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    if (lead < 0x80) {
        return {1, lead};
    }
    std::size_t length = 0;
    std::uint32_t codePoint = 0;
    std::uint32_t smallest = 0;
    if ((lead & 0xE0u) == 0xC0u) {
        length = 2;
        codePoint = lead & 0x1Fu;
        smallest = 0x80;
    } else if ((lead & 0xF0u) == 0xE0u) {
        length = 3;
        codePoint = lead & 0x0Fu;
        smallest = 0x800;
    } else if ((lead & 0xF8u) == 0xF0u) {
        length = 4;
        codePoint = lead & 0x07u;
        smallest = 0x10000;
    } else {
        return {};
    }
    if (text.size() - i < length) {
        return {};
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<std::uint8_t>(text[i + k]);
        if ((next & 0xC0u) != 0x80u) {
            return {};
        }
        // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    // A value below `smallest` would have fitted in fewer bytes: C0 80 gives 0, below 0x80.
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return {};
    }
    return {length, codePoint};
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = DecodeUtf8(text, i).length;
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

}  // namespace kestrava
