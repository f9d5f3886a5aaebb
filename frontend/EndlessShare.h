#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace kestrava {

class GameObject;
class Text;
class TextInput;

// The endless result shared with the player's name: a panel over the game-over panel where the
// player types a name. On submit the panel shows "<name> collected <n> lockets\nCan you beat
// him?", the screen is captured into the shared picture with the panel on it, and the result is
// shared (and sent straight to the direct app when it is installed). While the panel is open the
// arena knows it (`EndlessSharingPopup`), so that the back key closes it.
class EndlessShare : public Component {
public:
    KESTRAVA_COMPONENT(EndlessShare)

    static constexpr std::size_t NameLimit = 24;  // characters kept of a typed name

    Text* ShareText = nullptr;                 // the panel's words, shown in the shared picture
    GameObject* NameInputContainer = nullptr;  // the name field with its prompt and button
    Text* NameInputText = nullptr;             // the label with the typed name
    std::string ShareImage;                    // a picture; the shares do not use it
    TextInput* NameInput = nullptr;            // internal: the field the name is typed into

    // The panel opened: the arena hears of it and the name field shows.
    void OnEnable() override;
    // Takes the typed name and starts TakeScreenshot; an empty name is refused with a log line.
    virtual void SubmitName();
    // The panel text, the capture, one frame's wait, then Post().
    virtual Routine TakeScreenshot();
    // Closes the panel (the arena hears of it) and shares the result.
    virtual void Post();

    // The name as it will be shared: typed, trimmed, capped.
    std::string TypedName() const;

    const MessageTable& Messages() const override;

private:
    int score_ = 0;
    bool withFile_ = false;  // the capture was taken: the share carries the picture
};

// The quick share of an endless result: the score panel `ShareContainer` shows with the score
// for exactly the captured frame and is hidden again before the share sheet opens.
class ShareEndlessButton : public Component {
public:
    KESTRAVA_COMPONENT(ShareEndlessButton)

    std::string ShareImage;                   // a picture; the share does not use it
    GameObject* ShareContainer = nullptr;     // the score panel in the picture
    Text* ShareContainerScoreText = nullptr;  // its score

    // A routine: shows the panel, captures that frame, hides the panel once it is drawn, shares.
    virtual Routine ShareScore();

    const MessageTable& Messages() const override;
};

}  // namespace kestrava
