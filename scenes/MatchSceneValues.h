#pragma once

#include <string_view>

#include "engine/Math.h"

// Every value the match scenes ("Game" and "Endless") set on their components, in one place,
// each with the reason it has that value. The components' own defaults stand where nothing here
// says otherwise.
namespace kestrava::MatchSceneValues {

// --- Health and damage ---

// Health the hero loses per wound: five wounds end a match (100 - 5 * 21 < 0), four leave 16.
inline constexpr int HeroDamage = 21;
// The tiger takes the same, so a match is five clean wounds either way.
inline constexpr int TigerDamage = 21;
// The endless tiger loses no health: an endless run ends only at the hero's wound, and a tiger
// worn down to 0 would die after five lockets and leave the run with no way to end.
inline constexpr int EndlessTigerDamage = 0;
// Segments in each health bar: one segment is a tenth of the health.
inline constexpr int HealthSlots = 10;
// The health a full bar stands for: both fighters start on 100.
inline constexpr int MaxHealth = 100;

// --- The stalemate tap contest ---

// The tiger's push on the tap meter, drawn per contest: at its weakest a steady tapper wins
// easily, at its strongest only fast tapping holds the meter above the line.
inline constexpr float StalemateTigerDecrementMin = 50.0f;
inline constexpr float StalemateTigerDecrementMax = 150.0f;
// An endless run starts in the middle of that range and hardens with every clean win.
inline constexpr float EndlessModeStalemateTigerDecrementMax = 100.0f;
// Pitch of the tap sound: from a little below as recorded to clearly higher, so a quick run of
// taps rises audibly.
inline constexpr float StalemateTapSoundPitchMin = 0.8f;
inline constexpr float StalemateTapSoundPitchMax = 1.4f;

// --- Lessons ---

// A normal match teaches a new player walking, striking and dodging (the arena skips them from
// level 1 on).
inline constexpr bool GameTutorialEnabled = true;
// Endless mode opens only after 5000 points: the player knows the duel by then.
inline constexpr bool EndlessTutorialEnabled = false;

// --- The arena ---

// The gusts of wind blow in both modes; they are scenery only.
inline constexpr bool WindEnabled = true;
// The circle's centre: the arena's object stands here.
inline constexpr Vec3 ArenaCentre{0.0f, 0.0f, 0.0f};
// The fighters start 3 units either side of the centre on the z axis, facing each other: the
// placements on the circle are 3 units from the centre.
inline constexpr Vec3 HeroStartingPosition{0.0f, 0.0f, -3.0f};
inline constexpr Vec3 TigerStartingPosition{0.0f, 0.0f, 3.0f};
// The fighters' layer, drawn alone by the main camera while the background camera draws the rest.
inline constexpr int FighterLayer = 8;

// --- Outside services ---

// The rewarded-video service's identifier of this game.
inline constexpr std::string_view RewardedAdGameId = "3921771";

// --- The camera's shot anchors: position (world) and heading in degrees about the vertical ---

struct Shot {
    Vec3 position;
    float heading;  // degrees; 0 looks along +z, from the hero's side towards the tiger
};
// Every shot looks down by this much: the fighters' heads sit just below the picture's middle.
inline constexpr float ShotPitch = 10.0f;
// The stab close-ups: just behind the hero's shoulder, one on each side.
inline constexpr Shot StabCams[] = {{{1.0f, 1.2f, -1.5f}, 30.0f}, {{-1.0f, 1.4f, -1.0f}, -40.0f}};
// The front shots: from the side of the circle, both fighters in profile.
inline constexpr Shot FrontCams[] = {{{2.0f, 1.0f, 0.5f}, -90.0f}, {{-2.0f, 1.1f, 0.5f}, 90.0f}};
// The jump-attack shots: high behind the hero, to follow the leap.
inline constexpr Shot JumpAttackCams[] = {{{0.5f, 2.0f, -2.0f}, 15.0f}, {{-0.5f, 2.2f, -2.5f}, -15.0f}};
// The dodge view: wide and to the side, so the leap and the swipe's direction both read.
inline constexpr Shot DodgeCam{{3.5f, 1.5f, -1.0f}, -70.0f};
// The roar: close in front of the tiger's face.
inline constexpr Shot TigerRoarCam{{0.0f, 1.3f, 1.0f}, 0.0f};
// The stalemate shots: over the hero, over the tiger, and from above when the tiger fails.
inline constexpr Shot HeroStalemateCam{{1.5f, 1.0f, -2.0f}, -20.0f};
inline constexpr Shot TigerStalemateCam{{-1.5f, 1.0f, 2.0f}, 160.0f};
inline constexpr Shot TigerFailStalemateCam{{0.0f, 2.0f, -0.5f}, 0.0f};
// The rig starts behind and above the hero, looking at the tiger.
inline constexpr Vec3 IdleCameraPosition{0.0f, 1.6f, -5.0f};

// --- Overlays ---

// The black flash of a stalemate shows for 0.1 s and fades over 0.3 s: a blink, not a cut.
inline constexpr float StalemateFlashShowTime = 0.1f;
inline constexpr float StalemateFlashFadeTime = 0.3f;

// Seconds of game time a claw mark stays on the hero's screen: as long as the red overlay fades.
inline constexpr float ClawMarkSeconds = 1.0f;
// Seconds a slash over the tiger stays: long enough to read, gone before the roll away ends.
inline constexpr float TigerSlashSeconds = 0.8f;
// The stalemate's two crossing slashes stay a little longer, as the second comes later.
inline constexpr float TigerStalemateSlashSeconds = 1.0f;
// Seconds a lesson's feedback ("well done", "too weak", the dodge arrows) stays up.
inline constexpr float HelpFeedbackSeconds = 1.5f;
// The main camera's field of view at the start, degrees: the director's zooms start from it.
inline constexpr float MainCameraFieldOfView = 60.0f;

// --- The fighters ---

// The hero circles the arena at 30 degrees a second: a lap in 12 s, quick enough to flank.
inline constexpr float HeroWalkSpeed = 30.0f;
// Half the strikes are jump attacks, half stabs: both shots get seen.
inline constexpr float HeroAttackTypeVariation = 0.5f;
// A new hero starts with a full meter, so the first lesson's strike can land.
inline constexpr float HeroStartingPower = 1.0f;
// The meter refills in one game second after a strike.
inline constexpr float HeroPowerIncrement = 1.0f;
// The tiger circles slower than the hero, so the hero can get round it.
inline constexpr float TigerWalkSpeed = 10.0f;
// No blood: the duel stays fit for every age.
inline constexpr bool TigerBloodEnabled = false;
// A minute without a contest forces one: the tap contest is part of every long duel.
inline constexpr float TigerForceStalemateInSeconds = 60.0f;
// The endless tiger is as skilled as a top-level one in a normal match (its level does not
// change it there): it dodges half the full-power strikes and attacks at most decisions.
inline constexpr float EndlessTigerDodgeSkill = 0.5f;
inline constexpr float EndlessTigerAttackFrequency = 0.9f;

// --- Where the spear's trail and the power meter sit ---

// The spear tip relative to the hero's model, where the trail is drawn from.
inline constexpr Vec3 SpearTipPosition{0.3f, 1.2f, 0.5f};
// The power meter's place on the screen, in pixels from the bottom left.
inline constexpr Vec3 AttackMeterPosition{100.0f, 50.0f, 0.0f};
// The locket icon the popup flies to, in canvas units from the centre of the 1920 x 1080 canvas:
// at the top, under the pause button and left of the endless score, clear of both health bars.
inline constexpr Vec3 LocketIconPosition{-50.0f, 365.0f, 0.0f};

// --- Where the controls sit on the 1920 x 1080 canvas ---

// A control's or panel's rectangle: `anchor` is the point of its parent it hangs from (0..1),
// `pivot` the point of its own that sits there, `position` the pivot's offset in units.
struct UiRect {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 size;
};

// The pause button hangs from the top centre, clear of both health bars, a thumb's size.
inline constexpr UiRect PauseButtonRect{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -24.0f}, {96.0f, 96.0f}};
// The panels sit in the middle of the screen; their controls are stacked in them, large enough
// to hit with a thumb (110 units is about 1 cm on a phone).
inline constexpr UiRect PausePanelRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {820.0f, 600.0f}};
inline constexpr UiRect PauseContinueRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 10.0f}, {460.0f, 110.0f}};
inline constexpr UiRect PauseExitRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -140.0f}, {460.0f, 110.0f}};
inline constexpr UiRect AdPromptRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1040.0f, 640.0f}};
inline constexpr UiRect AdPromptWatchRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -50.0f}, {560.0f, 110.0f}};
inline constexpr UiRect AdPromptDeclineRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -190.0f}, {560.0f, 110.0f}};
inline constexpr UiRect AdSaveRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {900.0f, 480.0f}};
inline constexpr UiRect AdSaveContinueRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -90.0f}, {460.0f, 110.0f}};
inline constexpr UiRect EndlessGameOverRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1100.0f, 760.0f}};
// Restart on the right, under the thumb of a right-handed player; share beside it.
inline constexpr UiRect EndlessRestartRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {230.0f, -220.0f}, {400.0f, 110.0f}};
inline constexpr UiRect EndlessShareRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {-230.0f, -220.0f}, {400.0f, 110.0f}};

}  // namespace kestrava::MatchSceneValues
