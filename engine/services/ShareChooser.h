#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Picture.h"

namespace kestrava {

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

}  // namespace kestrava
