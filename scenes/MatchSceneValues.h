#pragma once

#include <optional>
#include <string_view>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/ui/Text.h"
#include "scenes/pictures/PictureNames.h"

// Every value the match scenes ("Game" and "Endless") set on their components, in one place,
// each with the reason it has that value. The components' own defaults stand where nothing here
// says otherwise.
namespace kestrava::MatchSceneValues {

// --- Health and damage ---

// Health the hero loses per wound: five wounds end a match (100 - 5 * 21 < 0), four leave 16.
inline constexpr int HeroDamage = 21;
// An endless run ends at the hero's first wound whatever its health, so the endless hero loses
// none: its bar stays full from run to run, and a bar worn down over five runs would otherwise
// kill the hero in the middle of a run that can be fought again.
inline constexpr int EndlessHeroDamage = 0;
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

// The crowd's murmur sits well under the music and the blows: heard in the pauses, never over
// a hit.
inline constexpr float CrowdVolume = 0.5f;

// --- Outside services ---

// The rewarded-video service's identifier of this game.
inline constexpr std::string_view RewardedAdGameId = "3921771";

// --- The camera's shot anchors ---

// Every shot looks down by this much: the fighters' heads sit just below the picture's middle.
inline constexpr float ShotPitch = 10.0f;
// What an anchor stands beside. The fighters circle the whole arena, so a shot of a moment that
// is about one of them rides with that fighter: its place is in the fighter's own space (x right,
// y up, z forward). A shot placed in the arena would show the stands once the fighters have
// walked a quarter of the circle.
// Most moments find the fighter facing its foe; the end of the hero's roll does not (the hero still
// faces the way it rolled, and the tiger is placed across the centre from it a moment later), so
// its shots stand beside the hero as seen from the centre instead.
enum class ShotFrame { Hero, Tiger, HeroFacingCentre };
struct Shot {
    ShotFrame frame;
    Vec3 position;  // in the fighter's space
    float heading;  // degrees about the vertical from the fighter's forward, positive to its right
    float pitch = ShotPitch;
};
// The strike close-ups: over the hero's shoulder, one on each side, close enough that the hero
// fills a third of the picture, turned a little inwards so the tiger ahead sits beside the hero's
// head rather than behind it. The slow motion holds them for a second: both fighters must read.
inline constexpr Shot StabCams[] = {{ShotFrame::Hero, {1.1f, 1.6f, -1.9f}, -12.0f},
                                    {ShotFrame::Hero, {-1.1f, 1.7f, -1.7f}, 12.0f}};
// The front shots after the roll: from the side of the line between the fighters, both in
// profile. They stand six apart then (the tiger is placed opposite), so the camera stands 6.8 off
// that line, level with the middle of it, to keep the hero and the whole tiger inside the
// narrowest view (a square's, 60 degrees across).
inline constexpr Shot FrontCams[] = {{ShotFrame::HeroFacingCentre, {6.8f, 1.6f, 3.2f}, -90.0f, 6.0f},
                                     {ShotFrame::HeroFacingCentre, {-6.8f, 1.7f, 3.2f}, 90.0f, 6.0f}};
// The jump-attack shots: higher and further back than the stab's, so the leap stays in the
// picture, looking down on it.
inline constexpr Shot JumpAttackCams[] = {{ShotFrame::Hero, {1.4f, 2.4f, -2.4f}, -14.0f, 16.0f},
                                          {ShotFrame::Hero, {-1.4f, 2.5f, -2.6f}, 14.0f, 16.0f}};
// The dodge view: wide and to the hero's right, turned between the hero and the tiger about to
// leap, so the leap and the swipe's direction both read.
inline constexpr Shot DodgeCam{ShotFrame::Hero, {3.6f, 1.8f, -1.6f}, -44.0f};
// The roar, and the tiger's victory: in front of the tiger's face, a little to its side, close
// enough that the tiger fills half of the picture's height.
inline constexpr Shot TigerRoarCam{ShotFrame::Tiger, {0.9f, 1.3f, 3.4f}, -165.0f};
// The stalemate shots: over the hero's shoulder at the tiger, over the tiger's at the hero, and
// in front of the tiger as it backs off beaten.
inline constexpr Shot HeroStalemateCam{ShotFrame::Hero, {1.2f, 1.7f, -1.9f}, -12.0f};
inline constexpr Shot TigerStalemateCam{ShotFrame::Tiger, {-1.2f, 1.7f, -2.4f}, 12.0f};
inline constexpr Shot TigerFailStalemateCam{ShotFrame::Tiger, {1.4f, 1.8f, 3.6f}, -160.0f, 14.0f};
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
// Screens narrower than 0.85 to 1 (a phone held upright) see as wide as such a screen, with more
// sky and sand above and below: a narrower picture cuts the fighters at its sides, and widening
// to a 4:3 width leaves the tiger across the arena too small to read upright (a fifteenth of the
// picture's height in the shoulder view).
inline constexpr float NarrowestFullView = 0.85f;
// The shots were composed for 16:9 and hold their subjects from 4:3 to 21:9. On a narrower
// screen the camera turns about its own vertical, by as little as it takes, to keep the shot's
// subjects inside the picture's sides, and widens only where no turn can hold both: upright, the
// tiger dodging past the hero in the shoulder view, the move into the contest's view held half
// way by its slow motion and the shoulder view a moment behind a rolling hero each lost a
// fighter at a side.
inline constexpr float ComposedForAspect = 4.0f / 3.0f;
// Degrees kept between a fighter and the picture's side, so neither touches the edge.
inline constexpr float FramingMargin = 2.0f;
// The most a shot is turned from its own look, degrees: a third of the width the shots were
// composed at (91.5 across at 16:9). Only the moves between two shots come near it (the look
// swinging round from the front shot back to the shoulder); turned further, a shot would show
// what it was placed to leave out, and a widening takes over instead.
inline constexpr float FramingMostTurn = 30.0f;
// The widest the view is widened to, degrees across: the width the wide screen shows (60 degrees
// high at 16:9), so a fighter at the side of an upright picture is drawn no more stretched than
// one at the side of the picture the shots were composed in.
inline constexpr float FramingWidestWidthOfView = 91.5f;

// --- The fighters ---

// The shoulder view: 3 behind the hero and swung 35 degrees aside (not 2.5 and 45), looking 4
// degrees left of the fighters' midpoint (not 10): when the fighters close in or the tiger
// dodges past the hero, the closer, wider-swung view lost one of them at its edge.
inline constexpr float ShoulderDistance = 3.0f;
inline constexpr float ShoulderSpreadAngle = -35.0f;
inline constexpr float ShoulderLookAngle = -4.0f;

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
// The wound's splash is shown, and it is no blood: a flash of warm light on the tiger's flank
// (ImpactLook), so the duel stays fit for every age and a hit still reads as a hit.
inline constexpr bool TigerBloodEnabled = true;
// A minute without a contest forces one: the tap contest is part of every long duel.
inline constexpr float TigerForceStalemateInSeconds = 60.0f;
// The endless tiger is as skilled as a top-level one in a normal match (its level does not
// change it there): it dodges half the full-power strikes and attacks at most decisions.
inline constexpr float EndlessTigerDodgeSkill = 0.5f;
inline constexpr float EndlessTigerAttackFrequency = 0.9f;

// The room each fighter's body takes in its own space (x right, y up, z forward, the feet at 0),
// spear and tail aside: the hero stands 1.85 tall with its shoulders 0.6 across, the tiger is 1.2
// high at its head and 2.2 long from its rump to its muzzle. What a shot frames is this box.
struct Bounds {
    Vec3 min;
    Vec3 max;
};
inline constexpr Bounds HeroBounds{{-0.3f, 0.0f, -0.2f}, {0.3f, 1.85f, 0.25f}};
inline constexpr Bounds TigerBounds{{-0.3f, 0.0f, -0.9f}, {0.3f, 1.2f, 1.3f}};

// --- How the duel looks: what the fighters, the arena and the effects are drawn as ---

// The fighters' soft shadows: a person's round one, and the tiger's longer body's wider one.
inline constexpr float HeroShadowRadius = 0.45f;
inline constexpr float TigerShadowRadius = 0.8f;
// A soft light or puff: its colour at the middle (alpha its strength), its radius in world units,
// where it sits from its object, how much it breathes, and how much nearer the camera it is drawn
// so that the body it lights does not hide it.
struct Look {
    Color color;
    float size;
    Vec3 offset;
    float pulse = 0.0f;
    float towardCamera = 0.0f;
};
// The spear's gleam while the hero is ready to strike, and the stronger one of a full meter:
// at the tip of the drawn spear, breathing so that it catches the eye.
inline constexpr Look SpearGlowLook{{1.0f, 0.9f, 0.5f, 0.7f}, 0.3f, {}, 0.15f};
inline constexpr Look SpearPowerLook{{1.0f, 0.7f, 0.25f, 0.7f}, 0.4f, {}, 0.15f};
// The dust of a landing, at the feet.
inline constexpr Look DustPuffLook{{0.85f, 0.75f, 0.6f, 0.6f}, 1.2f, {0.0f, 0.25f, 0.0f}};
// Sparks or dust thrown from a point: their colour at a fresh piece's head (alpha its strength),
// how many, the way they fly in the thrower's own space (+z its forward) and how widely about it
// (0 straight, 1 anywhere in that half of space), their speed in units a second, their life in
// game seconds and their width in world units.
struct Spray {
    Color color;
    int count;
    Vec3 direction;
    float spread;
    float speed;
    float life;
    float width;
};
// A wound's impact, alike on both fighters so a hit reads the same whoever takes it: a bright
// flash of warm light bigger than the wounded body, and a spray of golden sparks flying up and out
// of the point of the hit, gone after a third of a second (the tiger's own hiding of its splash
// comes a second or more later). Light and sparks, never blood: the duel stays fit for every age.
// Both are on the fighters' layer, so that a close-up up at that moment would draw them sharp with
// the fighters rather than grey them with its background, and the flash is drawn 0.6 nearer the
// camera than the body it lights, which would hide it.
inline constexpr float ImpactSeconds = 0.35f;
inline constexpr Spray ImpactSparks{
    {1.0f, 0.88f, 0.5f, 1.0f}, 22, {0.0f, 1.0f, 0.0f}, 1.0f, 7.0f, 0.35f, 0.06f};
// The tiger is struck in the flank, about the middle of its body.
inline constexpr Vec3 TigerImpactPoint{0.0f, 0.8f, 0.2f};
inline constexpr Look ImpactLook{{1.0f, 0.92f, 0.7f, 0.95f}, 1.3f, {}, 0.3f, 0.6f};
// The hero is struck in the chest, by the claws or the leaping body, from the tiger before him.
// The shot of that moment looks over his shoulder at his back: the flash lights him from the
// camera's side, and the sparks come out past his head and shoulders, where the camera sees them.
inline constexpr Vec3 HeroImpactPoint{0.0f, 1.25f, 0.1f};
inline constexpr Look HeroImpactLook{{1.0f, 0.96f, 0.85f, 0.95f}, 1.3f, {}, 0.3f, 0.6f};
// A stalemate turns the light over the arena a deep, warm red.
inline constexpr Color StalemateLight{0.85f, 0.55f, 0.5f, 1.0f};

// --- Where the spear's trail and the power meter sit ---

// The spear tip relative to the hero's model, where the trail is drawn from.
inline constexpr Vec3 SpearTipPosition{0.3f, 1.2f, 0.5f};
// The power meter's place on the canvas, in units from the bottom left (its anchor).
inline constexpr Vec3 AttackMeterPosition{100.0f, 50.0f, 0.0f};
// The locket icon the popup flies to, in canvas units from the top centre of the canvas (the popup
// hangs from there too, so the flight runs between their positions): under the hero's health bar,
// left of the endless score, and clear of the middle of the top, where the close-up from the
// arena's middle shows the hero's face.
inline constexpr Vec3 LocketIconPosition{-420.0f, -175.0f, 0.0f};

// --- Where the controls sit on the 1920 x 1080 canvas ---

// The HUD's canvas always holds the whole 1920 x 1080 layout and grows along the screen's longer
// side: matching the width alone left a 1600 x 500 window 600 units of height, where the lesson's
// line ran into the health bars' names and the pause button and the offer's panel ran off the
// screen. On a 21:9 screen the corners move apart instead of everything growing by a third.
inline constexpr bool HudCanvasExpands = true;
// Held upright (a screen narrower than it is tall), the canvas is laid out as 1080 x 1920 units
// instead, the wide layout turned: read as 1920 units across the short side, a phone held upright
// drew the pause button 36 pixels wide and the fighters' names 11 high. So the HUD is drawn as
// large on a 9:16 phone held upright as held wide, and the canvas runs on from the wide reference
// without a jump: at a square the two give the same scale, and down to 9:16 the height decides
// (1440 x 1920 units at 3:4, 1080 x 1920 at 9:16, 1080 x 2340 on a 9:19.5 phone). The elements
// too wide for 1080 units move, shrink or are drawn smaller there (their `uprightOffset`,
// `uprightAnchor` and `uprightScale`).
inline constexpr Vec2 HudUprightReference{1080.0f, 1920.0f};

// A HUD element's rectangle (a control's, a panel's, a picture's or a label's): `anchor` is the
// point of its parent it hangs from (0..1), `pivot` the point of its own that sits there,
// `position` the pivot's offset in units.
struct UiRect {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 size;
    // On a screen narrower than it is tall: drawn at this scale about its pivot, moved by this
    // many units, and hung from this point of its parent instead when it is set.
    float uprightScale = 1.0f;
    Vec2 uprightOffset{};
    std::optional<Vec2> uprightAnchor{};
};

// The pause button sits in the top right corner, a thumb's size, 40 units in from the side like the
// health bars and level with their middle (40 + 44 / 2 - 96 / 2 = 14 below the top), the tiger's
// bar beside it. Not in the top centre: the close-up from the arena's middle shows the hero's face
// there, up to about 190 units either side of the middle and 530 down from the top.
inline constexpr float PauseButtonSize = 96.0f;
inline constexpr float PauseButtonGap = 24.0f;  // between the button and the tiger's bar
// Upright, the tiger's bar takes the corner and the button hangs under its name (its top 144 below
// the canvas's top): in the close-up from the arena's middle on a tablet held upright the hero's
// face reaches the top of the picture, up to about 220 units either side of the middle, where the
// tiger's bar beside the button lay.
inline constexpr Vec2 PauseButtonUprightOffset{0.0f, -130.0f};
inline constexpr UiRect PauseButtonRect{{1.0f, 1.0f},
                                        {1.0f, 1.0f},
                                        {-40.0f, -14.0f},
                                        {PauseButtonSize, PauseButtonSize},
                                        1.0f,
                                        PauseButtonUprightOffset};
// The panels sit in the middle of the screen; their controls are stacked in them, large enough
// to hit with a thumb (110 units is about 1 cm on a phone).
inline constexpr UiRect PausePanelRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {820.0f, 600.0f}};
// The pause panel's buttons are 560 wide: "Leave the match" ran past a 460-wide button on an
// ultra-wide screen, where the font's sizes round up.
inline constexpr UiRect PauseContinueRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 10.0f}, {560.0f, 110.0f}};
inline constexpr UiRect PauseExitRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -140.0f}, {560.0f, 110.0f}};
inline constexpr UiRect AdPromptRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1040.0f, 640.0f}};
inline constexpr UiRect AdPromptWatchRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -50.0f}, {560.0f, 110.0f}};
inline constexpr UiRect AdPromptDeclineRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -190.0f}, {560.0f, 110.0f}};
inline constexpr UiRect AdSaveRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {900.0f, 480.0f}};
inline constexpr UiRect AdSaveContinueRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -90.0f}, {460.0f, 110.0f}};
inline constexpr UiRect EndlessGameOverRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1100.0f, 760.0f}};
// Restart on the right, under the thumb of a right-handed player; share beside it. A run with no
// locket has nothing to share, and its restart stands alone in the middle.
inline constexpr UiRect EndlessRestartRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {230.0f, -220.0f}, {400.0f, 110.0f}};
inline constexpr Vec2 EndlessRestartAlonePosition{0.0f, -220.0f};
inline constexpr UiRect EndlessShareButtonRect{
    {0.5f, 0.5f}, {0.5f, 0.5f}, {-230.0f, -220.0f}, {400.0f, 110.0f}};

