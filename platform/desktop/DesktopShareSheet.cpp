/*
 * Carries a share from the request to an answer through the callback. Share turns away what it
 * cannot offer, otherwise asks the chooser with a preview of the first file; the chosen target
 * comes back to Carry, which saves, copies or opens, then reports. open_ is handed to AskToChoose
 * and gates the next Share. Saving goes through SaveCopy, which works out the folder at each save
 * unless one was given.
 */
#include "platform/desktop/DesktopShareSheet.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/services/Browser.h"
#include "engine/services/Clipboard.h"
#include "platform/desktop/ImageEncoding.h"

namespace kestrava {
namespace {

constexpr std::string_view GameFolder = "Kestrava";

// The text and the link as they go on the clipboard: one under the other.
std::string TextAndLink(const ShareRequest& request) {
    // With only one of the two set it goes alone, so no stray line break is copied.
    if (request.url.empty()) {
        return request.text;
    }
    return request.text.empty() ? request.url : request.text + "\n" + request.url;
}

std::string Home() {
    const char* home = std::getenv("HOME");
    // A relative HOME counts as none, so no path built from it depends on the working directory.
    return home && home[0] == '/' ? home : "";
}

// "kestrava-20261225-043012" in UTC.
std::string Stamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "kestrava-%Y%m%d-%H%M%S", &utc);
    return text;
}

}  // namespace

DesktopShareSheet::DesktopShareSheet(Clipboard& clipboard, Browser& browser, std::string picturesFolder)
    : clipboard_(clipboard), browser_(browser), picturesFolder_(std::move(picturesFolder)) {}

// Starts from ~/Pictures and lets a usable entry in user-dirs.dirs replace it. Returns empty when
// neither gives a folder, which SaveCopy takes as a failure.
std::string DesktopShareSheet::DefaultPicturesFolder() {
    const std::string home = Home();
    std::string pictures = home.empty() ? std::string() : home + "/Pictures";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string dirs =
        (config && config[0] == '/' ? std::string(config) : home + "/.config") + "/user-dirs.dirs";
    if (const Files::ReadResult read = Files::ReadAll(dirs, std::size_t{64} * 1024); read.Ok()) {
        const std::string text(read.bytes.begin(), read.bytes.end());
        constexpr std::string_view Key = "XDG_PICTURES_DIR=\"";
        for (std::size_t at = text.find(Key); at != std::string::npos; at = text.find(Key, at + 1)) {
            if (at != 0 && text[at - 1] != '\n') {
                continue;  // a commented-out line, or another key ending the same way
            }
            const std::size_t start = at + Key.size();
            const std::size_t end = text.find('"', start);
            if (end == std::string::npos) {
                break;
            }
            std::string value = text.substr(start, end - start);
            if (value.rfind("$HOME", 0) == 0) {
                // Swaps the five characters of $HOME for the real folder: with HOME at
                // /home/player, "$HOME/Images" becomes "/home/player/Images".
                value = home + value.substr(5);
            }
            // A relative or empty value leaves the ~/Pictures default; either way the first
            // matching line ends the search.
            if (!value.empty() && value[0] == '/') {
                pictures = value;
            }
            break;
        }
    }
    return pictures.empty() ? std::string() : pictures + "/" + std::string(GameFolder);
}

void DesktopShareSheet::Share(const ShareRequest& request, ShareCallback onResult) {
    const auto answer = [&onResult](ShareResult result, const std::string& app) {
        if (onResult) {
            onResult(result, app);
        }
    };
    if (open_) {
        Log::Write("A share is already open: \"" + request.subject + "\" waits for no one and is not shared");
        answer(ShareResult::Failed, {});
        return;
    }
    if (!request.targetApp.empty()) {
        answer(ShareResult::Failed, {});  // no phone app on the desktop
        return;
    }
    std::optional<Picture> preview;
    // Only the first file is shown, as only the first is saved; one that cannot be decoded leaves
    // the preview empty and the panel is still asked for.
    if (!request.files.empty()) {
        if (DecodedImage decoded = DecodeImageFile(request.files.front(), ShareTargets::PreviewSide);
            decoded.Ok()) {
            preview = std::move(decoded.picture);
        }
    }
    // The lambda keeps its own copies of the request and callback, since the choice may come after
    // Share has returned. It also holds this, so the sheet must live until the answer.
    AskToChoose(chooser_, OfferedChoice(request, std::move(preview)), open_,
                [this, request, onResult](const std::string& target) { Carry(request, target, onResult); });
}

void DesktopShareSheet::Carry(const ShareRequest& request, const std::string& target,
                              const ShareCallback& onResult) {
    // Stands for any target not matched below, reported with an empty app name; a failed save,
    // copy or open still names its target.
    ShareResult result = ShareResult::Cancelled;
    std::string app;
    if (target == ShareTargets::SavePicture) {
        const bool saved = !request.files.empty() && SaveCopy(request.files.front());
        result = saved ? ShareResult::Shared : ShareResult::Failed;
        app = std::string(ShareTargets::SavePicture);
    } else if (target == ShareTargets::CopyText) {
        result = clipboard_.SetText(TextAndLink(request)) ? ShareResult::Shared : ShareResult::Failed;
        app = std::string(ShareTargets::CopyText);
    } else if (target == ShareTargets::OpenStore) {
        result = browser_.OpenUrl(request.url) ? ShareResult::Shared : ShareResult::Failed;
        app = std::string(ShareTargets::OpenStore);
    }
    if (onResult) {
        onResult(result, app);
    }
}

bool DesktopShareSheet::SaveCopy(const std::string& file) {
    const std::string folder = picturesFolder_.empty() ? DefaultPicturesFolder() : picturesFolder_;
    if (folder.empty()) {
        Log::Error("The picture cannot be saved: no pictures folder (HOME is not set)");
        return false;
    }
    const Files::ReadResult read = Files::ReadAll(file);
    if (!read.Ok()) {
        Log::Error("The picture cannot be saved: " + read.error);
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("The picture cannot be saved: " + folder + " cannot be made: " + error.message());
        return false;
    }
    // A new name each time: the time, then -2, -3, … for a second share within the second.
    const std::string extension = std::filesystem::path(file).extension().string();
    // The stem is fixed before the loop, so the names tried differ only in the number:
    // kestrava-20261225-043012.png, then kestrava-20261225-043012-2.png.
    const std::string stem = folder + "/" + Stamp();
    std::string path = stem + extension;
    for (int n = 2; Files::Exists(path); ++n) {
        path = stem + "-" + std::to_string(n) + extension;
    }
    if (const Files::Result written = Files::WriteAllAtomic(path, read.bytes); !written.Ok()) {
        Log::Error("The picture cannot be saved: " + written.error);
        return false;
    }
    // Set only once the file is written, so a failed save leaves the previous path here.
    lastSaved_ = path;
    Log::Write("The shared picture is saved as " + path);
    return true;
}

}  // namespace kestrava
