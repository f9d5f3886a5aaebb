#pragma once

#include <string>

#include "engine/Log.h"
#include "engine/Printable.h"
#include "engine/services/Browser.h"
#include "platform/web/WebPage.h"

namespace kestrava {

// Links open in a new tab of the player's browser, cut off from the game's page. Only web pages
// (http or https, with a host, as the browser itself reads the address) are opened: a
// "javascript:" or "data:" address would run in, or as, the game's own page. A refused address
// or a blocked tab is written to the log.
class WebBrowser final : public Browser {
public:
    bool OpenUrl(std::string_view url) override {
        // The page reads the address up to a NUL: one inside would open another page than asked.
        if (url.find('\0') != std::string_view::npos || KestravaOpenUrl(std::string(url).c_str()) == 0) {
            Log::Warning("The link \"" + Printable(url) +
                         "\" did not open: the address is not a web page, "
                         "or the browser blocked the new tab");
            return false;
        }
        return true;
    }
};

}  // namespace kestrava
