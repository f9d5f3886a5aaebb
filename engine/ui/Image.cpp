/*
 * Works out what an image is drawn with: its colour under the groups above it, the rectangle left
 * by a side fill, and the angles of a radial one. The fill amount is clamped when it is set, so
 * the geometry uses it as it stands.
 */
#include "engine/ui/Image.h"

#include "engine/ui/CanvasGroup.h"

namespace kestrava {

void Image::SetFillAmount(float amount) {
    fillAmount_ = amount > 0.0f ? (amount < 1.0f ? amount : 1.0f) : 0.0f;
}

Color Image::DrawnColor() const {
    return color.WithAlpha(color.a * CanvasGroup::EffectiveAlpha(GetGameObject()));
}

Rect Image::FilledRect(const Rect& full) const {
    Rect shown = full;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            if (fillOrigin == 1) {
                // For x from 100 to 300 and a fill of 0.25, origin 1 keeps 250 to 300; other
                // origins keep 100 to 150.
                shown.min.x = full.max.x - full.Width() * fillAmount_;
            } else {
                shown.max.x = full.min.x + full.Width() * fillAmount_;
            }
            break;
        case FillMethod::Vertical:
            if (fillOrigin == 1) {
                shown.min.y = full.max.y - full.Height() * fillAmount_;
            } else {
                shown.max.y = full.min.y + full.Height() * fillAmount_;
            }
            break;
        case FillMethod::None:
        case FillMethod::Radial:
            break;
    }
    return shown;
}

Image::Sweep Image::RadialSweep() const {
    // Origins 0..3 are bottom, right, top, left: a quarter turn anticlockwise each, from the bottom.
    const int origin = ((fillOrigin % 4) + 4) % 4;
    // Origin -1 wraps to 3, which starts at 180 degrees.
    const float start = -90.0f + 90.0f * static_cast<float>(origin);
    const float turn = 360.0f * fillAmount_;
    return {start, fillClockwise ? -turn : turn};
}

}  // namespace kestrava