// --- The HUD's pictures and labels on the 1920 x 1080 canvas ---

// An element stretched over a share of its parent: anchors at `min` and `max` (0..1), no margin.
struct UiArea {
    Vec2 min{0.0f, 0.0f};
    Vec2 max{1.0f, 1.0f};
};
// A picture in its rectangle: the picture's name among the game's pictures and its colour.
struct UiPicture {
    UiRect rect;
    std::string_view picture;
    Color color = Color::White();
};
// A label in its rectangle: line height in units, colour and where the lines sit.
struct UiLabel {
    UiRect rect;
    int fontSize = 40;
    Color color = Color::White();
    TextAlignment alignment = TextAlignment::MiddleCenter;
};

// The HUD's colours: the hero's green and the tiger's orange mark whose news it is; gold is the
// game's own (power, scores, titles); cream is quiet print.
inline constexpr Color HeroGreen{0.35f, 0.9f, 0.4f, 1.0f};
inline constexpr Color TigerOrange{1.0f, 0.55f, 0.1f, 1.0f};
inline constexpr Color EmptySlotColor{0.15f, 0.12f, 0.1f, 0.75f};
inline constexpr Color Gold{1.0f, 0.85f, 0.35f, 1.0f};
inline constexpr Color Cream{1.0f, 0.96f, 0.88f, 1.0f};
inline constexpr Color DefeatRed{0.95f, 0.2f, 0.12f, 1.0f};
// Arrows and soft glows are see-through, so the duel shows through them.
inline constexpr Color ArrowColor{1.0f, 1.0f, 1.0f, 0.8f};
inline constexpr Color PowerGlowColor{1.0f, 0.85f, 0.35f, 0.7f};
inline constexpr Color ScoreGlowColor{1.0f, 0.85f, 0.35f, 0.5f};

