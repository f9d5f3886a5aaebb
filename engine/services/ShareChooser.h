#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Picture.h"

namespace kestrava {

struct ShareRequest;

// One place a share can go, as a share sheet without a system sheet of its own offers it.
struct ShareTarget {
    std::string id;     // the sheet's own name for it ("save-picture"); "" is never a target
    std::string label;  // what the player reads ("Save the picture")
};

// What the player is asked to choose for: the share's words, its picture (a small copy, when the
// share has one) and the targets on offer, cancel included.
struct ShareChoice {
    std::string subject;
    std::string text;
    std::string url;
    std::optional<Picture> preview;
    std::vector<ShareTarget> targets;
};

// Called once with the chosen target's id, or "" when the player closed the panel.
using ShareChosen = std::function<void(const std::string& targetId)>;

// Where a share sheet with no system sheet (the desktop's) asks the player to choose: the game
// draws the choice as a panel of its own. The game installs one with ShareSheet::SetChooser.
class ShareChooser {
public:
    virtual ~ShareChooser() = default;
    // Shows the choice; whether it could (false: `onChosen` is never called).
    virtual bool Choose(const ShareChoice& choice, ShareChosen onChosen) = 0;
};

// The targets a share sheet with no system sheet offers, by the ids its results name.
namespace ShareTargets {
inline constexpr std::string_view SavePicture = "save-picture";
inline constexpr std::string_view CopyText = "clipboard";
inline constexpr std::string_view OpenStore = "browser";
inline constexpr std::string_view Cancel = "cancel";
// The picture shown on the panel is at most this wide and high, in pixels.
inline constexpr int PreviewSide = 512;
}  // namespace ShareTargets

// What such a sheet asks the player to choose for `request`: save the picture (when the share has
// one; `preview` is its small copy, if it could be read), copy the text and link, open the store
// page (when there is a link), cancel.
ShareChoice OfferedChoice(const ShareRequest& request, std::optional<Picture> preview);

// Asks `chooser` and hands the chosen id to `carry`, "" for a closed panel; `open` is true while
// the panel is up. With no chooser, or one that cannot show the panel, the text and link are
// copied at once.
void AskToChoose(ShareChooser* chooser, const ShareChoice& choice, bool& open,
                 const std::function<void(const std::string& target)>& carry);

}  // namespace kestrava
