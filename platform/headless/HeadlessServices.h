#pragma once

#include <memory>
#include <string_view>

#include "engine/Services.h"
#include "platform/headless/RecordingAnalytics.h"
#include "platform/headless/RecordingApplication.h"
#include "platform/headless/RecordingBrowser.h"
#include "platform/headless/RecordingClipboard.h"
#include "platform/headless/RecordingGameServices.h"
#include "platform/headless/RecordingRewardedVideo.h"
#include "platform/headless/RecordingScreenCapture.h"
#include "platform/headless/RecordingShareSheet.h"

namespace kestrava {

// A full set of recording services for a test, and a handle on each to script and inspect it.
// The handles stay valid for as long as the services live (hand `services` to a world with
// World::SetServices; the world then owns them).
struct HeadlessServices {
    std::unique_ptr<Services> services;
    RecordingAnalytics* analytics = nullptr;
    RecordingApplication* application = nullptr;
    RecordingBrowser* browser = nullptr;
    RecordingClipboard* clipboard = nullptr;
    RecordingGameServices* gameServices = nullptr;
    RecordingRewardedVideo* rewardedVideo = nullptr;
    RecordingScreenCapture* screenCapture = nullptr;
    RecordingShareSheet* shareSheet = nullptr;
};

// Recordings of every service, with the data folder at `dataFolder`: the test's own temporary
// folder (a TemporaryFolder), never the player's. An empty path gives a data folder that cannot
// be created, so the files are not kept at all.
HeadlessServices MakeHeadlessServices(std::string_view dataFolder);

}  // namespace kestrava
