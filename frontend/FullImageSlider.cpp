/*
 * Runs a picture gallery on three holders: front for the previous picture, middle for the current
 * one, back for the next. Drags, taps and keys first pose the holders, then Release reads that
 * pose to decide between turning the page and settling back. A turn changes CurrentIndex at once,
 * sets Busy and starts tweens that report their values through named operations. When they
 * complete, ShowIndex loads the pictures around the new index and puts the holders back in their
 * resting pose. While Busy is set, new drags and page turns are refused.
 */
#include "frontend/FullImageSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frontend/FrontendNames.h"

namespace kestrava {

namespace Names = FrontendNames;

namespace {

// These helpers accept null so that the gallery works with holders missing: writes do nothing, and
// reads give the middle slide's resting values, 0 for x and 1 for scale.
float XOf(const RectTransform* rect) { return rect ? rect->AnchoredPosition().x : 0.0f; }

void SetX(RectTransform* rect, float x) {
    if (rect) {
        rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
    }
}

float ScaleOf(const Image* holder) { return holder ? holder->GetTransform().localScale.x : 1.0f; }

void SetScale(Image* holder, float scale) {
    if (holder) {
        Vec3& local = holder->GetTransform().localScale;
        local.x = scale;
        local.y = scale;
    }
}

void SetAlpha(CanvasGroup* group, float alpha) {
    if (group) {
        group->alpha = alpha;
    }
}

void Hide(GameObject* object) {
    if (object) {
        object->SetActive(false);
    }
}

}  // namespace

const MessageTable& FullImageSlider::Messages() const {
    // Built once and shared by all instances. The tweens started in Release name their callbacks
    // by string, so those four operations are listed beside the pointer's.
    static const MessageTable table(
        Component::Messages(),
        {
            Receive<&FullImageSlider::OnTap>(Names::OnTap),
            Receive<&FullImageSlider::OnBeginDrag>(Names::OnBeginDrag),
            Receive<&FullImageSlider::OnDragging>(Names::OnDragging),
            Receive<&FullImageSlider::OnEndDrag>(Names::OnEndDrag),
            Receive<&FullImageSlider::UpdateFrontSlideX>(Names::UpdateFrontSlideX),
            Receive<&FullImageSlider::UpdateMiddleSlideX>(Names::UpdateMiddleSlideX),
            Receive<&FullImageSlider::UpdateBackSlideScaleAlpha>(Names::UpdateBackSlideScaleAlpha),
            Receive<&FullImageSlider::OnSlideTweenComplete>(Names::OnSlideTweenComplete),
        });
    return table;
}

void FullImageSlider::Start() {
    // The group and rect are taken by reference to fill the fields directly; a missing holder
    // leaves its fields untouched.
    auto take = [](Image* holder, CanvasGroup*& group, RectTransform*& rect) {
        if (holder) {
            group = holder->GetComponent<CanvasGroup>();
            rect = holder->GetComponent<RectTransform>();
        }
    };
    take(FrontSlide, FrontSlideCanvas, FrontSlideRT);
    take(MiddleSlide, MiddleSlideCanvas, MiddleSlideRT);
    take(BackSlide, BackSlideCanvas, BackSlideRT);
    if (Images.empty()) {
        Log::Write(Describe() + ": the gallery has no pictures");
        return;
    }
    Show(Images.front());
}

// During a slide this already names the picture being turned to, since Release moves CurrentIndex
// before the tweens run.
std::string_view FullImageSlider::CurrentPicture() const {
    if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(Images.size())) {
        return {};
    }
    return Images[static_cast<std::size_t>(CurrentIndex)];
}

void FullImageSlider::Show(std::string_view picture) {
    // A picture listed twice is found at its first place.
    const auto found = std::find(Images.begin(), Images.end(), picture);
    if (found == Images.end()) {
        Log::Write(Describe() + ": '" + std::string(picture) + "' is not in the gallery; nothing changes");
        return;
    }
    ShowIndex(static_cast<int>(found - Images.begin()));
}

