#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/ShareChooser.h"

namespace kestrava {

// What to share. Empty fields are left out of the share.
struct ShareRequest {
    std::string subject;             // "Share Achievement"
    std::string text;                // "I won this achievement!"
    std::string url;                 // the game's store page
    std::vector<std::string> files;  // paths of pictures: the data folder's "imagetoshare.jpg"
    std::string targetApp;  // package of the one app to share to ("com.whatsapp"); empty: the player picks

    bool operator==(const ShareRequest&) const = default;
};

enum class ShareResult {
    Shared,       // handed to an app
    Cancelled,    // the player closed the sheet
    Failed,       // the sheet could not open or the app refused
    Unavailable,  // no share sheet in this build
};

// "Shared", "Cancelled", "Failed", "Unavailable".
constexpr std::string_view ShareResultName(ShareResult result) {
    switch (result) {
        case ShareResult::Shared:
            return "Shared";
        case ShareResult::Cancelled:
            return "Cancelled";
        case ShareResult::Failed:
            return "Failed";
        case ShareResult::Unavailable:
            return "Unavailable";
    }
    return "Unknown";
}

// Called once with the result and the chosen app's identifier ("" when none), on the main
// thread; perhaps before Share returns.
using ShareCallback = std::function<void(ShareResult result, const std::string& chosenApp)>;

// The platform's share sheet, where the player picks the app that receives a share.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    // Opens the sheet with the request (or shares straight to its target app).
    virtual void Share(const ShareRequest& request, ShareCallback onResult) = 0;
    // Whether the app with this package identifier is installed ("com.whatsapp").
    virtual bool TargetAppExists(std::string_view packageId) = 0;
    // Where a sheet with no system sheet asks the player (null: nowhere). The object must
    // outlive the sheet or be replaced first. Sheets of the system ignore it.
    virtual void SetChooser(ShareChooser* /*chooser*/) {}
};

// No share sheet: no app exists and every share is reported unavailable at once.
class NullShareSheet final : public ShareSheet {
public:
    void Share(const ShareRequest&, ShareCallback onResult) override {
        if (onResult) {
            onResult(ShareResult::Unavailable, {});
        }
    }
    bool TargetAppExists(std::string_view) override { return false; }
};

}  // namespace kestrava