// An element over the whole of its parent: the containers of several pieces (a lesson's prompt,
// the tap contest) cover the canvas, so their pieces hang from the canvas's points; a slash's
// stroke covers its slash.
inline constexpr UiArea WholeParent{};
// The frame behind the health bars and the power meter, and the health slots, lit or empty.
inline constexpr std::string_view FramePicture = PictureNames::Frame;
inline constexpr std::string_view HealthSlotPicture = PictureNames::HealthSlot;

// The health bars hang from the top corners, 40 units in: a frame with ten slots of 40 x 28
// units, 46 apart, 8 units inside the frame, and the fighter's name under it. The tiger's mirrors
// the hero's, so its slots count from the right; it stands left of the pause button in its corner,
// and upright, where the two bars and the button do not fit in a row, in the corner itself.
inline constexpr float HealthBarMargin = 40.0f;
inline constexpr float HealthBarPadding = 8.0f;
inline constexpr Vec2 HealthSlotSize{40.0f, 28.0f};
inline constexpr float HealthSlotStep = 46.0f;
inline constexpr Vec2 HealthFrameSize{
    HealthSlotStep * (HealthSlots - 1) + HealthSlotSize.x + 2.0f * HealthBarPadding,
    HealthSlotSize.y + 2.0f * HealthBarPadding};
