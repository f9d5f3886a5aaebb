#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace kestrava {

class HeroScript;

// Sits on the hero's model, where the animation events of the strike, the dodge and the victory
// pose arrive, and relays each to the hero, reading the "move time,rotation time" texts the roll
// and leap events carry. The slow motions and the roll away run as routines of this relay, so
// stopping the hero's own routines leaves them running.
class AnimationEventHandler : public Component {
public:
    KESTRAVA_COMPONENT(AnimationEventHandler)

    HeroScript* H = nullptr;  // the hero, on this object or the nearest ancestor with one

    // Finds the hero.
    void Start() override;
    // The stab's roll in: "mt,rt" seconds to move 2.5 units short of the tiger and to turn to it.
    virtual void RollBeforeAttack_Start(std::string_view moveTimeRotTimeCSV);
    // The stab begins: the hero is snapped to the end of the roll and held there.
    virtual void Stab_Start();
    // The stab's second of slow motion.
    virtual void Stab_SlowMo();
    // The tiger decides whether to dodge.
    virtual void EnemyDodgePos();
    // The stab lands (if the tiger is still cautious).
    virtual void Stab_Check();
    // The leap: "mt,rt" seconds to move 2 units short of the tiger and to turn to it.
    virtual void JumpAttack_Start(std::string_view moveTimeRotTimeCSV);
    // The jump attack's second of slow motion.
    virtual void JumpAttack_SlowMo();
    // The jump attack lands (if the tiger is still cautious).
    virtual void JumpAttack_Check();
    // The roll away after a strike: "mt,rt" seconds.
    virtual void RollAfterAttack_Start(std::string_view moveTimeRotTimeCSV);
    // The roll away is done: turn to the tiger over `rotationTime` seconds.
    virtual void RollAfterAttack_RollDone(float rotationTime);
    // The roll away ends on its point; the hero reports ready.
    virtual void RollAfterAttack_End();
    // The dodge roll is done: turn to the tiger over `rotationTime` seconds.
    virtual void Dodge_RollDone(float rotationTime);
    // The dodge ends on its point; the hero reports ready.
    virtual void Dodge_End();
    // The victory pose plants the spear.
    virtual void VictorySpearDown();
    // The victory pose raises the spear.
    virtual void VictorySpearUp();

    const MessageTable& Messages() const override;

private:
    // The first two comma-separated numbers of `s` (point decimals whatever the locale, spaces
    // allowed around them); none when there are fewer than two or one is not a number.
    static std::optional<std::array<float, 2>> ParseStringCSVToArray(std::string_view s);
    // ParseStringCSVToArray for event `eventName`; on failure one log line names the event and text.
    static std::optional<std::array<float, 2>> ReadTimes(std::string_view eventName, std::string_view s);
};

}  // namespace kestrava
