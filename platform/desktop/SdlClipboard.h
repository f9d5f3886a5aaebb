#pragma once

#include <string_view>

#include "engine/services/Clipboard.h"

namespace kestrava {

// The system clipboard through SDL (needs the window's video to be running).
class SdlClipboard final : public Clipboard {
public:
    bool SetText(std::string_view text) override;
};

}  // namespace kestrava
