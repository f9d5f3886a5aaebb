#include <string>

#include "arena/Arena.h"
#include "arena/ArenaNames.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Image.h"

// Arena: the stalemate tap contest. Each tap pushes the meter up by StalemateHeroIncrement, the
// tiger pushes it down by StalemateTigerDecrement per second of game time, and the meter's shown
// fill decides: the top wins, the bottom loses, and when the hero's slow motion runs out the
// level of the meter does. The contest runs at a time scale of 0.003, so a push of 100 drains
// 0.3 of the meter per real second.
namespace kestrava {

namespace {
// The shown fill that decides the contest at once.
constexpr float WinningFill = 0.99f;
constexpr float LosingFill = 0.01f;
// When the hero's slow motion ends, a fill above this wins.
constexpr float ForcedWinFill = 0.7f;
// How fast the shown fill follows the meter: t = game-time step × this; 0.05 at 0.003 and 60 Hz.
constexpr float FillFollowRate = 1000.0f;
}  // namespace

void Arena::StartStalemate() {
    StalemateValue = 0.5f;
    // The tap hint comes with the first contest of the scene only.
    if (!StalemateHelpDone) {
        ShowStalemateHelpText();
        StalemateHelpDone = true;
    }
    // The strike's word is stale once it has turned into a contest: its timer runs on game
    // time, which the contest nearly stops, so it would stand over the contest's own call.
    AttackHelpFeedback->SetActive(false);
    AttackDisabledFeedback->SetActive(false);
    StalemateUIObject->SetActive(true);
    StalemateUIImage->GetGameObject().SetActive(true);
    StalemateUIImage->SetFillAmount(0.5f);
    IsInStalemate = true;
    StalemateSoundSource->SendMessage(ArenaNames::Play, {}, SendMessageOptions::RequireReceiver);
    StalemateTapPitch = StalemateTapSoundPitchMin;
    A->volume = 0.0f;
}

void Arena::StalemateStep() {
    const float step = Clock().deltaTime;
    // One tap a frame at most; a tap frame has no push from the tiger. A tap on a panel that holds
    // the game (the pause panel's continue) is no tap of the contest.
    if (GetInput().PointerDown() && !PanelHoldsGame()) {
        StalemateValue += StalemateHeroIncrement;
        StalemateUIImage->SetFillAmount(StalemateValue);
        StalemateTapPitch =
            Lerp(StalemateTapSoundPitchMin, StalemateTapSoundPitchMax, Clamp01(StalemateValue));
        StalemateTapSoundSource->SendMessage(ArenaNames::PlayPitch, StalemateTapPitch,
                                             SendMessageOptions::RequireReceiver);
    } else {
        StalemateValue -= StalemateTigerDecrement * step;
    }
    StalemateValue = Clamp01(StalemateValue);
    // The shown fill follows a falling meter smoothly; a tap has already shown itself.
    StalemateUIImage->SetFillAmount(
        Lerp(StalemateUIImage->FillAmount(), StalemateValue, Clamp01(step * FillFollowRate)));

    // The verdict is taken on what the player sees.
    const float shown = StalemateUIImage->FillAmount();
    if (shown >= WinningFill) {
        StalemateUIImage->SetFillAmount(1.0f);
        EndStalemate(true);
        // A clean endless win makes the next contest harder.
        if (EndlessMode) {
            StalemateTigerDecrement += EndlessModeStalemateTigerValueStep;
        }
    } else if (shown <= LosingFill) {
        EndStalemate(false);
    }
}

void Arena::StopStalemate() {
    IsInStalemate = false;
    HideStalemateHelpText();
    // The ring has said its verdict: it goes at once, before the winner's blow, while the rest
    // of the panel fades on the slowed time that follows.
    StalemateUIImage->GetGameObject().SetActive(false);
    StalemateUIObject->SendMessage(ArenaNames::Disappear, {}, SendMessageOptions::RequireReceiver);
    StalemateSoundSource->SendMessage(ArenaNames::Stop, {}, SendMessageOptions::RequireReceiver);
    StalemateAfterSoundSource->SendMessage(ArenaNames::Play, {}, SendMessageOptions::RequireReceiver);
    A->volume = MusicVolume;
}

void Arena::ForceStopStalemate() {
    if (!IsInStalemate) {
        return;  // already decided by the meter
    }
    // A win decided here does not raise the endless push.
    EndStalemate(StalemateUIImage->FillAmount() > ForcedWinFill);
}

void Arena::EndStalemate(bool heroWon) {
    StopStalemate();
    Hero->SendMessage(ArenaNames::SetStalemateWon, heroWon, SendMessageOptions::RequireReceiver);
    SetGameSpeed(1.0f);
}

void Arena::ShowStalemateHelpText() { StalemateHelpText->SetActive(true); }

void Arena::HideStalemateHelpText() { StalemateHelpText->SetActive(false); }

}  // namespace kestrava
