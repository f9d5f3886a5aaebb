/*
 * Checks that a click hands the link's Url to the browser only when it is a web address, and that
 * a refusal or a failed opening is logged. The browser service records its calls, and the tests
 * compare those.
 */
#include "arena/AdScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/HeadlessWorld.h"

namespace kestrava {
namespace {

class StoreLink : public testing::HeadlessWorld {
protected:
    AdScript& link = world.CreateObject("CompanionGame").AddComponent<AdScript>();
};

TEST_F(StoreLink, OpensTheConfiguredStorePageThroughTheBrowser) {
    link.Url = "https://store.example/kestrava-companion?ref=arena&x=$(id)";
    // Sent by name, so the test also covers the message reaching OnAdClick.
    link.GetGameObject().SendMessage("OnAdClick");
    // The address goes over whole, as one argument: nothing in it is run.
    EXPECT_EQ(
        services.browser->Calls(),
        std::vector<std::string>{"OpenUrl(https://store.example/kestrava-companion?ref=arena&x=$(id))"});
}

TEST_F(StoreLink, RefusesAnythingThatIsNotAWebAddress) {
    // None of these begins with http or https, the schemes the other tests open.
    for (const char* url :
         {"", "file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", "market-ish"}) {
        link.Url = url;
        link.OnAdClick();
    }
    EXPECT_TRUE(services.browser->Calls().empty());
    EXPECT_TRUE(Log::Contains("AdScript: not a web address, not opened: 'file:///etc/passwd'"));
}

TEST_F(StoreLink, SaysSoWhenTheBrowserCannotOpenIt) {
    services.browser->SetOpens(false);
    link.Url = "http://store.example/companion";
    link.OnAdClick();
    EXPECT_TRUE(Log::Contains("AdScript: the browser did not open http://store.example/companion"));
}

}  // namespace
}  // namespace kestrava
