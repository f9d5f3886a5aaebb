#pragma once

#include <string_view>

#include "engine/services/Browser.h"

namespace kestrava {

// Whether the address is one the game may hand to the system's browser: "http://" or "https://"
// (in any case) followed by a host, with no spaces or control characters anywhere. Everything
// else (a file, a program, an address of another kind) is refused.
bool IsWebAddress(std::string_view url);

// The system's browser through SDL's URL opening, which starts the desktop's own opener with the
// address as one argument, never through a shell. Only web addresses are opened; any other is
// refused with a log line.
class SdlBrowser final : public Browser {
public:
    bool OpenUrl(std::string_view url) override;
};

}  // namespace kestrava
