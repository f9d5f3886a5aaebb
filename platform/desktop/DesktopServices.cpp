/*
 * Builds the desktop's set of services in one call and hands it back with two plain pointers into
 * it. The data folder comes first, since the analytics and game services files are placed in it,
 * and the share sheet follows the clipboard and browser it is built on.
 */
#include "platform/desktop/DesktopServices.h"

#include "platform/desktop/DesktopShareSheet.h"
#include "platform/desktop/JsonLinesAnalytics.h"
#include "platform/desktop/LocalGameServices.h"
#include "platform/desktop/LocalRewardedVideo.h"
#include "platform/desktop/SdlBrowser.h"
#include "platform/desktop/SdlClipboard.h"

namespace kestrava {

DesktopServices MakeDesktopServices(std::string_view dataFolder, World& world, DesktopWindow& window,
                                    DesktopScreenCapture::FrameSource lastFrame) {
    DesktopServices desktop;
    desktop.services = std::make_unique<Services>();
    Services& services = *desktop.services;
    services.dataFolder = DataFolder(dataFolder);
    services.analytics =
        std::make_unique<JsonLinesAnalytics>(services.dataFolder.FilePath("analytics.jsonl"));
    services.rewardedVideo = std::make_unique<LocalRewardedVideo>(&world, LocalRewardedVideo::Settings{});
    services.browser = std::make_unique<SdlBrowser>();
    services.clipboard = std::make_unique<SdlClipboard>();
    services.gameServices =
        std::make_unique<LocalGameServices>(services.dataFolder.FilePath(LocalGameServices::FileName));
    services.shareSheet = std::make_unique<DesktopShareSheet>(*services.clipboard, *services.browser);

    auto application = std::make_unique<DesktopApplication>(window);
    // Taken before the move below, which empties the local pointer; the move passes on ownership
    // without changing the object's address, so the handle stays good while services holds it.
    desktop.application = application.get();
    services.application = std::move(application);

    auto capture = std::make_unique<DesktopScreenCapture>(std::move(lastFrame));
    desktop.screenCapture = capture.get();
    services.screenCapture = std::move(capture);
    return desktop;
}

}  // namespace kestrava
