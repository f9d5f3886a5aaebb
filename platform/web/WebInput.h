#pragma once

#include <emscripten/html5.h>

#include <array>
#include <map>

#include "engine/FingerScript.h"
#include "engine/FingerTracker.h"
#include "engine/Input.h"
#include "engine/KeyTracker.h"

namespace kestrava {

// Turns the page's events into the engine's input model: each touch on the canvas (by its
// identifier, so several fingers at once), the mouse as one finger while its left button is held,
// scripted fingers (the bot), the arrow keys and Escape, and the page being hidden as going to the
// background. Positions are in pixels of the drawn picture (CSS pixels times the device pixel
// ratio), origin bottom left. The first touch or key also asks the browser to start the sound.
class WebInput final : public FingerScript {
public:
    // Listens on the canvas (`canvasSelector`, "#canvas") and the window from now on.
    explicit WebInput(const char* canvasSelector);
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;
    ~WebInput() override;

    // The canvas's size in CSS pixels and in drawn pixels, and the screen's dots per inch.
    void SetCanvasSize(float cssWidth, float cssHeight, int pixelWidth, int pixelHeight, float dpi);
    // Writes this frame's touches, pointer, keys and foreground into `input`.
    void Fill(Input& input);
    // Whether the player has touched, clicked or pressed a key yet (sound may start from then).
    bool Touched() const { return touched_; }

    int FingerDown(Vec2 position) override { return fingers_.Down(position); }
    void FingerMove(int fingerId, Vec2 position) override { fingers_.Move(fingerId, position); }
    void FingerUp(int fingerId) override { fingers_.Up(fingerId); }
    Vec2 ScreenSize() const override { return pixelSize_; }

private:
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
    static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);
    static EM_BOOL OnBlur(int type, const EmscriptenFocusEvent* event, void* self);

    Vec2 FromCanvas(double x, double y) const;
    void NoteTouched();

    const char* canvas_;
    FingerTracker fingers_;
    std::map<int, int> touches_;  // the browser's touch identifiers and our finger ids
    int mouseFinger_ = -1;
    KeyTracker keys_;
    bool hidden_ = false;
    bool leftSinceFill_ = false;
    bool touched_ = false;
    float dpi_ = 160.0f;
    Vec2 cssSize_{1280.0f, 720.0f};
    Vec2 pixelSize_{1280.0f, 720.0f};
};

}  // namespace kestrava
