/*
 * Hands Url unchanged to the browser service when the OnClick message arrives.
 */
#include "frontend/LogoButton.h"

#include "engine/Log.h"
#include "engine/Services.h"
#include "frontend/FrontendNames.h"

namespace kestrava {

const MessageTable& LogoButton::Messages() const {
    static const MessageTable table(Component::Messages(),
                                    {
                                        Receive<&LogoButton::OnClick>(FrontendNames::OnClick),
                                    });
    return table;
}

void LogoButton::OnClick() {
    // The result is the only sign of failure; it goes to the log, and the player sees no message
    // from here.
    if (!GetServices().browser->OpenUrl(Url)) {
        Log::Write("LogoButton: the browser did not open " + Url);
    }
}

}  // namespace kestrava
