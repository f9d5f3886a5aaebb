#pragma once

#include <string>
#include <string_view>

namespace kestrava {

// A text from outside (a key read from a save file) made safe to print on a terminal or in the
// log: control characters (C0, DEL, and the C1 range U+0080..U+009F), bytes that are not UTF-8
// and the backslash itself come out as "\xNN" escapes (a backslash as "\\"), so no text can
// move the cursor, clear the screen, set the window's title or start a line of its own. Other
// characters, accented letters and the rest of Unicode, pass unchanged.
std::string Printable(std::string_view text);

}  // namespace kestrava
