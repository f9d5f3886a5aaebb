#pragma once

#include <memory>
#include <string_view>

#include "engine/Services.h"
#include "platform/web/WebApplication.h"
#include "platform/web/WebScreenCapture.h"

namespace kestrava {

class WebCanvas;

// The page's folder for what outlives a visit: IndexedDB behind it (mounted by the page before the
// game starts, written back after every file written in it).
inline constexpr std::string_view WebDataFolder = "/kestrava";

// The page's services and a handle on the two its frame loop works with (valid while the
// services live).
struct WebServices {
    std::unique_ptr<Services> services;
    WebApplication* application = nullptr;
    WebScreenCapture* screenCapture = nullptr;
};

// Every service the page offers: the data folder on IndexedDB, the canvas as the application,
// links in a new tab, the browser's clipboard, captures of the frames `lastFrame` reads back and
// the share sheet whose panel the game draws (save the picture as a download, copy, open the
// store page). Analytics, game services and rewarded videos stay the engine's stand-ins, which
// say they are not available.
WebServices MakeWebServices(const WebCanvas& canvas, WebScreenCapture::FrameSource lastFrame);

}  // namespace kestrava
