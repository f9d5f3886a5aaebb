#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Rect.h"

namespace kestrava {

// Where a laid-out rectangle sits on the screen: its pivot's screen position and how many pixels
// one of its own units covers along each axis (negative when a scale mirrors it). A rectangle's
// own units are reference-canvas units times the scales above it.
struct RectPlacement {
    Vec2 origin;             // the pivot, in screen pixels
    Vec2 scale{1.0f, 1.0f};  // screen pixels per own unit, per axis
    Vec2 size;               // width and height in own units (never negative)
    Vec2 pivot{0.5f, 0.5f};  // the pivot as a fraction of the size from the lower-left corner
    bool upright = false;    // on a screen narrower than it is tall: elements take their upright place

    // A point given in own units from the pivot, in screen pixels.
    Vec2 ToScreen(Vec2 local) const { return {origin.x + scale.x * local.x, origin.y + scale.y * local.y}; }
    // The rectangle on the screen, in pixels.
    Rect ScreenRect() const;
};

// The layout rectangle of a UI element on the 1920 × 1080 reference canvas. It is laid out in its
// parent object's rectangle, so the parent must be a UI element too or a canvas (an element under
// anything else has no rectangle); its anchors pick a point or an area of the parent's rectangle,
// and its pivot is the point of its own rectangle that sits at the anchored position.
//
// The anchored position and the scale are not kept here: they are the object's Transform local
// position (x, y) and local scale (x, y), so that move and scale tweens, and code that moves the
// object, move the element. Its local position is therefore the pivot's offset from the anchor
// point in the parent's units, not a world position; use the functions below for the screen.
// Rotation is drawn by the renderer but does not turn the rectangle used for the pointer.
class RectTransform : public Component {
public:
    KESTRAVA_COMPONENT(RectTransform)

    // The lower-left and upper-right anchors as fractions of the parent's rectangle; equal
    // anchors (the default, the parent's centre) pin the element to one point of its parent.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    // The pivot as a fraction of the element's own size; (0.5, 0.5) its centre, (0, 1) top left.
    Vec2 pivot{0.5f, 0.5f};
    // With equal anchors, the element's width and height in units; with anchors apart on an axis,
    // how much larger than the anchored span it is (0 fills it exactly, -40 leaves a 20-unit
    // margin on each side).
    Vec2 sizeDelta{100.0f, 100.0f};
    // On a screen narrower than it is tall (a phone held upright), an element can sit elsewhere:
    // pinned to `uprightAnchor` instead of its anchors when that is set, moved by `uprightOffset`
    // units from its anchored position, and drawn at `uprightScale` on top of its local scale,
    // about its pivot (a long line that fits across a wide screen drawn smaller upright).
    std::optional<Vec2> uprightAnchor;
    Vec2 uprightOffset{0.0f, 0.0f};
    Vec2 uprightScale{1.0f, 1.0f};

    // The pivot's offset from the anchor point, in the parent's units (the Transform's local x, y).
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    // Pins the element to one point of its parent (both anchors at `anchor`), e.g. (0.5, 1) top centre.
    void SetAnchor(Vec2 anchor) { anchorMin = anchorMax = anchor; }
    // Stretches the element over its whole parent: anchors at the corners, sizeDelta 0.
    void FillParent();

    // The element's placement inside a parent placed at `parent`.
    RectPlacement PlaceIn(const RectPlacement& parent) const;
    // The element's placement on a screen of `screenSize` pixels; none when no canvas is above it.
    std::optional<RectPlacement> Placement(Vec2 screenSize) const;
    // The element's rectangle in screen pixels (origin bottom left); empty when no canvas is
    // above it. Without a size, the screen size the input reports.
    Rect ScreenRect(Vec2 screenSize) const;
    Rect ScreenRect() const;
    // The element's rectangle in reference units of its canvas (origin bottom left; 1920 wide
    // when the canvas matches its width).
    Rect CanvasRect(Vec2 screenSize) const;
};

// The placement of the rectangle on `object` (a UI element or a canvas) on a screen of
// `screenSize` pixels; none when it has no rectangle or no canvas above it.
std::optional<RectPlacement> PlacementOf(const GameObject& object, Vec2 screenSize);

}  // namespace kestrava
