#pragma once

#include <string>

#include "engine/services/Clipboard.h"
#include "platform/headless/CallRecorder.h"

namespace kestrava {

// A clipboard for tests: records each text and holds the last one.
class RecordingClipboard final : public Clipboard, public CallRecorder {
public:
    bool SetText(std::string_view text) override {
        Record("SetText(" + std::string(text) + ")");
        text_ = text;
        return true;
    }

    // The text on the clipboard now.
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace kestrava
