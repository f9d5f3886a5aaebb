#include "platform/headless/HeadlessServices.h"

#include "engine/Log.h"

namespace kestrava {
namespace {

constexpr std::string_view NoFolder = "/dev/null/no-data-folder";

// Installs a new recording in the slot and returns a handle on it.
template <typename Recording, typename Slot>
Recording* Install(Slot& slot) {
    auto recording = std::make_unique<Recording>();
    Recording* handle = recording.get();
    slot = std::move(recording);
    return handle;
}

}  // namespace

HeadlessServices MakeHeadlessServices(std::string_view dataFolder) {
    HeadlessServices headless;
    headless.services = std::make_unique<Services>();
    Services& services = *headless.services;
    if (dataFolder.empty()) {
        // Never fall back to the player's own folder: a folder under a device file cannot exist,
        // so every file operation fails and says so.
        Log::Write("Headless services were given no data folder: no file will be kept");
        services.dataFolder = DataFolder(NoFolder);
    } else {
        services.dataFolder = DataFolder(dataFolder);
    }
    headless.analytics = Install<RecordingAnalytics>(services.analytics);
    headless.application = Install<RecordingApplication>(services.application);
    headless.browser = Install<RecordingBrowser>(services.browser);
    headless.clipboard = Install<RecordingClipboard>(services.clipboard);
    headless.gameServices = Install<RecordingGameServices>(services.gameServices);
    headless.rewardedVideo = Install<RecordingRewardedVideo>(services.rewardedVideo);
    headless.screenCapture = Install<RecordingScreenCapture>(services.screenCapture);
    headless.shareSheet = Install<RecordingShareSheet>(services.shareSheet);
    return headless;
}

}  // namespace kestrava