// Upright both bars are drawn at nine tenths from their outer corners: in the close-up from the
// arena's middle on a tablet held upright (1440 units across) the hero's face, at the top of the
// picture, reaches about 220 units either side of the middle, and the full-size bars, 40 units in,
// touched it.
inline constexpr float HealthBarUprightScale = 0.9f;
inline constexpr UiRect HeroHealthRect{
    {0.0f, 1.0f}, {0.0f, 1.0f}, {HealthBarMargin, -HealthBarMargin}, HealthFrameSize, HealthBarUprightScale};
inline constexpr UiRect TigerHealthRect{
    {1.0f, 1.0f},
    {1.0f, 1.0f},
    {-(HealthBarMargin + PauseButtonSize + PauseButtonGap), -HealthBarMargin},
    HealthFrameSize,
    HealthBarUprightScale,
    {PauseButtonSize + PauseButtonGap, 0.0f}};
// The name sits 4 units under the frame, as wide as it, in small print.
inline constexpr UiLabel HeroNameLabel{
    {{0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, -4.0f}, {HealthFrameSize.x, 40.0f}},
    30,
    Cream,
    TextAlignment::UpperLeft};
inline constexpr UiLabel TigerNameLabel{
    {{1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -4.0f}, {HealthFrameSize.x, 40.0f}},
    30,
    Cream,
    TextAlignment::UpperRight};

