#pragma once

#include <string>

#include "engine/services/Clipboard.h"
#include "platform/web/WebPage.h"

namespace kestrava {

// The browser's clipboard (navigator.clipboard): the write finishes a moment later, and a
// refusal (a page not served securely, no permission) is written to the console.
class WebClipboard final : public Clipboard {
public:
    bool SetText(std::string_view text) override { return KestravaCopyText(std::string(text).c_str()) != 0; }
};

}  // namespace kestrava
