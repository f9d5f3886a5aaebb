#pragma once

#include <cstddef>
#include <vector>

namespace kestrava {

// Holds the frame budget by the scene's rendering scale. The game sets a ceiling (its rendering
// resolution, 0.75 of the screen); a runner notes how long each frame took and draws the next at
// Scale(ceiling), smoothing the scene's edges as it is scaled up while SmoothEdges() says so. The
// rungs from the top: the ceiling with smoothed edges, the ceiling without, then one step of the
// scale after another down to the floor. A run of slow frames steps down a rung, a long run of
// quick ones back up, never past the ceiling; the smoothing comes back only with plenty of room,
// as it costs a software rasteriser as much as the rest of the upscale several times over. The
// HUD is drawn at full size whatever the rung: only the 3D scene becomes coarser.
//
// Against flicker: the two thresholds are far apart, a step waits for frames drawn at its own
// scale before it is judged, stepping up waits far longer than stepping down, and a step up that
// has to be taken back soon after makes the next try wait twice as long.
class RenderScaleController {
public:
    struct Settings {
        float floor = 0.5f;              // the coarsest scale it steps down to
        float step = 0.05f;              // one step of the scale
        double slowAbove = 12.5;         // ms: a frame this long or longer is slow (3/4 of 60 Hz)
        double quickBelow = 8.5;         // ms: a frame this short is quick, with room to spare
        double roomyBelow = 6.0;         // ms: a frame this short has room for smoothed edges
        std::size_t judged = 12;         // recent frames judged; a step down takes 1 slow in 4 of them
        std::size_t settle = 4;          // frames after a change that are not judged (the new size's start)
        std::size_t upAfter = 90;        // quick frames in a row before stepping up (1.5 s at 60 Hz)
        std::size_t upAfterMost = 1440;  // the longest wait before trying a step up again (24 s)
    };

    RenderScaleController() : RenderScaleController(Settings{}) {}
    explicit RenderScaleController(Settings settings);

    // Notes the time one frame took, in milliseconds (input to the picture shown).
    void NoteFrame(double milliseconds);
    // The scale to draw the next frame at, below or at `ceiling` (the game's, 0.75 on a phone).
    float Scale(float ceiling);
    // Whether the scene's edges are smoothed as it is scaled up: at the top rung only, which it
    // climbs to once the frames show room for it.
    bool SmoothEdges() const { return rung_ == 0; }

private:
    void Change(int rung);
    // How many steps down from `scale` the slow frames judged ask for, at least one.
    int StepsToFit(float scale, float floor) const;

    Settings settings_;
    // 0 the ceiling with smoothed edges, 1 without, 1 + n the ceiling less n steps. It starts
    // without the smoothing, which costs a slow machine more than a frame's budget several
    // times over: it comes once the frames have shown room for it.
    int rung_ = 1;
    float ceiling_ = 1.0f;        // the ceiling of the last Scale() call
    std::vector<double> recent_;  // ring of the last `judged` frames
    std::size_t next_ = 0;
    std::size_t slowInRecent_ = 0;
    std::size_t settling_ = 0;
    std::size_t quickRun_ = 0;
    std::size_t roomyRun_ = 0;
    std::size_t upAfter_ = 0;
    std::size_t sinceUp_ = 0;  // frames since the last step up; 0 when none is being watched
};

}  // namespace kestrava
