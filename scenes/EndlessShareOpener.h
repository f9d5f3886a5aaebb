#pragma once

#include "engine/Component.h"

namespace kestrava {

// The game-over panel's share control: it opens the name panel (which tells the arena itself).
class EndlessShareOpener : public Component {
public:
    KESTRAVA_COMPONENT(EndlessShareOpener)

    static constexpr std::string_view OpenMessage = "OpenSharePanel";

    GameObject* SharePanel = nullptr;  // the arena's EndlessShareObject

    virtual void OpenSharePanel();

    const MessageTable& Messages() const override;
};

}  // namespace kestrava
