#pragma once

#include <string_view>

namespace kestrava {

// The platform's web browser or store: the logo buttons' pages and the companion game's store page.
class Browser {
public:
    virtual ~Browser() = default;
    // Opens the address ("https://…") in the browser or store; whether it was handed over.
    // Implementations pass the address as one argument to the opener, never through a shell.
    virtual bool OpenUrl(std::string_view url) = 0;
};

// No browser: nothing opens.
class NullBrowser final : public Browser {
public:
    bool OpenUrl(std::string_view) override { return false; }
};

}  // namespace kestrava
