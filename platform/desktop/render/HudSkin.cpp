/*
 * Builds the table that gives match HUD objects their look by name, all of it in the constructor;
 * afterwards the class only reads it. Small helpers fill in a LookPiece for a picture, a text, a
 * full-screen overlay or a button, Of gathers pieces into a Look, and the constructor files each
 * Look under its object's name. Find then hands the caller a pointer into the table. Pieces hold
 * their picture names and texts as string_view, so these must outlive the skin; here they are all
 * string literals.
 */
#include "platform/desktop/render/HudSkin.h"

#include <string>
#include <utility>

namespace kestrava {

namespace {

constexpr Color HeroGreen{0.35f, 0.9f, 0.4f, 1.0f};
constexpr Color TigerOrange{1.0f, 0.55f, 0.1f, 1.0f};
constexpr Color EmptySlot{0.15f, 0.12f, 0.1f, 0.75f};
constexpr Color Gold{1.0f, 0.85f, 0.35f, 1.0f};
constexpr Color Cream{1.0f, 0.96f, 0.88f, 1.0f};

// Health bars: ten slots of 40 × 28 units, 46 apart, inside a frame at the top corners.
constexpr float SlotWidth = 40.0f;
constexpr float SlotHeight = 28.0f;
// Slots are 40 wide, so a step of 46 leaves a gap of 6 between neighbours.
constexpr float SlotStep = 46.0f;
constexpr float BarMargin = 40.0f;
constexpr float BarPadding = 8.0f;
// Also sets how many lit-slot names there are, HeroHealthSlot0 to HeroHealthSlot9 and the same for
// the tiger, so a change here changes the names that Find knows.
constexpr int Slots = 10;

// Leaves the pivot at the middle of the piece, so `offset` places its centre. Callers that want a
// corner or an edge there set the pivot afterwards.
LookPiece Picture(std::string_view picture, Vec2 anchor, Vec2 offset, Vec2 size,
                  Color color = Color::White()) {
    LookPiece piece;
    piece.picture = picture;
    piece.anchor = anchor;
    piece.offset = offset;
    piece.size = size;
    piece.color = color;
    return piece;
}

LookPiece Words(std::string_view text, Vec2 anchor, Vec2 offset, float fontSize, Color color = Color::White(),
                Vec2 size = {1400.0f, 0.0f}) {
    LookPiece piece;
    piece.text = text;
    piece.anchor = anchor;
    piece.offset = offset;
    piece.fontSize = fontSize;
    // A height of 0 means one taken from the font: at 64 units the box is 64 × 2.4 = 153.6 high.
    piece.size = {size.x, size.y > 0.0f ? size.y : fontSize * 2.4f};
    piece.color = color;
    return piece;
}

LookPiece FullScreen(std::string_view picture, Color color = Color::White()) {
    LookPiece piece;
    piece.picture = picture;
    // The canvas share is added to the size, so the default 100 × 100 has to be cleared or the
    // piece would overhang the canvas.
    piece.size = {0.0f, 0.0f};
    piece.sizeOfCanvas = {1.0f, 1.0f};
    piece.color = color;
    return piece;
}

// Picture and text share one piece, so both use the same rectangle. The offset counts from the
// middle of the canvas, as it does for the panels the buttons stand on.
LookPiece Button(std::string_view text, Vec2 offset, Vec2 size = {460.0f, 110.0f}) {
    LookPiece piece = Picture("Button", {0.5f, 0.5f}, offset, size);
    piece.text = text;
    piece.fontSize = 48.0f;
    piece.color = Color::White();
    return piece;
}

// Order matters: the first piece gives the object's own rectangle, the rest come along with it.
Look Of(std::initializer_list<LookPiece> pieces) { return Look{std::vector<LookPiece>(pieces)}; }

}  // namespace

HudSkin::HudSkin() {
    // emplace leaves an existing entry alone, so if a name were added twice the first look would
    // stay and the second would be dropped without a word.
    auto add = [this](std::string name, Look look) { looks_.emplace(std::move(name), std::move(look)); };

    // The health bars: a frame with the empty slots, the lit slots on top, a name beneath.
    const float frameWidth = SlotStep * (Slots - 1) + SlotWidth + 2.0f * BarPadding;
    // The frame comes to 46 × 9 + 40 + 2 × 8 = 470 wide and 28 + 2 × 8 = 44 high.
    const float frameHeight = SlotHeight + 2.0f * BarPadding;
    // One pass per fighter, the second mirrored. Anchor and pivot are the same top corner and
    // `inward` flips the sign of x, so equal distances count from the left edge for the hero and
    // from the right edge for the tiger.
    for (int side = 0; side < 2; ++side) {
        const bool hero = side == 0;
        const Vec2 anchor{hero ? 0.0f : 1.0f, 1.0f};
        const Vec2 pivot{hero ? 0.0f : 1.0f, 1.0f};
        const float inward = hero ? 1.0f : -1.0f;
        Look bar;
        LookPiece frame =
            Picture("Frame", anchor, {inward * BarMargin, -BarMargin}, {frameWidth, frameHeight});
        frame.pivot = pivot;
        bar.pieces.push_back(frame);
        for (int i = 0; i < Slots; ++i) {
            // Slot 0 is the one nearest the screen edge on both sides. Slot 3 starts 40 + 8 + 46 ×
            // 3 = 186 units in; slot 9 starts at 462 and ends at 502, which leaves the padding of
            // 8 before the frame's end at 510.
            LookPiece hole = Picture("HealthSlot", anchor,
                                     {inward * (BarMargin + BarPadding + SlotStep * static_cast<float>(i)),
                                      -BarMargin - BarPadding},
                                     {SlotWidth, SlotHeight}, EmptySlot);
            hole.pivot = pivot;
            bar.pieces.push_back(hole);
        }
        // The name hangs 4 units below the frame: 40 + 44 + 4 = 88 down from the top of the
        // canvas.
        LookPiece name =
            Words(hero ? "HERO" : "TIGER", anchor, {inward * BarMargin, -BarMargin - frameHeight - 4.0f},
                  30.0f, Cream, {frameWidth, 40.0f});
        name.pivot = pivot;
        name.alignment = hero ? TextAlignment::UpperLeft : TextAlignment::UpperRight;
        bar.pieces.push_back(name);
        add(hero ? "HeroHealth" : "TigerHealth", bar);
        for (int i = 0; i < Slots; ++i) {
            // Each lit slot is a look of its own, with the same place and size as its hole in the
            // bar. The two formulas must change together or the lit slots slide off their holes.
            LookPiece slot = Picture("HealthSlot", anchor,
                                     {inward * (BarMargin + BarPadding + SlotStep * static_cast<float>(i)),
                                      -BarMargin - BarPadding},
                                     {SlotWidth, SlotHeight}, hero ? HeroGreen : TigerOrange);
            slot.pivot = pivot;
            add((hero ? "HeroHealthSlot" : "TigerHealthSlot") + std::to_string(i), Of({slot}));
        }
    }

    // The power meter stands where its object is placed, from the bottom left.
    {
        LookPiece frame = Picture("Frame", {0.0f, 0.0f}, {}, {420.0f, 44.0f});
        frame.pivot = {0.0f, 0.0f};
        // Adds the object's own position to the offset. Label, filler and glow set it too, so that
        // they follow the meter when it is moved.
        frame.offsetFromTransform = true;
        LookPiece label = Words("POWER", {0.0f, 0.0f}, {0.0f, 48.0f}, 28.0f, Cream, {420.0f, 36.0f});
        label.pivot = {0.0f, 0.0f};
        label.alignment = TextAlignment::LowerLeft;
        label.offsetFromTransform = true;
        add("AttackMeter", Of({frame, label}));
        // Inset by 8 on every side of the 420 × 44 frame: 8 + 404 + 8 = 420 and 8 + 28 + 8 = 44.
        LookPiece filler = Picture("PowerFiller", {0.0f, 0.0f}, {8.0f, 8.0f}, {404.0f, 28.0f});
        filler.pivot = {0.0f, 0.0f};
        filler.offsetFromTransform = true;  // inside the meter, wherever the meter is
        add("PowerFiller", Of({filler}));
        // Reaches past the frame by 40 at each end and 30 above and below: x runs from -40 to 460,
        // y from -30 to 74.
        LookPiece glow =
            Picture("Glow", {0.0f, 0.0f}, {-40.0f, -30.0f}, {500.0f, 104.0f}, Gold.WithAlpha(0.7f));
        glow.pivot = {0.0f, 0.0f};
        glow.motion = Motion::Pulse;
        glow.offsetFromTransform = true;
        add("PowerGlow", Of({glow}));
    }

    // The tap contest: a ring that fills round the tapping hand.
    add("TapPerc", Of({Picture("Disc", {0.5f, 0.3f}, {}, {300.0f, 300.0f})}));
    // Same anchor and size as the disc, so the two stay concentric.
    add("TapMeter", Of({Picture("Ring", {0.5f, 0.3f}, {}, {300.0f, 300.0f}, Gold)}));
    {
        LookPiece hand = Picture("Hand", {0.5f, 0.3f}, {0.0f, -10.0f}, {160.0f, 160.0f});
        hand.motion = Motion::Tap;
        add("TapIcon", Of({hand}));
    }
    add("StalemateHelpText", Of({Words("Tap fast to win the clash!", {0.5f, 0.82f}, {}, 64.0f, Gold)}));

    // Endless mode: the score under the pause button, the locket icon beside it (placed by the
    // scene) and the popup that flies to it. The score reads 0 until the run scores.
    add("ScoreText", Of({Words("0", {0.5f, 1.0f}, {40.0f, -175.0f}, 90.0f, Gold)}));
    // Sits exactly where ScoreText does, in the same size, so a move of one needs the same move of
    // the other.
    add("ScoreFlare", Of({Words("", {0.5f, 1.0f}, {40.0f, -175.0f}, 90.0f, Gold)}));
    {
        LookPiece icon = Picture("Locket", {0.5f, 0.5f}, {}, {90.0f, 90.0f});
        icon.offsetFromTransform = true;
        add("LocketIcon", Of({icon}));
        LookPiece popup = Picture("Locket", {0.5f, 0.5f}, {}, {220.0f, 220.0f});
        popup.offsetFromTransform = true;
        add("LocketPopup", Of({popup}));
    }

    // Overlays of the duel.
    add("HurtOverlay", Of({FullScreen("HurtOverlay")}));
    add("ClawMark", Of({Picture("ClawMark", {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 900.0f})}));
    add("BiteMark", Of({Picture("BiteMark", {0.5f, 0.5f}, {}, {1300.0f, 900.0f})}));
    add("StalemateFlash", Of({FullScreen("White")}));
    add("FocusFx", Of({FullScreen("FocusLines")}));
    // The director turns each slash as it shows it (down or across); the three of a normal wound
    // differ a little in place and angle so that two in a row do not look the same.
    const struct {
        const char* name;
        Vec2 offset;
        float rotation;
        Vec2 size;
    } slashes[] = {{"TigerSlash0", {-60.0f, 40.0f}, 0.0f, {1400.0f, 260.0f}},
                   {"TigerSlash1", {40.0f, -30.0f}, 12.0f, {1400.0f, 260.0f}},
                   {"TigerSlash2", {0.0f, 80.0f}, -12.0f, {1300.0f, 240.0f}},
                   {"TigerStalemateSlash0", {0.0f, 0.0f}, 0.0f, {1600.0f, 300.0f}},
                   {"TigerStalemateSlash1", {0.0f, 0.0f}, 0.0f, {1600.0f, 300.0f}}};
    // Rotation is in degrees anticlockwise, so the second and third slash tilt 12 degrees to
    // opposite sides of the first.
    for (const auto& slash : slashes) {
        LookPiece piece = Picture("Slash", {0.5f, 0.5f}, slash.offset, slash.size);
        piece.rotation = slash.rotation;
        add(slash.name, Of({piece}));
    }
    add("GameOverText", Of({Words("DEFEATED", {0.5f, 0.62f}, {}, 170.0f, {0.95f, 0.2f, 0.12f, 1.0f})}));
    add("GameWinText", Of({Words("VICTORY!", {0.5f, 0.62f}, {}, 170.0f, Gold)}));

    // Lessons and help prompts.
    add("WalkHelpText",
        Of({Words("Hold the left or right side of the screen to walk", {0.5f, 0.82f}, {}, 56.0f)}));
    // The zones start from zero size and take half the canvas width and its full height. With the
    // pivots in the bottom left and bottom right corners they meet in the middle at any canvas
    // shape.
    add("WalkLeftZone", [] {
        LookPiece zone = Picture("Zone", {0.0f, 0.0f}, {}, {0.0f, 0.0f});
        zone.pivot = {0.0f, 0.0f};
        zone.sizeOfCanvas = {0.5f, 1.0f};
        return Of({zone});
    }());
    add("WalkRightZone", [] {
        LookPiece zone = Picture("Zone", {1.0f, 0.0f}, {}, {0.0f, 0.0f});
        zone.pivot = {1.0f, 0.0f};
        zone.sizeOfCanvas = {0.5f, 1.0f};
        return Of({zone});
    }());
    // 0.25 and 0.75 are the middles of the two zones, so each hand taps at the centre of the half
    // it explains.
    for (const auto& [name, x] : {std::pair{"WalkLeftHand", 0.25f}, std::pair{"WalkRightHand", 0.75f}}) {
        LookPiece hand = Picture("Hand", {x, 0.4f}, {}, {200.0f, 200.0f});
        hand.motion = Motion::Tap;
        add(name, Of({hand}));
    }
    {
        LookPiece hand = Picture("Hand", {0.5f, 0.35f}, {}, {190.0f, 190.0f});
        hand.motion = Motion::SwipeUp;
        add("AttackHelpIndicator",
            Of({Words("Swipe up to strike", {0.5f, 0.74f}, {}, 60.0f),
                Picture("ArrowUp", {0.5f, 0.45f}, {}, {240.0f, 240.0f}, Color::White().WithAlpha(0.8f)),
                hand}));
        LookPiece sideways = Picture("Hand", {0.5f, 0.38f}, {}, {190.0f, 190.0f});
        sideways.motion = Motion::SwipeSides;
        // The arrows are centred 220 units to either side and are 220 wide, so a gap of 220 stays
        // open between them, wider than the hand of 190.
        add("DodgeHelpIndicator", Of({Words("Swipe left or right to dodge", {0.5f, 0.74f}, {}, 60.0f),
                                      Picture("ArrowLeft", {0.5f, 0.45f}, {-220.0f, 0.0f}, {220.0f, 220.0f},
                                              Color::White().WithAlpha(0.8f)),
                                      Picture("ArrowRight", {0.5f, 0.45f}, {220.0f, 0.0f}, {220.0f, 220.0f},
                                              Color::White().WithAlpha(0.8f)),
                                      sideways}));
    }
    add("AttackHelpFeedback", Of({Words("Well struck!", {0.5f, 0.6f}, {}, 80.0f, HeroGreen)}));
    add("AttackDisabledFeedback",
        Of({Words("Too late: the tiger strikes first!", {0.5f, 0.6f}, {}, 64.0f, TigerOrange)}));
    // The caption is centred 200 units below the arrow's centre, and the arrow's lower edge lies
    // at 160.
    add("DodgeLeftHelpFeedback", Of({Picture("ArrowLeft", {0.3f, 0.5f}, {}, {320.0f, 320.0f}, HeroGreen),
                                     Words("Dodged!", {0.3f, 0.5f}, {0.0f, -200.0f}, 64.0f, HeroGreen)}));
    add("DodgeRightHelpFeedback", Of({Picture("ArrowRight", {0.7f, 0.5f}, {}, {320.0f, 320.0f}, HeroGreen),
                                      Words("Dodged!", {0.7f, 0.5f}, {0.0f, -200.0f}, 64.0f, HeroGreen)}));
    add("DodgeMessage", Of({Words("The tiger is about to leap!", {0.5f, 0.86f}, {}, 60.0f, TigerOrange)}));

    // Pause, the second-chance offer and the end-of-run panels.
    {
        LookPiece pause = Picture("Pause", {0.5f, 1.0f}, {0.0f, -24.0f}, {96.0f, 96.0f});
        // Hung by its top edge, the button covers 24 to 120 units below the top of the canvas; the
        // score is centred at 175, below it.
        pause.pivot = {0.5f, 1.0f};
        add("PauseButton", Of({pause}));
    }
    add("PausePanel", Of({Picture("Panel", {0.5f, 0.5f}, {}, {820.0f, 600.0f}),
                          Words("PAUSED", {0.5f, 0.5f}, {0.0f, 190.0f}, 90.0f, Gold)}));
    // Buttons are looks apart from their panel and are tied to it only by the shared canvas
    // centre. The panel reaches 300 units up and down, the buttons cover -45 to 65 and -195 to
    // -85; a panel that is moved or resized needs its buttons moved by hand.
    add("PauseContinue", Of({Button("Continue", {0.0f, 10.0f})}));
    add("PauseExit", Of({Button("Leave the match", {0.0f, -140.0f})}));
    add("AdPrompt", Of({Picture("Panel", {0.5f, 0.5f}, {}, {1040.0f, 640.0f}),
                        Words("The tiger has you!\nWatch a short video to fight on?", {0.5f, 0.5f},
                              {0.0f, 150.0f}, 56.0f)}));
    add("AdPromptWatch", Of({Button("Watch the video", {0.0f, -50.0f}, {560.0f, 110.0f})}));
    add("AdPromptDecline", Of({Button("No, thanks", {0.0f, -190.0f}, {560.0f, 110.0f})}));
    add("AdSave", Of({Picture("Panel", {0.5f, 0.5f}, {}, {900.0f, 480.0f}),
                      Words("Saved! Back into the fight.", {0.5f, 0.5f}, {0.0f, 90.0f}, 60.0f, HeroGreen)}));
    add("AdSaveContinue", Of({Button("Continue", {0.0f, -90.0f})}));
    add("EndlessShare", Of({Picture("Panel", {0.5f, 0.5f}, {}, {900.0f, 360.0f}),
                            Words("Your score is ready to share", {0.5f, 0.5f}, {}, 56.0f)}));
    add("EndlessGameOver", Of({Picture("Panel", {0.5f, 0.5f}, {}, {1100.0f, 760.0f}),
                               Words("GAME OVER", {0.5f, 0.5f}, {0.0f, 270.0f}, 96.0f, Gold)}));
    add("EndlessGameOverScoreBg",
        Of({Picture("Glow", {0.5f, 0.5f}, {0.0f, 60.0f}, {700.0f, 300.0f}, Gold.WithAlpha(0.5f))}));
    // Stands at the same height as the glow and the score number, 60 above the centre, as the
    // message for a run without a score.
    add("EndlessGameOverNoScoreBg",
        Of({Words("No lockets this time", {0.5f, 0.5f}, {0.0f, 60.0f}, 60.0f, Cream)}));
    add("EndlessGameOverScore", Of({Words("", {0.5f, 0.5f}, {0.0f, 60.0f}, 150.0f, Gold)}));
    // The pair spans 30 to 430 units on either side of the centre, inside the panel's 550, with 60
    // between the buttons.
    add("EndlessGameOverShare", Of({Button("Share", {-230.0f, -220.0f}, {400.0f, 110.0f})}));
    add("EndlessGameOverRestart", Of({Button("Fight again", {230.0f, -220.0f}, {400.0f, 110.0f})}));
}

// The pointer leads into the table itself. It stays good for as long as the skin lives and is not
// assigned to, since no method adds or removes looks after construction.
const Look* HudSkin::Find(std::string_view name) const {
    const auto found = looks_.find(name);
    return found != looks_.end() ? &found->second : nullptr;
}

}  // namespace kestrava
