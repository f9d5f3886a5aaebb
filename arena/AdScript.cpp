/*
 * Turns a click message into an opened web page: the message table routes it to OnAdClick, which
 * checks Url's prefix before calling the browser service and logs either failure.
 */
#include "arena/AdScript.h"

#include <string_view>

#include "arena/ArenaNames.h"
#include "engine/Log.h"
#include "engine/Services.h"

namespace kestrava {

namespace {
bool IsWebAddress(std::string_view url) { return url.starts_with("https://") || url.starts_with("http://"); }
}  // namespace

void AdScript::OnAdClick() {
    if (!IsWebAddress(Url)) {
        Log::Write("AdScript: not a web address, not opened: '" + Url + "'");
        return;
    }
    if (!GetServices().browser->OpenUrl(Url)) {
        Log::Write("AdScript: the browser did not open " + Url);
    }
}

const MessageTable& AdScript::Messages() const {
    // Built once, on the first call, then shared by every instance.
    static const MessageTable table(Component::Messages(),
                                    {
                                        Receive<&AdScript::OnAdClick>(ArenaNames::OnAdClick),
                                    });
    return table;
}

}  // namespace kestrava
