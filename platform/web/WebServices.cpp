/*
 * Builds the page's services in one call and returns the owning Services object together with
 * plain pointers to the application and the screen capture.
 */
#include "platform/web/WebServices.h"

#include "platform/web/WebBrowser.h"
#include "platform/web/WebClipboard.h"
#include "platform/web/WebShareSheet.h"

namespace kestrava {

WebServices MakeWebServices(const WebCanvas& canvas, WebScreenCapture::FrameSource lastFrame) {
    WebServices web;
    web.services = std::make_unique<Services>();
    Services& services = *web.services;
    services.dataFolder = DataFolder(WebDataFolder);
    services.browser = std::make_unique<WebBrowser>();
    services.clipboard = std::make_unique<WebClipboard>();
    // The sheet keeps a reference to the browser, so the browser has to be made first.
    services.shareSheet = std::make_unique<WebShareSheet>(*services.browser);

    auto application = std::make_unique<WebApplication>(canvas);
    // Taken before the move below, which leaves the local pointer null.
    web.application = application.get();
    services.application = std::move(application);

    auto capture = std::make_unique<WebScreenCapture>(std::move(lastFrame));
    web.screenCapture = capture.get();
    services.screenCapture = std::move(capture);
    return web;
}

}  // namespace kestrava
