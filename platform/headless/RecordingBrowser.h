#pragma once

#include <string>

#include "engine/services/Browser.h"
#include "platform/headless/CallRecorder.h"

namespace kestrava {

// A browser for tests: records every address it is asked to open: OpenUrl(https://…).
class RecordingBrowser final : public Browser, public CallRecorder {
public:
    bool OpenUrl(std::string_view url) override {
        Record("OpenUrl(" + std::string(url) + ")");
        return opens_;
    }

    // Whether OpenUrl reports the address handed over: true unless set.
    void SetOpens(bool opens) { opens_ = opens; }

private:
    bool opens_ = true;
};

}  // namespace kestrava
