#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/BareArena.h"
#include "common/HeadlessWorld.h"
#include "common/MessageJournal.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "hero/HeroScript.h"

namespace kestrava {

class Animator;
class Tiger;

namespace testing {

// Stands in for the hero in tiger stories: a HeroScript whose state and last attack power the
// test sets, doing nothing of its own, writing every message the tiger sends the hero into the
// journal ("Hero: TigerStateChanged(cautious)", "Hero: TigerAttackStart").
class HeroStandIn : public HeroScript {
public:
    KESTRAVA_COMPONENT(HeroStandIn)

    MessageJournal* journal = nullptr;
    std::string state = "idle";
    float lastAttackPower = 1.0f;

    void Awake() override {}
    void OnEnable() override {}
    void Start() override {}
    void Update() override {}
    void LateUpdate() override {}
    void OnDisable() override {}
    std::string GetState() override { return state; }
    float GetLastAttackPower() override { return lastAttackPower; }

    // What the tiger sends the hero, each written down and nothing more.
    void HeardStateChange(std::string tigerState) { Note("TigerStateChanged(" + tigerState + ")"); }
    void HeardPreparingAttack() { Note("TigerPreparingAttack"); }
    void HeardAttackStart() { Note("TigerAttackStart"); }
    void HeardDisableMovement() { Note("DisableMovementControls"); }
    void HeardEnableMovement() { Note("EnableMovementControls"); }
    void HeardPlaceOpposite() { Note("PlaceAtOppositePosition"); }
    void HeardStalemateLost() { Note("StalemateLost"); }
    void HeardShowVictory() { Note("ShowVictory"); }

    const MessageTable& Messages() const override;

private:
    void Note(const std::string& what) const;
};

// A bare duel for tiger stories: the bare match scene of the arena (its camera director real),
// the real Tiger on the tiger's object with its sound players recorded, its model child
// "TigerModel" carrying an animator that plays a small test graph of the tiger's states (the
// game's own behaviours, with short clips) and the event handler, and a HeroStandIn on the
// hero's object. The hero stands 3 units on one side of the centre, the tiger 3 on the other.
class TigerDuel : public HeadlessWorld {
public:
    // The graph the tiger's model plays (JSON), for other stories that want the real tiger.
    static std::string_view TestGraph();

protected:
    TigerDuel();
    ~TigerDuel() override;

    // Saves the hero level the arena and the tiger read when the scene wakes.
    void SaveHeroLevel(int level);
    // Builds the scene (lessons off unless asked) and runs its first frame.
    void Build(bool endless = false, bool lessons = false);
    // Builds the scene without running a frame, for stories about the scene start itself.
    void BuildWithoutFrame(bool endless = false, bool lessons = false);

    // The hero reports `state` to the tiger, as the hero does on each change of its own state.
    void HeroSays(const std::string& state);
    // Moves the hero to `position` (world).
    void PlaceHero(Vec3 position);

    Tiger& tiger() const { return *tiger_; }
    HeroStandIn& hero() const { return *hero_; }
    Animator& anim() const { return *anim_; }
    Arena& arena() const;
    MessageJournal& journal() { return bare->journal; }
    GameObject& tigerObject() const;
    GameObject& heroObject() const;

    std::optional<BareArena> bare;

private:
    Tiger* tiger_ = nullptr;
    HeroStandIn* hero_ = nullptr;
    Animator* anim_ = nullptr;
};

}  // namespace testing
}  // namespace kestrava