// The power meter: a 420 x 44 frame from its place at the bottom left, its label just above,
// the filler 8 units inside and the glow of a full meter spilling round it.
inline constexpr UiRect AttackMeterRect{
    {0.0f, 0.0f}, {0.0f, 0.0f}, {AttackMeterPosition.x, AttackMeterPosition.y}, {420.0f, 44.0f}};
inline constexpr UiLabel PowerLabel{
    {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 48.0f}, {420.0f, 36.0f}}, 28, Cream, TextAlignment::LowerLeft};
inline constexpr UiPicture PowerFillerPicture{{{0.0f, 0.0f}, {0.0f, 0.0f}, {8.0f, 8.0f}, {404.0f, 28.0f}},
                                              PictureNames::PowerFiller};
inline constexpr UiPicture PowerGlowPicture{
    {{0.0f, 0.0f}, {0.0f, 0.0f}, {-40.0f, -30.0f}, {500.0f, 104.0f}}, PictureNames::Glow, PowerGlowColor};

// The tap contest sits low on the right, on the sand beside the locked fighters (in the middle,
// at 0.3 of the height, the disc lay over the hero's legs): a disc, the ring that fills round it,
// and the tapping hand; its call is high up, clear of the health bars.
// Upright the contest's view shows the hero from behind in the middle of the picture, his feet
// about a fifth of its height from the bottom, and the disc at 0.3 lay on his shins: there it sits on the
// sand low on the right, 0.12 of the height up, clear of his feet (at 3:4 they stand right of the
// middle) and of the power meter's column, which the contest slides up from the bottom left.
inline constexpr Vec2 TapUprightAnchor{0.78f, 0.12f};
inline constexpr Vec2 TapAnchor{0.76f, 0.26f};
inline constexpr UiPicture TapIconPicture{
    {TapAnchor, {0.5f, 0.5f}, {0.0f, -10.0f}, {160.0f, 160.0f}, 1.0f, {}, TapUprightAnchor},
    PictureNames::Hand};
