/*
 * Builds the share requests for the menu, an achievement and an endless result, and hands them to
 * the share sheet with one shared kind of logging callback. The shares with a picture meet in a
 * single file in the data folder. ShareAchievement deletes and rewrites that file itself, while
 * ShareEndlessResult only checks that it exists, so its caller must clear the old picture and have
 * the new capture written first. Trouble with the file costs the share its picture, not the share
 * itself.
 */
#include "frontend/Sharing.h"

#include <cctype>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Picture.h"
#include "engine/Services.h"
#include "engine/ui/TextInput.h"
#include "frontend/ShareTexts.h"

#ifndef KESTRAVA_STORE_LINK
// A build that defines this must give a quoted string, because StoreLink returns it as a
// string_view.
#define KESTRAVA_STORE_LINK "https://play.google.com/store/apps/details?id=com.kestrava.game"
#endif

namespace kestrava::Sharing {
namespace {

namespace Say = ShareTexts;

// JPEG quality of a shared achievement picture.
constexpr int SharedJpegQuality = 90;

// The lambda captures nothing, so the sheet may keep it and call it after the share function has
// returned.
ShareCallback ResultLogger() {
    return [](ShareResult result, const std::string& chosenApp) { LogResult(result, chosenApp); };
}

// The picture alone, straight to the direct app, when it is installed.
void ShareDirect(Services& services, const std::string& file) {
    if (!services.shareSheet->TargetAppExists(Say::DirectApp)) {
        return;
    }
    ShareRequest direct;
    direct.files = {file};
    direct.targetApp = std::string(Say::DirectApp);
    services.shareSheet->Share(direct, ResultLogger());
}

}  // namespace

std::string_view StoreLink() { return KESTRAVA_STORE_LINK; }

std::string SharedFilePath(const Services& services) { return services.dataFolder.FilePath(Say::SharedFile); }

// A failed delete is logged here, so a caller needs only the result.
bool RemoveSharedFile(const Services& services) {
    const std::string path = SharedFilePath(services);
    if (const Files::Result removed = Files::Delete(path); !removed.Ok()) {
        Log::Error("The last share's picture cannot be removed: " + removed.error);
        return false;
    }
    return true;
}

void LogResult(ShareResult result, const std::string& chosenApp) {
    Log::Write(std::string(Say::ResultStart) + std::string(ShareResultName(result)) +
               std::string(Say::ResultApp) + chosenApp);
}

void ShareGame(Services& services) {
    ShareRequest request;
    request.subject = std::string(Say::MenuSubject);
    request.text = std::string(Say::MenuText);
    request.url = std::string(StoreLink());
    services.shareSheet->Share(request, ResultLogger());
}

void ShareAchievement(Services& services, const Picture& picture, std::string_view message) {
    const std::string file = SharedFilePath(services);
    // The old picture goes before the encode, so a failure further down cannot leave it behind to
    // be sent as this achievement.
    bool haveFile = RemoveSharedFile(services) && services.dataFolder.Ensure();
    if (haveFile) {
        const EncodedImage jpeg = services.screenCapture->EncodeJpeg(picture, SharedJpegQuality);
        if (!jpeg.Ok()) {
            Log::Error("The achievement's picture is shared without a file: " + jpeg.error);
            haveFile = false;
        } else if (const Files::Result written = Files::WriteAllAtomic(file, jpeg.bytes); !written.Ok()) {
            Log::Error("The achievement's picture is shared without a file: " + written.error);
            haveFile = false;
        }
    }
    ShareRequest request;
    // haveFile is still true only when this call has written the file, so the request names no
    // picture that failed on the way.
    if (haveFile) {
        request.files = {file};
    }
    request.subject = std::string(Say::AchievementSubject);
    request.text = std::string(message.empty() ? Say::AchievementMessage : message);
    request.url = std::string(StoreLink());
    services.shareSheet->Share(request, ResultLogger());
    // The direct request holds nothing but the picture, so without a file there is nothing to
    // send.
    if (haveFile) {
        ShareDirect(services, file);
    }
}

void ShareEndlessResult(Services& services, int score, bool withFile, bool direct) {
    const std::string file = SharedFilePath(services);
    if (withFile && !Files::Exists(file)) {
        Log::Error("The screenshot " + file + " did not arrive: the result is shared without it");
        // Clearing the flag drops both the attachment and the direct share below.
        withFile = false;
    }
    ShareRequest request;
    if (withFile) {
        request.files = {file};
    }
    request.subject = std::string(Say::EndlessSubject);
    request.text = EndlessText(score);
    request.url = std::string(StoreLink());
    services.shareSheet->Share(request, ResultLogger());
    if (withFile && direct) {
        ShareDirect(services, file);
    }
}

std::string EndlessText(int score) {
    return std::string(Say::EndlessTextStart) + std::to_string(score) + std::string(Say::EndlessTextEnd);
}

// Scores of 0 and 1 both take the singular: "Ana" with 0 starts "Ana collected 0 locket", with 2
// "Ana collected 2 lockets".
std::string EndlessPanelText(std::string_view name, int score) {
    return std::string(name) + std::string(Say::PanelCollected) + std::to_string(score) +
           std::string(score >= 2 ? Say::PanelLockets : Say::PanelLocket);
}

std::string TrimName(std::string_view name, std::size_t limit) {
    // The cast matters for bytes above 127, as in accented letters: isspace is undefined for a
    // negative char.
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!name.empty() && space(name.front())) {
        name.remove_prefix(1);
    }
    while (!name.empty() && space(name.back())) {
        name.remove_suffix(1);
    }
    // The spaces in front are gone before the cut, so they use up none of the limit: "  Ana Maria"
    // with a limit of 4 is cut to "Ana " and ends as "Ana".
    std::string kept = TextInput::Clean(name, limit);
    // Cutting at the cap may leave a space at the end.
    while (!kept.empty() && space(kept.back())) {
        kept.pop_back();
    }
    return kept;
}

}  // namespace kestrava::Sharing
