#pragma once

#include <string>

#include "engine/services/Browser.h"
#include "platform/web/WebPage.h"

namespace kestrava {

// Links open in a new tab of the player's browser, as an address, never as a script.
class WebBrowser final : public Browser {
public:
    bool OpenUrl(std::string_view url) override {
        // Only web addresses: a "javascript:" link would run in the game's own page.
        if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
            return false;
        }
        return KestravaOpenUrl(std::string(url).c_str()) != 0;
    }
};

}  // namespace kestrava
