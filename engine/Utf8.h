#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kestrava {

// One character of a UTF-8 text: how many bytes it takes and what it is.
struct Utf8Character {
    std::size_t length = 0;  // 0: the bytes are not a well-formed character
    std::uint32_t codePoint = 0;
};

// The character that starts at byte `i` of `text`, strictly: a stray continuation byte, an
// overlong form, a surrogate, a value past U+10FFFF or a character cut short has length 0.
Utf8Character DecodeUtf8(std::string_view text, std::size_t i);
// Whether the whole of `text` is well-formed UTF-8 in that strict sense.
bool IsValidUtf8(std::string_view text);

}  // namespace kestrava
