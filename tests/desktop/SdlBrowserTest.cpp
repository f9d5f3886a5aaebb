/*
 * Checks which addresses IsWebAddress accepts for the system's browser, and that OpenUrl turns
 * down a file address with false and a log line.
 */
#include "platform/desktop/SdlBrowser.h"

#include <gtest/gtest.h>

#include <string_view>

#include "engine/Log.h"

namespace kestrava {
namespace {

struct AddressCase {
    std::string_view url;
    bool opens;
};

TEST(SdlBrowser, HandsOnlyWebAddressesToTheSystem) {
    // The scheme matches in either case and needs a host after it; a space or control character
    // refuses the address, at its start or its end. The last entry states its length, 27, because
    // a plain literal would stop at the NUL after 25 characters and look like a good address.
    const AddressCase cases[] = {
        {"https://kestrava.example/store?id=1&ref=menu", true},
        {"http://kestrava.example", true},
        {"HTTPS://Kestrava.Example/", true},
        {"", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@kestrava.example", false},
        {"/usr/bin/xterm", false},
        {"--help", false},
        {"ftp://kestrava.example/file", false},
        {" https://kestrava.example", false},
        {"https://kestrava.example/ -e xterm", false},
        {"https://kestrava.example/\n--new-window", false},
        {"https://kestrava.example/\x7f", false},
        {std::string_view("https://kestrava.example/\0x", 27), false},
    };
    for (const AddressCase& c : cases) {
        EXPECT_EQ(IsWebAddress(c.url), c.opens) << "address: " << c.url;
    }
}

TEST(SdlBrowser, RefusesAnotherKindOfAddressWithALogLineAndStartsNothing) {
    Log::SetEchoToStderr(false);
    // A line logged by an earlier test could otherwise satisfy the check below.
    Log::Clear();
    SdlBrowser browser;
    EXPECT_FALSE(browser.OpenUrl("file:///etc/passwd"));
    EXPECT_TRUE(Log::Contains("only http:// and https:// addresses"));
}

}  // namespace
}  // namespace kestrava
