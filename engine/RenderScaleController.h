#pragma once

#include <cstddef>
#include <vector>

namespace kestrava {

// Holds the frame budget by the scene's rendering scale. The game sets a ceiling (its rendering
// resolution, 0.75 of the screen); a runner notes how long each frame took and draws the next at
// Scale(ceiling). A run of slow frames steps the scale down towards the floor, a long run of
// quick ones steps it back up, never past the ceiling. The HUD is drawn at full size whatever
// the scale: only the 3D scene becomes coarser.
//
// Against flicker: the two thresholds are far apart, a step waits for frames drawn at its own
// scale before it is judged, stepping up waits far longer than stepping down, and a step up that
// has to be taken back soon after makes the next try wait twice as long.
class RenderScaleController {
public:
    struct Settings {
        float floor = 0.5f;         // the coarsest scale it steps down to
        float step = 0.05f;         // one step of the scale
        double slowAbove = 12.5;    // ms: a frame this long or longer is slow (3/4 of 60 Hz)
        double quickBelow = 8.5;    // ms: a frame this short is quick, with room to spare
        std::size_t judged = 12;    // recent frames judged; a step down takes 1 slow in 4 of them
        std::size_t settle = 6;     // frames after a change that are not judged (the new size's start)
        std::size_t upAfter = 90;   // quick frames in a row before stepping up (1.5 s at 60 Hz)
        std::size_t upAfterMost = 1440;  // the longest wait before trying a step up again (24 s)
    };

    RenderScaleController() : RenderScaleController(Settings{}) {}
    explicit RenderScaleController(Settings settings);

    // Notes the time one frame took, in milliseconds (input to the picture shown).
    void NoteFrame(double milliseconds);
    // The scale to draw the next frame at, below or at `ceiling` (the game's, 0.75 on a phone).
    float Scale(float ceiling);
    // How many steps below the ceiling the scale is: 0 until frames run slow.
    int StepsDown() const { return stepsDown_; }

private:
    void Change(int stepsDown);

    Settings settings_;
    int stepsDown_ = 0;
    float ceiling_ = 1.0f;  // the ceiling of the last Scale() call
    std::vector<double> recent_;  // ring of the last `judged` frames
    std::size_t next_ = 0;
    std::size_t slowInRecent_ = 0;
    std::size_t settling_ = 0;
    std::size_t quickRun_ = 0;
    std::size_t upAfter_ = 0;
    std::size_t sinceUp_ = 0;  // frames since the last step up; 0 when none is being watched
};

}  // namespace kestrava
