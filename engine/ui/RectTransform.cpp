/*
 * Resolves an element's layout into screen pixels by climbing its parents. PlacementOf recurses up
 * to the root canvas, which supplies the first placement, and PlaceIn then turns each parent's
 * placement into its child's on the way back. The rectangle functions are built on that result; it
 * is not stored, so each call climbs again.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/ui/Canvas.h"

namespace kestrava {

Rect RectPlacement::ScreenRect() const {
    const Vec2 lowerLeft{-pivot.x * size.x, -pivot.y * size.y};
    const Vec2 upperRight{(1.0f - pivot.x) * size.x, (1.0f - pivot.y) * size.y};
    // A negative scale swaps the corners along its axis, and Spanning puts them back in order.
    return Rect::Spanning(ToScreen(lowerLeft), ToScreen(upperRight));
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec3 local = GetTransform().localPosition;
    return {local.x, local.y};
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Vec3& local = GetTransform().localPosition;
    local.x = position.x;
    local.y = position.y;
}

void RectTransform::FillParent() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    // The local position is left alone, so an element with a nonzero one covers an area of the
    // parent's size, shifted by that offset.
    sizeDelta = {0.0f, 0.0f};
}

RectPlacement RectTransform::PlaceIn(const RectPlacement& parent) const {
    const bool upright = parent.upright;
    // One upright anchor stands in for both corners, so the span becomes zero and sizeDelta alone
    // gives the size.
    const Vec2 low = upright && uprightAnchor ? *uprightAnchor : anchorMin;
    const Vec2 high = upright && uprightAnchor ? *uprightAnchor : anchorMax;
    // In the parent's own units, measured from the parent's pivot.
    const Vec2 parentLowerLeft{-parent.pivot.x * parent.size.x, -parent.pivot.y * parent.size.y};
    // With a parent 1920 wide and its pivot at 0.5, the left edge is at -960, so an anchor of 0.75
    // lies at 480.
    const Vec2 anchorLow{parentLowerLeft.x + low.x * parent.size.x,
                         parentLowerLeft.y + low.y * parent.size.y};
    const Vec2 anchorHigh{parentLowerLeft.x + high.x * parent.size.x,
                          parentLowerLeft.y + high.y * parent.size.y};
    const Vec2 span = anchorHigh - anchorLow;
    // The anchored position is measured from the point of the anchored span that the pivot
    // divides in the same proportion as the element; with equal anchors, the anchor itself.
    const Vec2 anchorPoint{anchorLow.x + span.x * pivot.x, anchorLow.y + span.y * pivot.y};
    const Vec2 pivotInParent =
        anchorPoint + AnchoredPosition() + (upright ? uprightOffset : Vec2{0.0f, 0.0f});
    const Vec3 localScale = GetTransform().localScale;

    RectPlacement placed;
    placed.origin = parent.ToScreen(pivotInParent);
    placed.scale = {parent.scale.x * localScale.x, parent.scale.y * localScale.y};
    if (upright) {
        placed.scale = {placed.scale.x * uprightScale.x, placed.scale.y * uprightScale.y};
    }
    // The size stays in own units because the scale is carried beside it. A sizeDelta more
    // negative than the span gives 0 rather than an inverted rectangle.
    placed.size = {std::max(0.0f, span.x + sizeDelta.x), std::max(0.0f, span.y + sizeDelta.y)};
    placed.pivot = pivot;
    placed.upright = upright;
    return placed;
}

std::optional<RectPlacement> RectTransform::Placement(Vec2 screenSize) const {
    return PlacementOf(GetGameObject(), screenSize);
}

Rect RectTransform::ScreenRect(Vec2 screenSize) const {
    const auto placement = Placement(screenSize);
    return placement ? placement->ScreenRect() : Rect{};
}

Rect RectTransform::ScreenRect() const {
    return ScreenRect(GetGameObject().GetWorld().GetInput().ScreenSize());
}

Rect RectTransform::CanvasRect(Vec2 screenSize) const {
    const Canvas* canvas = Canvas::RootCanvasOf(GetGameObject());
    if (!canvas) {
        return {};
    }
    const Rect pixels = ScreenRect(screenSize);
    // Only the canvas factor is divided out, so the local scales of the element and its parents
    // still show in the result.
    const float scale = canvas->ScaleFactor(screenSize);
    return {pixels.min / scale, pixels.max / scale};
}

std::optional<RectPlacement> PlacementOf(const GameObject& object, Vec2 screenSize) {
    // Tested first because a root canvas ends the recursion; a nested canvas goes on and needs a
    // RectTransform of its own.
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) {
        return canvas->RootPlacement(screenSize);
    }
    const RectTransform* rect = object.GetComponent<RectTransform>();
    const Transform* parent = object.GetTransform().Parent();
    if (!rect || !parent) {
        return std::nullopt;
    }
    // A missing placement passes down, so one plain object between an element and its canvas
    // leaves the element without a rectangle.
    const auto parentPlacement = PlacementOf(parent->GetGameObject(), screenSize);
    if (!parentPlacement) {
        return std::nullopt;
    }
    return rect->PlaceIn(*parentPlacement);
}

}  // namespace kestrava
