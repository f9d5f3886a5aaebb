#pragma once

namespace kestrava {

class Input;
class World;

// What a backend does for the world once a frame: deliver the player's input at the start and
// draw the picture after the late update. Desktop and headless backends implement this.
class FrameHooks {
public:
    virtual ~FrameHooks() = default;
    // Frame step 1: fill `input` with this frame's touches, pointer and keys.
    virtual void PollInput(Input& input) = 0;
    // Frame step 9: draw the world.
    virtual void Render(World& world) = 0;
};

}  // namespace kestrava
