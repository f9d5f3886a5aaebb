#pragma once

#include <string>

#include "engine/Component.h"

namespace kestrava {

// The studio's logo on the menu: a press opens the studio's page in the platform's browser.
class LogoButton : public Component {
public:
    KESTRAVA_COMPONENT(LogoButton)

    // The page opened ("https://…").
    std::string Url;

    // Opens Url; a browser that cannot open it is noted in the log.
    void OnClick();

    const MessageTable& Messages() const override;
};

}  // namespace kestrava
