#pragma once

namespace kestrava {

// The clock of one world, advanced once per frame before any component runs.
struct Time {
    // Longest real frame step taken into account, in seconds; a longer stall is clamped.
    static constexpr double MaxUnscaledDelta = 1.0 / 3.0;

    // Seconds of game time this frame: the real step times the time scale; 0.01/60 in slow motion.
    float deltaTime = 0.0f;
    // Seconds of real time this frame (clamped to MaxUnscaledDelta).
    float unscaledDeltaTime = 0.0f;
    // Scaled seconds since the application started. A double: a float loses the 0.01 s waits of
    // slow motion after a few hours.
    double time = 0.0;
    // Real seconds since the application started.
    double unscaledTime = 0.0;
    // The global time scale: 1 normal play, 0.01/0.003/0.001 slow motion, 0 paused.
    float timeScale = 1.0f;
    // Frames completed since the start.
    long long frameCount = 0;

    // Advances the clock by one real step (clamped); called by the world at the start of a frame.
    void Advance(double unscaledDelta);
};

}  // namespace kestrava
