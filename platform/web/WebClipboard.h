#pragma once

#include <string>

#include "engine/services/Clipboard.h"
#include "platform/web/WebPage.h"

namespace kestrava {

// The browser's clipboard: the async clipboard where the page has one, else (a page served over
// plain http, as to a phone on the same network) the copy of a selected text. The write finishes
// a moment later, and a refusal is written to the console.
class WebClipboard final : public Clipboard {
public:
    bool SetText(std::string_view text) override { return KestravaCopyText(std::string(text).c_str()) != 0; }
};

}  // namespace kestrava
