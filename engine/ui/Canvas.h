#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/RectTransform.h"

namespace kestrava {

class World;

// One UI element as the screen shows it this frame: what the renderer draws and what the pointer
// can hit, with everything inherited from above it already worked out.
struct CanvasElement {
    GameObject* object = nullptr;
    RectPlacement placement;
    Rect screenRect;             // pixels, origin bottom left
    float alpha = 1.0f;          // the product of the group alphas on it and above it, 0..1
    bool blocksRaycasts = true;  // false under a group that lets the pointer through
    bool interactable = true;    // false under a group that switches its controls off
};

// The root of a screen of UI: a 1920 × 1080 reference canvas scaled to the real screen, and the
// parent rectangle of every UI element below it. Elements keep their layout in reference units; the
// canvas turns units into pixels with one scale factor.
//
// The scale factor blends the width ratio (screen width / 1920) and the height ratio (screen
// height / 1080) logarithmically by `matchWidthOrHeight`: 0 uses the width alone, 1 the height
// alone, 0.5 their geometric mean. The game matches the width (the default): its canvas is always
// 1920 units wide, so that a drag of d pixels is d × 1920 / screen width units, and the height
// follows the screen (1080 units at 16:9, about 886 on a 19.5:9 phone, 1440 on a 4:3 tablet).
// A canvas that `expands` takes the smaller of the two ratios instead, so the whole reference
// layout always fits on the screen and the canvas grows along the other axis (1920 x 1440 units on
// a 4:3 tablet, 2520 x 1080 on a 21:9 monitor, about 3456 x 1080 on a 1600 x 500 window): a HUD
// laid out for 1920 x 1080 keeps all of its height on a wide, short window.
//
// A canvas may have a second reference for a screen narrower than it is tall (a phone held
// upright): there the scale is worked out from `uprightReferenceResolution` instead, so a layout
// of 1920 x 1080 can be read as 1080 x 1920 upright and its elements keep their size in
// pixels rather than shrinking to fit 1920 units across the phone's short side. A square screen
// still takes the wide reference.
//
// A canvas below another canvas is laid out as an ordinary element of the outer one. Root canvases
// are drawn in order of `sortOrder` (higher on top; equal orders in order of creation); inside a
// canvas, later children draw on top of earlier ones and of their parent.
class Canvas : public Component {
public:
    KESTRAVA_COMPONENT(Canvas)

    static constexpr Vec2 DefaultReferenceResolution{1920.0f, 1080.0f};

    // The screen size the layout is made for, in units.
    Vec2 referenceResolution = DefaultReferenceResolution;
    // The screen size the layout is made for on a screen narrower than it is tall; zero (the
    // default) uses `referenceResolution` there too.
    Vec2 uprightReferenceResolution{0.0f, 0.0f};
    // 0 matches the screen's width, 1 its height, between them a logarithmic blend.
    float matchWidthOrHeight = 0.0f;
    // True: the smaller of the width's and the height's ratio, whatever `matchWidthOrHeight` says.
    bool expand = false;
    // Drawing order among root canvases; higher on top.
    int sortOrder = 0;

    // Refuses a reference resolution that is not positive (logged; 1920 × 1080 is used instead), and
    // an upright one that is set but not a screen size (logged; the wide reference serves upright).
    void Awake() override;

    // The reference the layout is scaled from on a screen of `screenSize` pixels: the upright one
    // on a screen narrower than it is tall, when there is one.
    Vec2 ReferenceFor(Vec2 screenSize) const;
    // Pixels per reference unit on a screen of `screenSize` pixels; 1 at 1920 × 1080. Without a
    // size, the screen the input reports.
    float ScaleFactor(Vec2 screenSize) const;
    float ScaleFactor() const;
    // The canvas's size in reference units on that screen (1920 × 1080 at 16:9, matching width).
    Vec2 CanvasSize(Vec2 screenSize) const { return screenSize / ScaleFactor(screenSize); }
    // A screen point or distance in pixels, in reference units of this canvas.
    Vec2 ScreenToCanvas(Vec2 pixels, Vec2 screenSize) const { return pixels / ScaleFactor(screenSize); }
    // Whether no canvas is above this one.
    bool IsRootCanvas() const;
    // The placement of a root canvas: the whole screen.
    RectPlacement RootPlacement(Vec2 screenSize) const;

    // The root canvas `object` belongs to (itself included); null outside every canvas.
    static Canvas* RootCanvasOf(const GameObject& object);
    // Every active UI element of every enabled root canvas, back to front: the order the renderer
    // draws them in, and the reverse of the order the pointer tries them in.
    static std::vector<CanvasElement> CollectElements(const World& world, Vec2 screenSize);
    // The front-most element under `screenPoint` (pixels) on a screen of `screenSize` that catches
    // the pointer (an enabled picture or label that is a raycast target, or an enabled pointer
    // handler) with no group on it or above it letting the pointer through; null over nothing.
    // The first such element of CollectElements tried from the front, found without laying out
    // the elements that cannot catch it.
    static GameObject* PointerTargetAt(const World& world, Vec2 screenSize, Vec2 screenPoint);
    // The enabled root canvases on active objects, in the order their objects were made.
    static std::vector<Canvas*> RootCanvases(const World& world);
};

}  // namespace kestrava
