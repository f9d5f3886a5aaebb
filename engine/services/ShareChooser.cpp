/*
 * Builds the targets a share offers, then passes one target id to carry: the panel's answer, or
 * the copy-text id when no panel can be shown.
 */
#include "engine/services/ShareChooser.h"

#include "engine/services/ShareSheet.h"

namespace kestrava {

ShareChoice OfferedChoice(const ShareRequest& request, std::optional<Picture> preview) {
    ShareChoice choice{request.subject, request.text, request.url, std::move(preview), {}};
    if (!request.files.empty()) {
        choice.targets.push_back({std::string(ShareTargets::SavePicture), "Save the picture"});
    }
    choice.targets.push_back({std::string(ShareTargets::CopyText), "Copy the text and link"});
    if (!request.url.empty()) {
        choice.targets.push_back({std::string(ShareTargets::OpenStore), "Open the store page"});
    }
    choice.targets.push_back({std::string(ShareTargets::Cancel), "Cancel"});
    return choice;
}

void AskToChoose(ShareChooser* chooser, const ShareChoice& choice, bool& open,
                 const std::function<void(const std::string& target)>& carry) {
    if (!chooser) {
        carry(std::string(ShareTargets::CopyText));
        return;
    }
    // Set before Choose, because a chooser that answers before returning clears it in the
    // callback; setting it afterwards would leave it true.
    open = true;
    // The callback holds open by reference and carry by copy, so open must outlive the panel.
    const bool shown = chooser->Choose(choice, [&open, carry](const std::string& target) {
        open = false;
        carry(target);
    });
    if (!shown) {
        open = false;
        carry(std::string(ShareTargets::CopyText));
    }
}

}  // namespace kestrava
