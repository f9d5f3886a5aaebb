/*
 * Turns named animation events into calls on the hero that move, turn, strike or reset it. The
 * message table leads each event to its handler, and most handlers pass straight on to HeroScript.
 * Events that carry a text go through ReadTimes first, and a text that does not parse leaves the
 * hero as it was. The handlers use the hero that Start finds, so Start must run before the first
 * event.
 */
#include "hero/AnimationEventHandler.h"

#include <charconv>
#include <system_error>

#include "engine/Log.h"
#include "hero/HeroNames.h"
#include "hero/HeroScript.h"
#include "tiger/TigerNames.h"

namespace kestrava {

namespace {

// A fixed set of six characters, so the result does not change with the locale as std::isspace
// can.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The result is a view into the same characters as the argument and lives no longer than they do.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsSpace(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// One field as a number with a point for decimals; from_chars reads the same on every locale.
std::optional<float> ParseNumber(std::string_view field) {
    field = Trim(field);
    // from_chars takes no leading plus sign; a designer may write one.
    if (!field.empty() && field.front() == '+') {
        // Only one plus sign is dropped: "+0.5" reads as 0.5, while "++0.5" is refused by
        // from_chars.
        field.remove_prefix(1);
    }
    // Catches a blank field as well as a lone "+".
    if (field.empty()) {
        return std::nullopt;
    }
    float value = 0.0f;
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value, std::chars_format::general);
    // The whole field must be used up: "0.3s" stops at the "s" and is refused instead of passing
    // as 0.3.
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

void AnimationEventHandler::Start() { H = GetComponentInParent<HeroScript>(); }

void AnimationEventHandler::RollBeforeAttack_Start(std::string_view moveTimeRotTimeCSV) {
    // The first number is for the move and the second for the turn: "0.4,0.2" gives the move 0.4
    // seconds and the turn 0.2.
    if (const auto times = ReadTimes("RollBeforeAttack_Start", moveTimeRotTimeCSV)) {
        H->MoveToTiger((*times)[0]);
        H->RotateToTiger((*times)[1]);
    }
}

void AnimationEventHandler::Stab_Start() {
    H->PlaceAtTargetPoint();
    // Both the move and the turn are cleared, so neither carries on from the roll into the stab.
    H->ClearMove();
    H->ClearRotation();
}

void AnimationEventHandler::Stab_SlowMo() { StartRoutine(H->StabSlowMo()); }

void AnimationEventHandler::EnemyDodgePos() { H->EnemyDodgePos(); }

void AnimationEventHandler::Stab_Check() { H->StabCheck(); }

void AnimationEventHandler::JumpAttack_Start(std::string_view moveTimeRotTimeCSV) {
    if (const auto times = ReadTimes("JumpAttack_Start", moveTimeRotTimeCSV)) {
        H->MoveToTigerJumpAttack((*times)[0]);
        H->RotateToTiger((*times)[1]);
    }
}

void AnimationEventHandler::JumpAttack_SlowMo() { StartRoutine(H->JumpAttackSlowMo()); }

void AnimationEventHandler::JumpAttack_Check() { H->JumpAttackCheck(); }

void AnimationEventHandler::RollAfterAttack_Start(std::string_view moveTimeRotTimeCSV) {
    if (const auto times = ReadTimes("RollAfterAttack_Start", moveTimeRotTimeCSV)) {
        // Here one routine takes both times, unlike the roll in and the leap, which make separate
        // calls for the move and the turn.
        StartRoutine(H->MoveToRollPoint((*times)[0], (*times)[1]));
    }
}

// The event carries the time as a number, so there is no text to parse.
void AnimationEventHandler::RollAfterAttack_RollDone(float rotationTime) { H->RotateToTiger(rotationTime); }

void AnimationEventHandler::RollAfterAttack_End() {
    // The roll ends exactly on its point, wherever the move had got to.
    H->ClearMove();
    H->PlaceAtTargetPoint();
    // Reset comes last, so the hero is ready only once it stands on its point.
    H->Reset();
}

void AnimationEventHandler::Dodge_RollDone(float rotationTime) { H->RotateToTiger(rotationTime); }

// The same steps in the same order as RollAfterAttack_End: stop the move, settle on the point,
// then report ready.
void AnimationEventHandler::Dodge_End() {
    H->ClearMove();
    H->PlaceAtTargetPoint();
    H->Reset();
}

void AnimationEventHandler::VictorySpearDown() { H->VictorySpearDown(); }

void AnimationEventHandler::VictorySpearUp() { H->VictorySpearUp(); }

// "0.4, 0.2, 7" splits into "0.4" and " 0.2", the 7 is dropped, and the result is {0.4, 0.2}.
std::optional<std::array<float, 2>> AnimationEventHandler::ParseStringCSVToArray(std::string_view s) {
    const std::size_t comma = s.find(',');
    // Without this check npos + 1 would wrap to 0, and a lone "0.4" would be read as both the move
    // and the turn time.
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view rest = s.substr(comma + 1);
    // Fields after the second are ignored.
    const std::string_view second = rest.substr(0, rest.find(','));
    const auto first = ParseNumber(s.substr(0, comma));
    const auto other = ParseNumber(second);
    // A comma alone is not enough: "0.4," has an empty second field and is refused.
    if (!first || !other) {
        return std::nullopt;
    }
    return std::array<float, 2>{*first, *other};
}

std::optional<std::array<float, 2>> AnimationEventHandler::ReadTimes(std::string_view eventName,
                                                                     std::string_view s) {
    // The result is passed on even when empty, so the handler's own test decides whether anything
    // happens.
    auto times = ParseStringCSVToArray(s);
    if (!times) {
        // A fault in the animation data: the event does nothing.
        Log::Write("AnimationEventHandler: " + std::string(eventName) +
                   " needs two times as \"move,rotation\", not \"" + std::string(s) + "\"; ignored");
    }
    return times;
}

// The table is built on the first call and shared by every handler object. JumpAttack_Start is
// listed under the constant in TigerNames, the other events under those in HeroNames. An event
// missing from this list has no handler here.
const MessageTable& AnimationEventHandler::Messages() const {
    static const MessageTable table(
        Component::Messages(),
        {
            Receive<&AnimationEventHandler::RollBeforeAttack_Start>(HeroNames::RollBeforeAttack_Start),
            Receive<&AnimationEventHandler::Stab_Start>(HeroNames::Stab_Start),
            Receive<&AnimationEventHandler::Stab_SlowMo>(HeroNames::Stab_SlowMo),
            Receive<&AnimationEventHandler::EnemyDodgePos>(HeroNames::EnemyDodgePos),
            Receive<&AnimationEventHandler::Stab_Check>(HeroNames::Stab_Check),
            Receive<&AnimationEventHandler::JumpAttack_Start>(TigerNames::JumpAttack_Start),
            Receive<&AnimationEventHandler::JumpAttack_SlowMo>(HeroNames::JumpAttack_SlowMo),
            Receive<&AnimationEventHandler::JumpAttack_Check>(HeroNames::JumpAttack_Check),
            Receive<&AnimationEventHandler::RollAfterAttack_Start>(HeroNames::RollAfterAttack_Start),
            Receive<&AnimationEventHandler::RollAfterAttack_RollDone>(HeroNames::RollAfterAttack_RollDone),
            Receive<&AnimationEventHandler::RollAfterAttack_End>(HeroNames::RollAfterAttack_End),
            Receive<&AnimationEventHandler::Dodge_RollDone>(HeroNames::Dodge_RollDone),
            Receive<&AnimationEventHandler::Dodge_End>(HeroNames::Dodge_End),
            Receive<&AnimationEventHandler::VictorySpearDown>(HeroNames::VictorySpearDown),
            Receive<&AnimationEventHandler::VictorySpearUp>(HeroNames::VictorySpearUp),
        });
    return table;
}

}  // namespace kestrava
