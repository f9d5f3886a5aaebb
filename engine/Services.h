#pragma once

#include <memory>

#include "engine/DataFolder.h"
#include "engine/services/Analytics.h"
#include "engine/services/Application.h"
#include "engine/services/Browser.h"
#include "engine/services/Clipboard.h"
#include "engine/services/GameServices.h"
#include "engine/services/RewardedVideo.h"
#include "engine/services/ScreenCapture.h"
#include "engine/services/ShareSheet.h"

namespace kestrava {

// Owns one outside service and is never empty: it starts with the null stand-in, and installing
// nothing puts the stand-in back. So `services.analytics->CustomEvent(…)` is always safe.
template <typename Interface, typename Null>
class ServiceSlot {
public:
    ServiceSlot() : service_(std::make_unique<Null>()) {}

    // Installs a backend's implementation (a null pointer installs the stand-in).
    ServiceSlot& operator=(std::unique_ptr<Interface> service) {
        service_ = service ? std::move(service) : std::make_unique<Null>();
        return *this;
    }

    Interface* operator->() const { return service_.get(); }
    Interface& operator*() const { return *service_; }
    Interface* Get() const { return service_.get(); }

private:
    std::unique_ptr<Interface> service_;
};

// The outside services the game reaches through its world. Every member is always set: a world
// starts with stand-ins that do nothing and report that honestly ("not available", "failed"),
// and a backend installs its own. The data folder is the environment's until the command line
// or a test names another.
struct Services {
    DataFolder dataFolder;
    ServiceSlot<Analytics, NullAnalytics> analytics;
    ServiceSlot<Application, NullApplication> application;
    ServiceSlot<Browser, NullBrowser> browser;
    ServiceSlot<Clipboard, NullClipboard> clipboard;
    ServiceSlot<GameServices, NullGameServices> gameServices;
    ServiceSlot<RewardedVideo, NullRewardedVideo> rewardedVideo;
    ServiceSlot<ScreenCapture, NullScreenCapture> screenCapture;
    ServiceSlot<ShareSheet, NullShareSheet> shareSheet;
};

}  // namespace kestrava
