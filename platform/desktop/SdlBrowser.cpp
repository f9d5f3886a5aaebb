/*
 * Hands an address to the system's browser, but only after IsWebAddress has accepted its scheme,
 * the start of its host and its characters. OpenUrl logs a warning and returns false both when
 * that check refuses and when SDL reports an error. A true result means SDL took the request, not
 * that a page loaded.
 */
#include "platform/desktop/SdlBrowser.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_misc.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/Log.h"

namespace kestrava {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    // A host must follow: "https://" alone or "https:///etc" names no page.
    if (rest.empty() || rest.front() == '/') {
        return false;
    }
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Compared as an unsigned byte: where char is signed, bytes from 0x80 up would be negative
        // and count as below a space, refusing UTF-8 text.
        return byte <= ' ' || byte == 0x7f;
    });
}

bool SdlBrowser::OpenUrl(std::string_view url) {
    const std::string address(url);
    if (!IsWebAddress(url)) {
        Log::Warning("Not opening \"" + address +
                     "\": only http:// and https:// addresses go to the browser");
        return false;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("The browser could not be started for " + address + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace kestrava