inline constexpr UiPicture TapPercPicture{
    {TapAnchor, {0.5f, 0.5f}, {}, {300.0f, 300.0f}, 1.0f, {}, TapUprightAnchor},
    PictureNames::Disc,
    {0.9f, 0.6f, 0.1f, 0.8f}};
inline constexpr UiPicture TapMeterPicture{
    {TapAnchor, {0.5f, 0.5f}, {}, {300.0f, 300.0f}, 1.0f, {}, TapUprightAnchor}, PictureNames::Ring, Gold};
inline constexpr UiLabel StalemateHelpLabel{{{0.5f, 0.82f}, {0.5f, 0.5f}, {}, {1400.0f, 153.6f}}, 64, Gold};

// Endless mode: the score big beside the locket icon (its flaring copy on it, growing about the
// digits' middle), both high on the left of the middle; the popup that flies to the icon starts
// 540 units below the top, in the middle of a 16:9 screen.
inline constexpr UiLabel ScoreLabel{
    {{0.5f, 1.0f}, {0.5f, 0.5f}, {LocketIconPosition.x + 120.0f, LocketIconPosition.y}, {240.0f, 216.0f}},
    90,
    Gold};
inline constexpr UiPicture LocketIconPicture{
    {{0.5f, 1.0f}, {0.5f, 0.5f}, {LocketIconPosition.x, LocketIconPosition.y}, {90.0f, 90.0f}},
    PictureNames::Locket};
inline constexpr UiPicture LocketPopupPicture{{{0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -540.0f}, {220.0f, 220.0f}},
                                              PictureNames::Locket};

// Overlays of the duel: the wounds' marks big over the middle, the flashes over everything.
inline constexpr std::string_view HurtOverlayPicture = PictureNames::HurtOverlay;
inline constexpr std::string_view FocusFxPicture = PictureNames::FocusLines;
inline constexpr std::string_view StalemateFlashPicture = PictureNames::White;
inline constexpr UiPicture ClawMarkPicture{{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {900.0f, 900.0f}},
                                           PictureNames::ClawMark};
inline constexpr UiPicture BiteMarkPicture{{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1300.0f, 900.0f}},
                                           PictureNames::BiteMark};
