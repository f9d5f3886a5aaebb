#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/services/ShareSheet.h"
#include "platform/headless/CallRecorder.h"

namespace kestrava {

// A share sheet for tests: keeps every request and answers with the scripted result and chosen
// app, at once or, while results are held, when the test calls Complete() (the sheet stays open
// until then). Apps exist as the test installs them. Call lines: TargetAppExists(com.whatsapp),
// Share(subject=Share Achievement, text=…, url=…, files=[/data/imagetoshare.jpg], targetApp=…),
// naming only the fields that are set.
class RecordingShareSheet final : public ShareSheet, public CallRecorder {
public:
    void Share(const ShareRequest& request, ShareCallback onResult) override;
    bool TargetAppExists(std::string_view packageId) override;

    // Installs (or removes) an app; none is installed until set.
    void SetAppInstalled(const std::string& packageId, bool installed);
    // The result a share ends with and the app the player "chose": Shared, "" unless set. A
    // share with a target app reports that app as chosen.
    void SetResult(ShareResult result, std::string chosenApp = {});
    // While held, sheets stay open until Complete(); off by default (results come at once).
    void HoldResults(bool hold) { hold_ = hold; }

    // Closes the oldest open sheet with the scripted result; whether one was open.
    bool Complete();
    // Closes the oldest open sheet with this result and chosen app; whether one was open.
    bool Complete(ShareResult result, const std::string& chosenApp);
    std::size_t Open() const { return open_.size(); }

    // The requests received, in order.
    const std::vector<ShareRequest>& Requests() const { return requests_; }

private:
    struct OpenSheet {
        ShareCallback onResult;
        std::string targetApp;
    };
    void Answer(OpenSheet& sheet, ShareResult result, const std::string& chosenApp);

    std::set<std::string, std::less<>> installed_;
    ShareResult result_ = ShareResult::Shared;
    std::string chosenApp_;
    bool hold_ = false;
    std::deque<OpenSheet> open_;
    std::vector<ShareRequest> requests_;
};

}  // namespace kestrava
