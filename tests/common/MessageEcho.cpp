/*
 * Turns messages that reach an object into log lines. The table from Messages() ties a message
 * name to a small method of the class; that method passes the name, and the argument as text where
 * there is one, to Write(), which puts the object's name in front through Line() and hands the
 * result to the log. Line() is public and static, so a story can build the text it expects with
 * the same code that wrote it.
 */
#include "common/MessageEcho.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace kestrava::testing {

namespace {
// The parameterless messages of the duel, kept as arrays so each can name its own receiver.
constexpr char StartAI[] = "StartAI";
constexpr char RestartAI[] = "RestartAI";
constexpr char Die[] = "Die";
constexpr char EndlessModeForceReset[] = "EndlessModeForceReset";
constexpr char TigerPreparingAttack[] = "TigerPreparingAttack";
constexpr char TigerAttackStart[] = "TigerAttackStart";
constexpr char PrepareAttack_Start[] = "PrepareAttack_Start";
constexpr char JumpAttack_Start[] = "JumpAttack_Start";
constexpr char JumpAttack_End[] = "JumpAttack_End";
constexpr char Reset[] = "Reset";
constexpr char PlaceAtOppositePosition[] = "PlaceAtOppositePosition";
constexpr char DisableMovementControls[] = "DisableMovementControls";
constexpr char EnableMovementControls[] = "EnableMovementControls";
constexpr char SwitchToStalemate[] = "SwitchToStalemate";
constexpr char StalemateWon[] = "StalemateWon";
constexpr char StalemateLost[] = "StalemateLost";
constexpr char ShowVictory[] = "ShowVictory";
}  // namespace

const MessageTable& MessageEcho::Messages() const {
    // Built on the first call and shared by all echoes, as no entry depends on an instance. A
    // string literal cannot be a template argument, so a new message without a parameter needs an
    // array above and an entry here. The array serves twice in its entry, as the text Heard() logs
    // and as the name it is registered under, which keeps the two the same.
    static const MessageTable table(
        Component::Messages(),
        {
            Receive<&MessageEcho::TigerStateChanged>("TigerStateChanged"),
            Receive<&MessageEcho::PlayerStateChanged>("PlayerStateChanged"),
            Receive<&MessageEcho::SetStalemateWon>("SetStalemateWon"),
            Receive<&MessageEcho::Heard<StartAI>>(StartAI),
            Receive<&MessageEcho::Heard<RestartAI>>(RestartAI),
            Receive<&MessageEcho::Heard<Die>>(Die),
            Receive<&MessageEcho::Heard<EndlessModeForceReset>>(EndlessModeForceReset),
            Receive<&MessageEcho::Heard<TigerPreparingAttack>>(TigerPreparingAttack),
            Receive<&MessageEcho::Heard<TigerAttackStart>>(TigerAttackStart),
            Receive<&MessageEcho::Heard<PrepareAttack_Start>>(PrepareAttack_Start),
            Receive<&MessageEcho::Heard<JumpAttack_Start>>(JumpAttack_Start),
            Receive<&MessageEcho::Heard<JumpAttack_End>>(JumpAttack_End),
            Receive<&MessageEcho::Heard<Reset>>(Reset),
            Receive<&MessageEcho::Heard<PlaceAtOppositePosition>>(PlaceAtOppositePosition),
            Receive<&MessageEcho::Heard<DisableMovementControls>>(DisableMovementControls),
            Receive<&MessageEcho::Heard<EnableMovementControls>>(EnableMovementControls),
            Receive<&MessageEcho::Heard<SwitchToStalemate>>(SwitchToStalemate),
            Receive<&MessageEcho::Heard<StalemateWon>>(StalemateWon),
            Receive<&MessageEcho::Heard<StalemateLost>>(StalemateLost),
            Receive<&MessageEcho::Heard<ShowVictory>>(ShowVictory),
        });
    return table;
}

std::string MessageEcho::Line(std::string_view object, std::string_view message, std::string_view arg) {
    std::string line = std::string(object) + " heard " + std::string(message);
    // An empty argument drops the brackets as well: "Hero" and "Die" give "Hero heard Die", while
    // "Hero", "SetStalemateWon" and "true" give "Hero heard SetStalemateWon(true)".
    if (!arg.empty()) {
        line += "(" + std::string(arg) + ")";
    }
    return line;
}

void MessageEcho::Write(std::string_view message, std::string_view arg) const {
    Log::Write(Line(GetGameObject().name, message, arg));
}

}  // namespace kestrava::testing