// The index must lie within Images: Show passes a found position and the other callers clamp. Pose
// and pictures change in the same call, so after a turn the middle holder takes over the new
// picture just where the finished slide left it.
void FullImageSlider::ShowIndex(int index) {
    Busy = false;
    DragStarted = false;
    CurrentIndex = index;
    const auto at = static_cast<std::size_t>(CurrentIndex);
    SetX(FrontSlideRT, -ReferenceWidth);
    SetX(MiddleSlideRT, 0.0f);
    SetAlpha(MiddleSlideCanvas, 1.0f);
    SetScale(MiddleSlide, 1.0f);
    SetScale(BackSlide, 0.5f);
    SetAlpha(BackSlideCanvas, 0.5f);
    // At the ends a holder with no neighbour to show keeps its old picture, out of sight.
    if (FrontSlide && CurrentIndex > 0) {
        FrontSlide->picture = Images[at - 1];
    }
    if (MiddleSlide) {
        MiddleSlide->picture = Images[at];
    }
    if (BackSlide && at + 1 < Images.size()) {
        BackSlide->picture = Images[at + 1];
    }
}

void FullImageSlider::OnBeginDrag() {
    if (Busy || Images.empty()) {
        return;
    }
    // OnDragging and OnEndDrag act only when this is set, so a drag refused here stays ignored to
    // its end.
    DragStarted = true;
    LastPointerPos = GetInput().PointerPosition().x;
    MiddleMoveAmount = 0.0f;
}

void FullImageSlider::OnDragging() {
    if (!DragStarted) {
        return;
    }
    const Input& input = GetInput();
    const float pointer = input.PointerPosition().x;
    const float screenWidth = input.ScreenSize().x;
    // Converts pixels to reference units, positive when the pointer moves left. On a screen 1000
    // pixels wide, 100 pixels to the left give a tenth of ReferenceWidth; a width of zero gives no
    // movement instead of a division by zero.
    const float delta = screenWidth > 0.0f ? (LastPointerPos - pointer) * ReferenceWidth / screenWidth : 0.0f;
    // A drag longer than the screen counts as one width: the pictures go no further than their
    // neighbours' places.
    MiddleMoveAmount = std::clamp(MiddleMoveAmount - delta, -ReferenceWidth, ReferenceWidth);
    // A step with no sideways motion (the finger moved only up or down, or not at all) keeps the
    // direction: calling it "left" would turn to the next picture at the end of a drag towards the
    // previous one.
    if (delta < 0.0f) {
        LastDragDirection = Right;
    } else if (delta > 0.0f) {
        LastDragDirection = Left;
    }
    LastPointerPos = pointer;

    // Runs from -1, a full width towards the next picture, to 1, a full width towards the previous
    // one.
    const float m = MiddleMoveAmount / ReferenceWidth;
    if (m <= 0.0f) {
        // Towards the next picture: it grows into the middle one's place.
        SetScale(BackSlide, 0.5f - 0.5f * m);
        // At m = -0.5 the next picture has scale 0.75 and alpha 0.5, and the middle one sits half
        // a width to the left.
        SetAlpha(BackSlideCanvas, -m);
        SetX(MiddleSlideRT, MiddleMoveAmount);
        if (IsLast()) {
            // There is no next picture to turn to. With the direction at None, neither turning
            // branch in Release can match, so the gallery settles back.
            LastDragDirection = None;
            SetX(MiddleSlideRT, 0.0f);
        }
    } else {
        // Towards the previous picture: it comes in from the left over the shrinking middle one.
        SetAlpha(BackSlideCanvas, 0.0f);
        // At m = 0.25 the previous picture is still three quarters of a width to the left, while
        // the middle one has scale 0.875 and alpha 0.75.
        SetX(FrontSlideRT, ReferenceWidth * m - ReferenceWidth);
        SetScale(MiddleSlide, std::abs(1.0f - 0.5f * m));
        SetAlpha(MiddleSlideCanvas, std::abs(1.0f - m));
        if (IsFirst()) {
            // There is no previous picture, so the pose just set is undone and the direction
            // dropped, as at the other end.
            LastDragDirection = None;
            SetX(MiddleSlideRT, 0.0f);
            SetAlpha(MiddleSlideCanvas, 1.0f);
            SetScale(MiddleSlide, 1.0f);
            SetX(FrontSlideRT, -ReferenceWidth);
        }
    }
}

void FullImageSlider::OnEndDrag() {
    // Only the release of a drag this gallery took: a drag begun while a slide ran was refused,
    // and its release must not turn a second page.
    if (!DragStarted) {
        return;
    }
    DragStarted = false;
    Release();
}

