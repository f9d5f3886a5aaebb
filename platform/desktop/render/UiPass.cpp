#include "platform/desktop/render/UiPass.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace kestrava {

namespace {

constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

float Fraction(double value) { return static_cast<float>(value - std::floor(value)); }

// The product of the local scales from `object` up to its canvas: tweens that pop a picture in
// or mirror a claw mark scale the object itself.
Vec2 ScaleUpToCanvas(const GameObject& object) {
    Vec2 scale{1.0f, 1.0f};
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        if (t->GetGameObject().GetComponent<Canvas>()) {
            break;
        }
        scale.x *= t->localScale.x;
        scale.y *= t->localScale.y;
    }
    return scale;
}

// The sum of the local positions from `object` up to its canvas: where an element without a
// layout rectangle of its own has been moved to (the power meter's place, a flying locket).
Vec2 OffsetUpToCanvas(const GameObject& object) {
    Vec2 offset;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        if (t->GetGameObject().GetComponent<Canvas>()) {
            break;
        }
        offset += Vec2{t->localPosition.x, t->localPosition.y};
    }
    return offset;
}

}  // namespace

bool UiPass::Initialise(std::string& error) {
    if (!batch_.Initialise(error)) {
        return false;
    }
    pictures_.Build();
    std::string fontError;
    if (!font_.Open(fontError)) {
        Log::Write(fontError);
    }
    return true;
}

void UiPass::Draw(World& world, int width, int height) {
    const Vec2 screen{static_cast<float>(width), static_cast<float>(height)};
    canvases_.clear();
    for (const auto& object : world.Objects()) {
        if (object->IsDestroyed() || !object->ActiveInHierarchy()) {
            continue;
        }
        if (auto* canvas = object->GetComponent<Canvas>();
            canvas && canvas->IsEnabled() && canvas->IsRootCanvas()) {
            canvases_.push_back(canvas);
        }
    }
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    batch_.Begin();
    for (const Canvas* canvas : canvases_) {
        Frame frame;
        frame.screen = screen;
        frame.scale = canvas->ScaleFactor(screen);
        frame.canvasSize = canvas->CanvasSize(screen);
        frame.realTime = world.Clock().unscaledTime;
        for (const Transform* child : canvas->GetGameObject().GetTransform().Children()) {
            DrawObject(child->GetGameObject(), frame, 0);
        }
    }
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    batch_.Flush(width, height, pictures_, font_);
    glDisable(GL_BLEND);
}

void UiPass::DrawObject(const GameObject& object, const Frame& frame, int depth) {
    if (object.IsDestroyed() || !object.ActiveInHierarchy() || depth > 32) {
        return;
    }
    if (const Look* look = skin_.Find(object.name)) {
        for (std::size_t i = 0; i < look->pieces.size(); ++i) {
            DrawPiece(object, look->pieces[i], frame, i == 0);
        }
    } else if (object.GetComponent<RectTransform>()) {
        DrawPiece(object, LookPiece{}, frame, true);
    }
    for (const Transform* child : object.GetTransform().Children()) {
        DrawObject(child->GetGameObject(), frame, depth + 1);
    }
}

