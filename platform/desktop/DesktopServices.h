#pragma once

#include <memory>
#include <string_view>

#include "engine/Services.h"
#include "platform/desktop/DesktopApplication.h"
#include "platform/desktop/DesktopScreenCapture.h"

namespace kestrava {

class DesktopWindow;
class World;

// The desktop's services and a handle on the two the window's loop works with. The handles stay
// valid for as long as the services live (hand `services` to the world with World::SetServices).
struct DesktopServices {
    std::unique_ptr<Services> services;
    DesktopApplication* application = nullptr;
    DesktopScreenCapture* screenCapture = nullptr;
};

// Every desktop service, keeping its files in `dataFolder` (empty: the environment's folder):
// analytics as JSON lines, the local rewarded video shown in `world`, the window's application,
// the SDL clipboard and browser, captures of the frames `lastFrame` reads back, the game services'
// local record ("services.db") and the share sheet whose panel the game draws.
DesktopServices MakeDesktopServices(std::string_view dataFolder, World& world, DesktopWindow& window,
                                    DesktopScreenCapture::FrameSource lastFrame);

}  // namespace kestrava
