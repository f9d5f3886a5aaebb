#pragma once

#include <string>
#include <string_view>

#include "engine/services/ShareSheet.h"

namespace kestrava {

class Browser;

// The page's share sheet. A browser has no share sheet the game can rely on, so the game's own
// share panel (its ShareChooser) shows the share's picture and words with what a page can do with
// them: save the picture (downloaded as "kestrava-<UTC time>.jpg"), copy the text and link to the
// clipboard (with the picture, where the browser takes one), open the store page in a new tab, or
// cancel. The result names the choice as the desktop's does: Shared with "save-picture",
// "clipboard" or "browser", Failed when the browser refused, or Cancelled. The clipboard answers a
// moment later, and so does the result of a copy. No phone app is reachable from a page, so a
// share aimed at one fails at once; a share asked while the panel is up fails at once too, with a
// log line. Without a chooser the text and link go to the clipboard.
class WebShareSheet final : public ShareSheet {
public:
    // Opens the store page with `browser`, which must outlive the sheet.
    explicit WebShareSheet(Browser& browser);
    ~WebShareSheet() override;
    WebShareSheet(const WebShareSheet&) = delete;
    WebShareSheet& operator=(const WebShareSheet&) = delete;

    void Share(const ShareRequest& request, ShareCallback onResult) override;
    bool TargetAppExists(std::string_view) override { return false; }
    void SetChooser(ShareChooser* chooser) override { chooser_ = chooser; }

    // Whether the panel is up, waiting for the player.
    bool IsOpen() const { return open_; }
    // The name the picture is downloaded as: "kestrava-20261225-043012.jpg" (UTC), the shared
    // file's extension kept.
    static std::string DownloadName(std::string_view sharedFile);

private:
    void Carry(const ShareRequest& request, const std::string& target, const ShareCallback& onResult);
    void Copy(const ShareRequest& request, const ShareCallback& onResult);

    Browser& browser_;
    ShareChooser* chooser_ = nullptr;
    bool open_ = false;
};

}  // namespace kestrava
