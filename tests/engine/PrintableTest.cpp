#include "engine/Printable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrava {
namespace {

TEST(Printable, EscapesWhatATerminalWouldObeyAndKeepsTheRest) {
    struct Case {
        std::string text;
        std::string printed;
    };
    const std::vector<Case> cases{
        {"HeroLevel", "HeroLevel"},
        {"Niveau du héros ✓ 🐯", "Niveau du héros ✓ 🐯"},
        {"\x1b]0;owned\x07", "\\x1B]0;owned\\x07"},         // sets the window's title
        {"\x1b[2J\x1b[H", "\\x1B[2J\\x1B[H"},               // clears the screen
        {"x\nHeroLevel ==> 99", "x\\x0AHeroLevel ==> 99"},  // a forged line of its own
        {"back\rspace\ttab\x7f", "back\\x0Dspace\\x09tab\\x7F"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"\xc2\x9b"
         "2J",
         "\\xC2\\x9B2J"},          // the C1 form of ESC [
        {"\xc2\xa0", "\xc2\xa0"},  // no-break space: printable
        {"bad \xff\xc3 utf-8 \xe2\x82", "bad \\xFF\\xC3 utf-8 \\xE2\\x82"},
        {"\xc0\xaf", "\\xC0\\xAF"},  // an overlong '/'
        {"a\\x1B", "a\\\\x1B"},      // a backslash written in the key cannot pass for an escape
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Printable(c.text), c.printed);
    }
}

}  // namespace
}  // namespace kestrava
