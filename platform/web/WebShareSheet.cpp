/*
 * Shares a picture, text and link through a panel the game draws, and carries out what the player
 * picks there. Share turns a request into a choice with a small preview; the chosen target comes
 * back to Carry, which offers a download, opens the link or passes on to Copy. A download or a
 * link is answered before Carry returns. The answer to a copy comes through Copied: until then its
 * callback waits in a map shared by all sheets, under a number the page gives back.
 */
#include "platform/web/WebShareSheet.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_STATIC
#include <stb/stb_image_resize.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <optional>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/services/Browser.h"
#include "platform/web/WebPage.h"

namespace kestrava {
namespace {

// The text and the link as they go on the clipboard: one under the other.
std::string TextAndLink(const ShareRequest& request) {
    if (request.url.empty()) {
        return request.text;
    }
    return request.text.empty() ? request.url : request.text + "\n" + request.url;
}

// The shared picture, made small enough for the panel; none when it cannot be read.
std::optional<Picture> Preview(const std::string& file) {
    const Files::ReadResult read = Files::ReadAll(file);
    if (!read.Ok()) {
        Log::Warning("The share panel shows no picture: " + read.error);
        return std::nullopt;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    // The last argument asks for 4 channels whatever the file holds, so the buffer is RGBA, as the
    // resize below expects. It belongs to stb and is freed once the resize has read it.
    stbi_uc* rgba = stbi_load_from_memory(read.bytes.data(), static_cast<int>(read.bytes.size()), &width,
                                          &height, &channels, 4);
    if (!rgba) {
        Log::Warning("The share panel shows no picture: " + file + " cannot be decoded (" +
                     stbi_failure_reason() + ")");
        return std::nullopt;
    }
    // The longer side sets the scale, and the cap of 1 keeps small pictures from being enlarged.
    // If PreviewSide were 400, a 1600x900 picture would get 0.25 and become 400x225.
    const float scale = std::min(
        1.0f, static_cast<float>(ShareTargets::PreviewSide) / static_cast<float>(std::max(width, height)));
    // The cast cuts off fractions, so a thin picture could lose a side: 4000x3 at scale 0.1 would
    // be 400x0. The minimum of 1 makes it 400x1.
    const int shownWidth = std::max(1, static_cast<int>(static_cast<float>(width) * scale));
    const int shownHeight = std::max(1, static_cast<int>(static_cast<float>(height) * scale));
    Picture picture = Picture::Blank(file, shownWidth, shownHeight);
    stbir_resize_uint8(rgba, width, height, 0, picture.rgba.data(), shownWidth, shownHeight, 0, 4);
    stbi_image_free(rgba);
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4) {
        picture.rgba[i] = 255;  // a shared picture is opaque
    }
    return picture;
}

// Copies waiting for the clipboard's answer, by the number the page hands back.
struct PendingCopy {
    const WebShareSheet* sheet;
    ShareCallback onResult;
};
std::map<int, PendingCopy>& PendingCopies() {
    static std::map<int, PendingCopy> pending;
    return pending;
}
// Grows with each copy and is shared by all sheets, so an answer is matched to the copy that asked
// for it.
int nextCopy = 1;

void Copied(int copy, int outcome) {
    auto& pending = PendingCopies();
    const auto found = pending.find(copy);
    if (found == pending.end()) {
        return;  // its sheet has gone
    }
    // The callback is moved out and its entry erased before it is called, so a callback that
    // starts another copy or destroys the sheet does not disturb an entry still in use here.
    const ShareCallback onResult = std::move(found->second.onResult);
    pending.erase(found);
    switch (outcome) {
        case KestravaCopiedTextAndPicture:
            Log::Write("The share's text, link and picture are on the clipboard");
            break;
        case KestravaCopiedText:
            Log::Write("The share's text and link are on the clipboard");
            break;
        default:
            Log::Warning("The clipboard refused the share's text");
            break;
    }
    // A copy without the picture still counts as Shared; only a refusal is reported as Failed.
    if (onResult) {
        onResult(outcome == KestravaCopyRefused ? ShareResult::Failed : ShareResult::Shared,
                 std::string(ShareTargets::CopyText));
    }
}

}  // namespace

WebShareSheet::WebShareSheet(Browser& browser) : browser_(browser) {}

WebShareSheet::~WebShareSheet() {
    // Removes this sheet's waiting copies, so an answer that arrives later finds no entry in
    // Copied and calls nothing.
    std::erase_if(PendingCopies(), [this](const auto& entry) { return entry.second.sheet == this; });
}

std::string WebShareSheet::DownloadName(std::string_view sharedFile) {
    // The folder part is cut off first so that a dot in a folder name is not taken for an
    // extension: "a.b/shot" gives ".jpg", while "a.b/shot.png" gives ".png".
    const std::size_t slash = sharedFile.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? sharedFile : sharedFile.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    const std::string_view extension =
        dot == std::string_view::npos ? std::string_view(".jpg") : name.substr(dot);
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    // The stamp takes 24 characters and a terminator, which fits in 32.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "kestrava-%Y%m%d-%H%M%S", &utc);
    return stamp + std::string(extension);
}

void WebShareSheet::Share(const ShareRequest& request, ShareCallback onResult) {
    // Holds the callback by reference, so it may be used only while Share is running; the choice
    // below gets its own copy.
    const auto answer = [&onResult](ShareResult result) {
        if (onResult) {
            onResult(result, {});
        }
    };
    if (open_) {
        Log::Write("A share is already open: \"" + request.subject + "\" waits for no one and is not shared");
        answer(ShareResult::Failed);
        return;
    }
    if (!request.targetApp.empty()) {
        answer(ShareResult::Failed);  // no phone app is reachable from a page
        return;
    }
    // The request and callback are copied into the lambda because the player may choose after
    // Share has returned and the caller's request is gone. The lambda also holds `this`, so the
    // sheet must still exist when the choice arrives.
    AskToChoose(chooser_,
                OfferedChoice(request, request.files.empty() ? std::nullopt : Preview(request.files.front())),
                open_,
                [this, request, onResult](const std::string& target) { Carry(request, target, onResult); });
}

void WebShareSheet::Carry(const ShareRequest& request, const std::string& target,
                          const ShareCallback& onResult) {
    if (target == ShareTargets::CopyText) {
        Copy(request, onResult);
        return;
    }
    // A target that matches none of the cases below keeps this value, so the caller hears
    // Cancelled with an empty app name.
    ShareResult result = ShareResult::Cancelled;
    std::string app;
    if (target == ShareTargets::SavePicture) {
        const std::string file = request.files.empty() ? std::string() : request.files.front();
        const bool offered = !file.empty() && KestravaOfferDownload(file.c_str(), DownloadName(file).c_str(),
                                                                    "image/jpeg") != 0;
        if (offered) {
            Log::Write("The shared picture is offered as a download");
        } else {
            Log::Error("The shared picture cannot be offered as a download" +
                       (file.empty() ? std::string(": the share has none") : ": " + file));
        }
        result = offered ? ShareResult::Shared : ShareResult::Failed;
        app = std::string(ShareTargets::SavePicture);
    } else if (target == ShareTargets::OpenStore) {
        result = browser_.OpenUrl(request.url) ? ShareResult::Shared : ShareResult::Failed;
        app = std::string(ShareTargets::OpenStore);
    }
    if (onResult) {
        onResult(result, app);
    }
}

void WebShareSheet::Copy(const ShareRequest& request, const ShareCallback& onResult) {
    const int copy = nextCopy++;
    // Stored before the page is called, so Copied finds the entry even if the answer comes before
    // KestravaCopyShare returns.
    PendingCopies()[copy] = {this, onResult};
    const std::string picture = request.files.empty() ? std::string() : request.files.front();
    KestravaCopyShare(TextAndLink(request).c_str(), picture.c_str(), Copied, copy);
}

}  // namespace kestrava