// The director turns each slash as it shows it (down or across); the stroke inside is tilted a
// little more, and the three of a normal wound differ in place and tilt so that two in a row do
// not look the same.
struct UiSlash {
    UiRect rect;
    float tilt;  // degrees anticlockwise, on top of the director's turn
};
inline constexpr std::string_view SlashPicture = PictureNames::Slash;
inline constexpr UiSlash TigerSlashes[] = {
    {{{0.5f, 0.5f}, {0.5f, 0.5f}, {-60.0f, 40.0f}, {1400.0f, 260.0f}}, 0.0f},
    {{{0.5f, 0.5f}, {0.5f, 0.5f}, {40.0f, -30.0f}, {1400.0f, 260.0f}}, 12.0f},
    {{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 80.0f}, {1300.0f, 240.0f}}, -12.0f}};
inline constexpr UiSlash TigerStalemateSlashes[] = {
    {{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1600.0f, 300.0f}}, 0.0f},
    {{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1600.0f, 300.0f}}, 0.0f}};
// The end of a match, big above the winner: high in the picture, where the health bars were, so
// it does not cover the winner's head and chest in the middle of its shot.
inline constexpr UiLabel GameOverLabel{{{0.5f, 0.86f}, {0.5f, 0.5f}, {}, {1400.0f, 240.0f}}, 150, DefeatRed};
inline constexpr UiLabel GameWinLabel{{{0.5f, 0.86f}, {0.5f, 0.5f}, {}, {1400.0f, 240.0f}}, 150, Gold};

// Lessons: the prompt high up, above the hero's head in the shoulder view; the arrows and the hand
// showing the gesture in the middle for a strike, low on the sand for a dodge (in the middle they
// hid the crouching tiger the player must watch, and the hero's hip); the feedback in the middle (a
// dodge's on the side dodged to).
// Its line, about 1550 units long at 56, is drawn at six tenths upright, where 1080 units cross the
// screen.
inline constexpr UiLabel WalkHelpLabel{{{0.5f, 0.82f}, {0.5f, 0.5f}, {}, {1400.0f, 134.4f}, 0.6f}, 56};
// The two touch zones are the halves of the screen the player holds to walk.
inline constexpr std::string_view WalkZonePicture = PictureNames::Zone;
inline constexpr UiArea WalkLeftZoneArea{{0.0f, 0.0f}, {0.5f, 1.0f}};
inline constexpr UiArea WalkRightZoneArea{{0.5f, 0.0f}, {1.0f, 1.0f}};
inline constexpr UiPicture WalkLeftHandPicture{{{0.25f, 0.4f}, {0.5f, 0.5f}, {}, {200.0f, 200.0f}},
                                               PictureNames::Hand};
inline constexpr UiPicture WalkRightHandPicture{{{0.75f, 0.4f}, {0.5f, 0.5f}, {}, {200.0f, 200.0f}},
                                                PictureNames::Hand};
inline constexpr UiLabel AttackHelpLabel{{{0.5f, 0.82f}, {0.5f, 0.5f}, {}, {1400.0f, 144.0f}}, 60};
inline constexpr UiPicture AttackHelpArrowPicture{
    {{0.5f, 0.45f}, {0.5f, 0.5f}, {}, {240.0f, 240.0f}}, PictureNames::ArrowUp, ArrowColor};
inline constexpr UiPicture AttackHelpHandPicture{{{0.5f, 0.35f}, {0.5f, 0.5f}, {}, {190.0f, 190.0f}},
                                                 PictureNames::Hand};
inline constexpr UiLabel DodgeHelpLabel{{{0.5f, 0.74f}, {0.5f, 0.5f}, {}, {1400.0f, 144.0f}}, 60};
inline constexpr UiPicture DodgeHelpArrowLeftPicture{
    {{0.5f, 0.22f}, {0.5f, 0.5f}, {-130.0f, 0.0f}, {190.0f, 190.0f}}, PictureNames::ArrowLeft, ArrowColor};
inline constexpr UiPicture DodgeHelpArrowRightPicture{
    {{0.5f, 0.22f}, {0.5f, 0.5f}, {130.0f, 0.0f}, {190.0f, 190.0f}}, PictureNames::ArrowRight, ArrowColor};
inline constexpr UiPicture DodgeHelpHandPicture{{{0.5f, 0.15f}, {0.5f, 0.5f}, {}, {170.0f, 170.0f}},
                                                PictureNames::Hand};
