#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"

namespace kestrava::testing {

// Put on a fighter's object beside its controller, it hears the named messages of the duel that
// reach that object and writes each into the log as "<object> heard <message>(<argument>)", so a
// story can check them in order together with the game's own log lines ("Tiger => attacking",
// "HeroHurt", "Hero RestartAI"). It only listens: every message still goes to its real receiver.
// Added after the controller, it hears each message once the controller has handled it, so the
// lines of the controller's immediate reaction ("Tiger => die" for "Die") come before its own.
class MessageEcho : public Component {
public:
    KESTRAVA_COMPONENT(MessageEcho)

    const MessageTable& Messages() const override;

    // The line written for `message` heard on the object named `object` ("Hero heard RestartAI").
    static std::string Line(std::string_view object, std::string_view message, std::string_view arg = {});

private:
    template <const char* Name>
    void Heard() {
        Write(Name, {});
    }
    void TigerStateChanged(const std::string& state) { Write("TigerStateChanged", state); }
    void PlayerStateChanged(const std::string& state) { Write("PlayerStateChanged", state); }
    void SetStalemateWon(bool won) { Write("SetStalemateWon", won ? "true" : "false"); }
    void Write(std::string_view message, std::string_view arg) const;
};

}  // namespace kestrava::testing
