#pragma once

#include <string>
#include <string_view>

#include "common/HeadlessWorld.h"
#include "engine/Input.h"

namespace kestrava::testing {

// The game launched headless as the program launches it: the real scenes registered, the save
// store attached to this world's data folder, the first scene loaded; played with scripted
// fingers and keys on a 1920 × 1080 screen.
class FrontendStory : public HeadlessWorld {
protected:
    FrontendStory();
    ~FrontendStory() override;

    // Loads the first scene (the splash), or `scene`, as the program does.
    void Launch(std::string_view scene = {});
    // The scene running now.
    const std::string& Scene();
    // Runs frames until `scene` is the one running; whether it was within `seconds`.
    bool RunUntilScene(std::string_view scene, double seconds = 30.0);
    // Taps the middle of the active object `name` with a finger; it must be on the screen.
    void Tap(std::string_view name);
    // Taps the screen at `at` (pixels, origin bottom left).
    void TapAt(Vec2 at);
    // A finger drags from `from` to `to` in `steps` moves, one a frame, and lifts.
    void Drag(Vec2 from, Vec2 to, int steps = 8);
    // Presses and releases a key, a frame each.
    void Press(Key key);
    // Whether the object `name` is active in its scene.
    bool Showing(std::string_view name) const;
    // Writes the save file with this total score.
    void SaveScore(int score);
};

}  // namespace kestrava::testing