inline constexpr UiLabel AttackHelpFeedbackLabel{
    {{0.5f, 0.6f}, {0.5f, 0.5f}, {}, {1400.0f, 192.0f}}, 80, HeroGreen};
// The refused strike's line, 1160 units long at 64, is drawn at 0.85 upright.
inline constexpr UiLabel AttackDisabledFeedbackLabel{
    {{0.5f, 0.6f}, {0.5f, 0.5f}, {}, {1400.0f, 153.6f}, 0.85f}, 64, TigerOrange};
inline constexpr UiPicture DodgeLeftFeedbackArrow{
    {{0.3f, 0.5f}, {0.5f, 0.5f}, {}, {320.0f, 320.0f}}, PictureNames::ArrowLeft, HeroGreen};
inline constexpr UiLabel DodgeLeftFeedbackLabel{
    {{0.3f, 0.5f}, {0.5f, 0.5f}, {0.0f, -200.0f}, {1400.0f, 153.6f}}, 64, HeroGreen};
inline constexpr UiPicture DodgeRightFeedbackArrow{
    {{0.7f, 0.5f}, {0.5f, 0.5f}, {}, {320.0f, 320.0f}}, PictureNames::ArrowRight, HeroGreen};
inline constexpr UiLabel DodgeRightFeedbackLabel{
    {{0.7f, 0.5f}, {0.5f, 0.5f}, {0.0f, -200.0f}, {1400.0f, 153.6f}}, 64, HeroGreen};
inline constexpr UiLabel DodgeMessageLabel{
    {{0.5f, 0.86f}, {0.5f, 0.5f}, {}, {1400.0f, 144.0f}}, 60, TigerOrange};

// The panels' pictures and titles: a panel's title sits in its upper part, above its buttons;
// a button's label is white on its picture.
inline constexpr std::string_view PauseButtonPicture = PictureNames::Pause;
inline constexpr std::string_view PanelPicture = PictureNames::Panel;
// Behind a panel the duel dims to half: the panel is plainly the one thing to answer, and the
// frozen duel still shows what it waits on.
inline constexpr Color BackdropColor{0.0f, 0.0f, 0.0f, 0.5f};
inline constexpr std::string_view ButtonPicture = PictureNames::Button;
inline constexpr int ButtonFontSize = 48;
inline constexpr UiLabel PausedLabel{
    {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 190.0f}, {1400.0f, 216.0f}}, 90, Gold};
// The labels of the offer, the "saved" and the share panels are as wide as their panels and sized
// so their longest line (measured with the desktop's font) takes at most nine tenths of the panel
// at 16:9 and 4:3: the offer's second line at 56 ran past a 1040-unit panel, the others too. The
// desktop's font rounds sizes above 48 pixels up to the next 12, so on a screen drawn at one pixel
// a unit (21:9, as high as the canvas) the "saved" line at 50 was drawn at 60 and ran out: 48 is
// drawn at 48.
inline constexpr UiLabel AdPromptLabel{{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 150.0f}, {1000.0f, 134.4f}}, 48};
inline constexpr UiLabel AdSaveLabel{
    {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 90.0f}, {860.0f, 144.0f}}, 48, HeroGreen};
inline constexpr UiRect EndlessShareRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {900.0f, 360.0f}};
inline constexpr UiLabel EndlessShareLabel{{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {860.0f, 134.4f}}, 46};
inline constexpr UiLabel EndlessGameOverLabel{
    {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 270.0f}, {1400.0f, 230.4f}}, 96, Gold};
// The run's score, or the word that it scored nothing, in the panel's middle over a gold glow.
inline constexpr UiPicture EndlessScoreGlowPicture{
    {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 60.0f}, {700.0f, 300.0f}}, PictureNames::Glow, ScoreGlowColor};
inline constexpr UiLabel EndlessNoScoreLabel{
    {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 60.0f}, {1400.0f, 144.0f}}, 60, Cream};
// The score sits on its glow, in the glow's middle, and goes with it: a run that scored nothing
// shows its words alone, not a big "0" over them.
inline constexpr UiLabel EndlessScoreLabel{{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {700.0f, 300.0f}}, 150, Gold};

}  // namespace kestrava::MatchSceneValues
