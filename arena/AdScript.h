#pragma once

#include <string>

#include "engine/Component.h"

namespace kestrava {

// A control that opens the store page of a companion game in the platform's browser or store.
class AdScript : public Component {
public:
    KESTRAVA_COMPONENT(AdScript)

    // The store page's web address ("https://…"); set by the scene.
    std::string Url;

    // Opens Url through the browser service. Only a web address (http or https) is handed over;
    // anything else is refused with a log line.
    virtual void OnAdClick();

    const MessageTable& Messages() const override;
};

}  // namespace kestrava
