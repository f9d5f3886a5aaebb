#include "engine/Printable.h"

#include <cstddef>
#include <cstdint>

#include "engine/Utf8.h"

namespace kestrava {
namespace {

void AppendEscaped(std::string& out, std::uint8_t byte) {
    constexpr char Digits[] = "0123456789ABCDEF";
    out += "\\x";
    out += Digits[byte >> 4];
    out += Digits[byte & 0x0F];
}

// The length of the well-formed UTF-8 character that starts at `i`, or 0 when the bytes there
// are not one or are a C1 control.
std::size_t CharacterLength(std::string_view text, std::size_t i) {
    const Utf8Character character = DecodeUtf8(text, i);
    // The C1 controls, U+0080..U+009F: some terminals obey them as they obey escape sequences.
    if (character.length > 1 && character.codePoint <= 0x9F) {
        return 0;
    }
    return character.length;
}

}  // namespace

std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<std::uint8_t>(text[i]);
        if (byte == '\\') {
            out += "\\\\";
            ++i;
            continue;
        }
        const std::size_t length = byte < 0x20 || byte == 0x7F ? 0 : CharacterLength(text, i);
        if (length == 0) {
            AppendEscaped(out, byte);
            ++i;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

}  // namespace kestrava
