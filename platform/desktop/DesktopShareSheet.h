#pragma once

#include <string>

#include "engine/services/ShareSheet.h"

namespace kestrava {

class Browser;
class Clipboard;

// The desktop's share sheet: the game's own share panel (its ShareChooser) shows the share's
// picture and words with the targets a desktop has: save the picture to the player's pictures
// folder (a new file each time), copy the text and link to the clipboard, open the store page in
// the browser, or cancel. The result reports what was chosen: Shared with "save-picture",
// "clipboard" or "browser", or Cancelled. No phone app is installed here, so a share aimed at
// one fails at once. A share asked while the panel is open replaces nothing: it fails at once,
// with a log line. Without a chooser the text and link go to the clipboard.
class DesktopShareSheet final : public ShareSheet {
public:
    // Uses the clipboard and the browser, which must outlive the sheet; saves pictures into
    // `picturesFolder` (empty: the XDG pictures folder's "Kestrava").
    DesktopShareSheet(Clipboard& clipboard, Browser& browser, std::string picturesFolder = {});

    void Share(const ShareRequest& request, ShareCallback onResult) override;
    bool TargetAppExists(std::string_view) override { return false; }
    void SetChooser(ShareChooser* chooser) override { chooser_ = chooser; }

    // Whether the panel is up, waiting for the player.
    bool IsOpen() const { return open_; }
    // The player's pictures folder for the game: $XDG_PICTURES_DIR from the user's
    // user-dirs.dirs (or ~/Pictures), then "Kestrava".
    static std::string DefaultPicturesFolder();
    // Where the last saved picture went ("" before one was).
    const std::string& LastSaved() const { return lastSaved_; }

private:
    void Carry(const ShareRequest& request, const std::string& target, const ShareCallback& onResult);
    bool SaveCopy(const std::string& file);

    Clipboard& clipboard_;
    Browser& browser_;
    std::string picturesFolder_;
    ShareChooser* chooser_ = nullptr;
    bool open_ = false;
    std::string lastSaved_;
};

}  // namespace kestrava
