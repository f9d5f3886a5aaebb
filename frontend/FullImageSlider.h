#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace kestrava {

class CanvasGroup;
class GameObject;
class Image;
class RectTransform;

// A full-screen picture gallery: the current picture in the middle, the previous one waiting
// off-screen to the left, the next one behind the middle one at half size and half opacity. The
// player drags sideways, or taps the left or right half of the screen, to turn to the previous or
// the next picture. Horizontal places are in units of the 1920-wide reference canvas.
//
// Dragging towards the next picture slides the middle one away to the left while the next one
// grows into its place; dragging towards the previous one brings it in from the left while the
// middle one shrinks and fades. On release a drag towards the next picture (any length) turns the
// page; one towards the previous picture turns it once the middle picture has shrunk below 98 %;
// anything else springs back. The first picture has no previous one and the last no next one:
// drags that way move nothing.
class FullImageSlider : public Component {
public:
    KESTRAVA_COMPONENT(FullImageSlider)

    // The width of the reference canvas every horizontal place is measured in.
    static constexpr float ReferenceWidth = 1920.0f;
    // On release after a drag towards the next picture, the middle picture must be left of this x.
    static constexpr float NextThreshold = 100.0f;
    // On release after a drag towards the previous picture, the middle picture must be smaller.
    static constexpr float PreviousThreshold = 0.98f;
    // The slides' tweens, in seconds of game time.
    static constexpr float SlideSeconds = 0.1f;
    static constexpr float GrowSeconds = 0.2f;
    // A tap moves the middle picture this far (x to the left, or its scale) before the release,
    // so the release turns the page.
    static constexpr float TapNextX = -100.0f;
    static constexpr float TapPreviousScale = 0.94f;

    static constexpr std::string_view Left = "left";
    static constexpr std::string_view Right = "right";
    static constexpr std::string_view None = "none";

    // The gallery: the pictures' names among the game's pictures, in order.
    std::vector<std::string> Images;
    // The previous, current and next picture holders.
    Image* FrontSlide = nullptr;
    Image* MiddleSlide = nullptr;
    Image* BackSlide = nullptr;
    // The hint arrows, hidden at the first tap.
    GameObject* NextArrow = nullptr;
    GameObject* PrevArrow = nullptr;
    // The holders' opacity groups and layout rectangles, taken from them at start.
    CanvasGroup* FrontSlideCanvas = nullptr;
    CanvasGroup* MiddleSlideCanvas = nullptr;
    CanvasGroup* BackSlideCanvas = nullptr;
    RectTransform* FrontSlideRT = nullptr;
    RectTransform* MiddleSlideRT = nullptr;
    RectTransform* BackSlideRT = nullptr;
    // The middle picture's place in Images.
    int CurrentIndex = 0;
    // The pointer's x (screen pixels) at the last drag step.
    float LastPointerPos = 0.0f;
    // The drag so far in reference units, negative towards the next picture; at most a width
    // either way.
    float MiddleMoveAmount = 0.0f;
    // "left" (towards the next picture), "right" (towards the previous one) or "none".
    std::string LastDragDirection = std::string(Right);
    // A slide is running: taps and new drags wait for it.
    bool Busy = false;
    bool DragStarted = false;
    // The left and right arrow keys turn the pages as taps on the screen's halves do.
    bool KeysTurnPages = false;

    // Takes the holders' groups and rectangles; shows the first picture.
    void Start() override;
    // With KeysTurnPages, the arrow keys.
    void Update() override;
    // Puts `picture` in the middle, its neighbours in their places. A picture that is not in the
    // gallery changes nothing.
    void Show(std::string_view picture);
    // Bound to the screen's pointer: a tap on the left half turns back, on the right half forward.
    void OnTap();
    // What a tap on the right half (forward) or the left half does, without the pointer.
    void TurnPage(bool forward);
    void OnBeginDrag();
    void OnDragging();
    void OnEndDrag();
    // The slides' tween steps and their end.
    void UpdateFrontSlideX(float value);
    void UpdateMiddleSlideX(float value);
    void UpdateBackSlideScaleAlpha(float value);
    void OnSlideTweenComplete();

    // The picture in the middle ("" in an empty gallery).
    std::string_view CurrentPicture() const;

    const MessageTable& Messages() const override;

private:
    // What a release does, after a drag or a tap: turn the page or spring back.
    void Release();
    // Show by place in the gallery (a picture may be in it twice); `index` within it.
    void ShowIndex(int index);
    bool IsFirst() const { return CurrentIndex <= 0; }
    bool IsLast() const { return CurrentIndex >= static_cast<int>(Images.size()) - 1; }
};

}  // namespace kestrava