void UiPass::DrawPiece(const GameObject& object, const LookPiece& piece, const Frame& frame, bool own) {
    const float groupAlpha = CanvasGroup::EffectiveAlpha(object);
    const Image* image = own ? object.GetComponent<Image>() : nullptr;
    const Text* text = own ? object.GetComponent<Text>() : nullptr;
    if (image && !image->IsEnabled()) {
        image = nullptr;
    }
    if (text && !text->IsEnabled()) {
        text = nullptr;
    }

    // Where the piece goes, in reference units, then in pixels.
    Vec2 size = piece.size +
                Vec2{piece.sizeOfCanvas.x * frame.canvasSize.x, piece.sizeOfCanvas.y * frame.canvasSize.y};
    Vec2 pivotPoint =
        Vec2{piece.anchor.x * frame.canvasSize.x, piece.anchor.y * frame.canvasSize.y} + piece.offset;
    if (piece.offsetFromTransform) {
        pivotPoint += OffsetUpToCanvas(object);
    }
    Vec2 scale = ScaleUpToCanvas(object);
    float alpha = 1.0f;
    const auto time = static_cast<float>(frame.realTime);
    switch (piece.motion) {
        case Motion::Tap: {
            float phase = Fraction(frame.realTime);
            if (const Animator* animator = object.GetComponent<Animator>(); animator && animator->Graph()) {
                phase = Fraction(static_cast<double>(animator->NormalizedTime()));
            }
            const float press = std::max(0.0f, std::sin(TwoPi * phase));
            scale = scale * (1.0f - 0.15f * press);
            pivotPoint.y -= 18.0f * press;
            break;
        }
        case Motion::SwipeUp: {
            const float t = Fraction(frame.realTime / 1.4);
            pivotPoint.y += -100.0f + 260.0f * (1.0f - (1.0f - t) * (1.0f - t));
            alpha = t < 0.8f ? 1.0f : (1.0f - t) / 0.2f;
            break;
        }
        case Motion::SwipeSides:
            pivotPoint.x += 220.0f * std::sin(TwoPi * time / 1.6f);
            break;
        case Motion::Pulse:
            scale = scale * (1.0f + 0.06f * std::sin(TwoPi * time * 1.5f));
            break;
        case Motion::None:
            break;
    }

    Vec2 min, max, pivotPixels;
    const RectTransform* rect = own ? object.GetComponent<RectTransform>() : nullptr;
    std::optional<RectPlacement> placement = rect ? PlacementOf(object, frame.screen) : std::nullopt;
    bool mirrorX = false, mirrorY = false;
    if (placement) {
        const Rect r = placement->ScreenRect();
        min = r.min;
        max = r.max;
        pivotPixels = placement->origin;
        mirrorX = placement->scale.x < 0.0f;
        mirrorY = placement->scale.y < 0.0f;
    } else {
        mirrorX = scale.x < 0.0f;
        mirrorY = scale.y < 0.0f;
        const Vec2 scaled{size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
        const Vec2 low = pivotPoint - Vec2{scaled.x * piece.pivot.x, scaled.y * piece.pivot.y};
        min = low * frame.scale;
        max = (low + scaled) * frame.scale;
        pivotPixels = pivotPoint * frame.scale;
    }
    if (max.x - min.x <= 0.0f && max.y - min.y <= 0.0f) {
        return;
    }

    // The picture: the image's own, else the skin's; a plain image with neither is a block.
    std::string_view pictureName = piece.picture;
    Color pictureColor = piece.color.WithAlpha(piece.color.a * groupAlpha * alpha);
    if (image) {
        if (!image->picture.empty() && pictures_.Has(image->picture)) {
            pictureName = image->picture;
        } else if (pictureName.empty()) {
            pictureName = "White";
        }
        pictureColor = Times(image->DrawnColor(), piece.color.WithAlpha(piece.color.a * alpha));
    }
    if (!pictureName.empty() && pictureColor.a > 0.0f) {
        AtlasRect uv = pictures_.Find(pictureName);
        if (mirrorX) {
            std::swap(uv.min.x, uv.max.x);
        }
        if (mirrorY) {
            std::swap(uv.min.y, uv.max.y);
        }
        const float rotation = piece.rotation + object.GetTransform().localRotation.EulerAngles().z;
        if (image && image->fillMethod == FillMethod::Radial) {
            const Image::Sweep sweep = image->RadialSweep();
            if (image->FillAmount() > 0.0f) {
                batch_.Pie(min, max, uv, pictureColor, sweep.startDegrees, sweep.sweepDegrees);
            }
        } else if (image && (image->fillMethod == FillMethod::Horizontal ||
                             image->fillMethod == FillMethod::Vertical)) {
            const Rect full{min, max};
            const Rect shown = image->FilledRect(full);
            if (shown.Width() > 0.0f && shown.Height() > 0.0f) {
                const Vec2 from{(shown.min.x - min.x) / full.Width(), (shown.min.y - min.y) / full.Height()};
                const Vec2 to{(shown.max.x - min.x) / full.Width(), (shown.max.y - min.y) / full.Height()};
                batch_.Rectangle(shown.min, shown.max, uv, pictureColor, from, to);
            }
        } else if (std::fabs(rotation) > 0.01f) {
            const float radians = rotation * Deg2Rad;
            const float c = std::cos(radians), s = std::sin(radians);
            auto turn = [&](Vec2 p) {
                const Vec2 d = p - pivotPixels;
                return Vec2{pivotPixels.x + d.x * c - d.y * s, pivotPixels.y + d.x * s + d.y * c};
            };
            batch_.Quad(turn(min), turn({max.x, min.y}), turn(max), turn({min.x, max.y}), uv, pictureColor);
        } else {
            batch_.Rectangle(min, max, uv, pictureColor);
        }
    }

    // The label: the text component's words, else the skin's. A label on a picture (a button's)
    // is white and fades with the picture; a bare label takes the piece's colour.
    std::string_view words = piece.text;
    Color tint = piece.picture.empty() ? piece.color : Color::White();
    tint.a *= alpha;
    Color textColor = tint.WithAlpha(tint.a * groupAlpha);
    float fontSize = piece.fontSize;
    TextAlignment alignment = piece.alignment;
    if (text) {
        if (!text->text.empty()) {
            words = text->text;
        }
        textColor = Times(text->DrawnColor(), tint);
        if (fontSize <= 0.0f) {
            fontSize = static_cast<float>(text->fontSize);
        }
        if (placement) {
            alignment = text->alignment;
        }
    } else if (image) {
        textColor.a *= image->color.a;
    }
    if (!words.empty() && textColor.a > 0.0f) {
        const float heightUnits = (fontSize > 0.0f ? fontSize : 40.0f) * std::fabs(scale.y);
        batch_.Label(font_, words, min, max, heightUnits * frame.scale, alignment, textColor);
    }
}

}  // namespace kestrava