void FullImageSlider::Release() {
    GameObject& self = GetGameObject();
    // A turn needs both enough movement and a last step in the same direction, so dragging far and
    // then moving back cancels it. TurnPage meets both conditions by setting the pose and
    // direction itself before calling Release.
    if (XOf(MiddleSlideRT) < NextThreshold && LastDragDirection == Left) {
        CurrentIndex += 1;
        Busy = true;
        Tween::Value(self, XOf(MiddleSlideRT), -ReferenceWidth, SlideSeconds)
            .SetEase("easeOutQuad")
            .OnUpdate(std::string(Names::UpdateMiddleSlideX));
        // Only this tween of the two reports completion, so GrowSeconds decides when the pictures
        // are swapped and Busy ends.
        Tween::Value(self, ScaleOf(BackSlide), 1.0f, GrowSeconds)
            .SetEase("easeOutQuad")
            .OnUpdate(std::string(Names::UpdateBackSlideScaleAlpha))
            .OnComplete(std::string(Names::OnSlideTweenComplete));
    } else if (ScaleOf(MiddleSlide) < PreviousThreshold && LastDragDirection == Right) {
        CurrentIndex -= 1;
        Busy = true;
        // Only the front picture moves here; the middle one keeps the scale and alpha it had at
        // release until ShowIndex resets them.
        Tween::Value(self, XOf(FrontSlideRT), 0.0f, SlideSeconds)
            .SetEase("easeOutQuad")
            .OnUpdate(std::string(Names::UpdateFrontSlideX))
            .OnComplete(std::string(Names::OnSlideTweenComplete));
    } else if (!Images.empty()) {
        // Not far enough, or the direction changed: the holders jump back to rest at once, without
        // a tween.
        ShowIndex(std::clamp(CurrentIndex, 0, static_cast<int>(Images.size()) - 1));
    }
}

void FullImageSlider::Update() {
    if (!KeysTurnPages) {
        return;
    }
    const Input& input = GetInput();
    if (input.KeyDown(Key::Right)) {
        TurnPage(true);
    } else if (input.KeyDown(Key::Left)) {
        TurnPage(false);
    }
}

void FullImageSlider::OnTap() {
    const Input& input = GetInput();
    const int halfWidth = static_cast<int>(input.ScreenSize().x) / 2;
    // The middle itself counts as forward: on a screen 1081 pixels wide the half is 540, and a tap
    // at x = 540 gives 0 and turns to the next picture.
    TurnPage(static_cast<float>(halfWidth) - input.PointerPosition().x <= 0.0f);
}

void FullImageSlider::TurnPage(bool forward) {
    if (Busy) {
        return;
    }
    if (!Images.empty()) {
        if (!forward && !IsFirst()) {
            // Release judges by the pose, so a tap fakes a drag that has gone far enough.
            // TapPreviousScale must stay below PreviousThreshold, or Release would settle back
            // instead of turning.
            SetScale(MiddleSlide, TapPreviousScale);
            LastDragDirection = Right;
            Release();
        } else if (forward && !IsLast()) {
            // In the same way, TapNextX must stay below NextThreshold.
            SetX(MiddleSlideRT, TapNextX);
            LastDragDirection = Left;
            Release();
        }
    }
    // The arrows go at the first attempt that is not refused, even one at either end that turns no
    // page.
    Hide(NextArrow);
    Hide(PrevArrow);
}

void FullImageSlider::UpdateFrontSlideX(float value) { SetX(FrontSlideRT, value); }

void FullImageSlider::UpdateMiddleSlideX(float value) { SetX(MiddleSlideRT, value); }

// One tweened value drives both, so the next picture reaches full size and full opacity together
// at 1.
void FullImageSlider::UpdateBackSlideScaleAlpha(float value) {
    SetScale(BackSlide, value);
    SetAlpha(BackSlideCanvas, value);
}

void FullImageSlider::OnSlideTweenComplete() {
    if (Images.empty()) {
        // With no pictures there is nothing to show and no valid range to clamp to, but Busy must
        // still be cleared or the gallery would go on refusing input.
        Busy = false;
        return;
    }
    ShowIndex(std::clamp(CurrentIndex, 0, static_cast<int>(Images.size()) - 1));
}

}  // namespace kestrava
