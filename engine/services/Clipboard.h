#pragma once

#include <string_view>

namespace kestrava {

// The system clipboard; the desktop share sheet leaves the share's text there.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Puts the text (UTF-8) on the clipboard; whether it is there now.
    virtual bool SetText(std::string_view text) = 0;
};

// No clipboard: the text goes nowhere.
class NullClipboard final : public Clipboard {
public:
    bool SetText(std::string_view) override { return false; }
};

}  // namespace kestrava
