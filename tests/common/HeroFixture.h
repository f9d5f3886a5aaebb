#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/BareArena.h"
#include "common/HeadlessWorld.h"
#include "common/MessageJournal.h"
#include "tiger/Tiger.h"

namespace kestrava {

class AnimationEventHandler;
class Animator;
class HeroInputController;
class HeroScript;
class Image;
class WeaponTrail;

namespace testing {

// Stands in for the tiger in hero stories: a Tiger that does nothing of its own, answers the
// hero's questions as the test says (`canStalemate`, `attackIfWanted`) and writes every message
// the hero sends it into the journal ("Tiger: PlayerStateChanged(attacking)", "Tiger: StabHit").
class TigerStandIn : public Tiger {
public:
    KESTRAVA_COMPONENT(TigerStandIn)

    MessageJournal* journal = nullptr;
    bool canStalemate = false;
    bool attackIfWanted = false;

    void Start() override {}
    void Update() override {}
    bool CanStalemate() override { return canStalemate; }
    bool AttackIfWanted() override;

    void HeardPlayerState(std::string state) { Note("PlayerStateChanged(" + state + ")"); }
    void HeardDodgeIfWanted() { Note("DodgeIfWanted"); }
    void HeardStabHit() { Note("StabHit"); }
    void HeardJumpAttackHit() { Note("JumpAttackHit"); }
    void HeardSwitchToStalemate() { Note("SwitchToStalemate"); }
    void HeardStalemateWon() { Note("StalemateWon"); }
    void HeardStalemateLost() { Note("StalemateLost"); }
    void HeardPlaceOpposite() { Note("PlaceAtOppositePosition"); }
    void HeardShowVictory() { Note("ShowVictory"); }

    const MessageTable& Messages() const override;

private:
    void Note(const std::string& what) const;
};

// A bare duel for hero stories: the bare match scene of the arena (its camera director real,
// lessons off unless asked, so the hero may strike at once), the real HeroScript and
// HeroInputController on the hero's object with recorded sound players, the power meter, its
// glow, the spear effect, the stalemate background, the dust and glow effects, and its model
// child "HeroModel" carrying an animator that plays a small test graph of the hero's states
// (its strike, roll, dodge, hurt, death, stalemate and victory clips with their events and
// behaviours) with the animation-event relay and the spear's trail below it; a TigerStandIn on
// the tiger's object. The hero stands 3 units before the centre, facing it and the tiger beyond.
class HeroDuel : public HeadlessWorld {
protected:
    HeroDuel();
    ~HeroDuel() override;

    // Saves the hero level the arena and the hero read when the scene wakes.
    void SaveHeroLevel(int level);
    // Builds the scene and runs its first frame (the hero's scene start ends with it).
    void Build(bool endless = false, bool lessons = false);
    // The same with the real Tiger on the tiger's object instead of the stand-in, its model
    // playing the tiger fixture's graph.
    void BuildWithRealTiger();

    // The tiger reports its new state to the hero, as the real one does.
    void TigerSays(const std::string& state);
    // Sends a named message to the hero's object, as the arena or the tiger would.
    void ToHero(std::string_view message);
    // Runs frames until the hero's animator is in `stateName`; whether it got there.
    bool RunUntilState(std::string_view stateName, int maxFrames = 60 * 30);
    // Whether the journal holds `lines` in this order (others may come between).
    bool InOrder(std::initializer_list<std::string> lines) const;

    HeroScript& hero() const { return *hero_; }
    HeroInputController& input() const { return *input_; }
    TigerStandIn& tiger() const { return *tiger_; }
    Tiger& realTiger() const { return *realTiger_; }
    Animator& tigerAnim() const { return *tigerAnim_; }
    Animator& anim() const { return *anim_; }
    AnimationEventHandler& relay() const { return *relay_; }
    WeaponTrail& trail() const { return *trail_; }
    Arena& arena() const;
    MessageJournal& journal() { return bare->journal; }
    GameObject& heroObject() const;
    GameObject& tigerObject() const;
    Vec3 HeroPosition() const;

    // The graph the hero's model plays (JSON).
    static std::string_view TestGraph();

    std::optional<BareArena> bare;
    // Where the arena's object stands when the scene wakes: the centre of the circle.
    Vec3 arenaCentre = Vec3::Zero();

private:
    void BuildScene(bool endless, bool lessons, bool withRealTiger);

    HeroScript* hero_ = nullptr;
    Tiger* realTiger_ = nullptr;
    Animator* tigerAnim_ = nullptr;
    HeroInputController* input_ = nullptr;
    TigerStandIn* tiger_ = nullptr;
    Animator* anim_ = nullptr;
    AnimationEventHandler* relay_ = nullptr;
    WeaponTrail* trail_ = nullptr;
};

}  // namespace testing
}  // namespace kestrava
