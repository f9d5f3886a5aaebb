#pragma once

#include <string_view>

namespace kestrava {

class Animator;

// What a behaviour is told about the state that reports to it.
struct AnimatorStateInfo {
    // The state's name in its graph ("Leap"); empty before the animator has entered a state.
    std::string_view name;
    // 0 at the state's start, 1 at the end of one play of its clip, growing past 1 while it
    // loops (2.5 halfway through the third pass) or while a clip that does not loop holds its
    // last pose.
    float normalizedTime = 0.0f;
    // Seconds of one play of the clip at speed 1 (1.2 for a leap).
    float length = 0.0f;
    // Whether the clip starts over at its end.
    bool loop = false;
    // The state's own playback speed (1 = as authored).
    float speed = 1.0f;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

// Behaviour attached to a state of an animation graph. The animator creates one instance per
// state that carries it (so anything it remembers is per state) and calls it during the frame's
// animation step:
//   OnStateEnter   when the state is entered (before the clip's time-0 events);
//   OnStateUpdate  once per animator step while the state plays, after the step's events, with the
//                  normalised time the state has reached; a state left in the middle of a step
//                  gets this last update at its exit point, just before OnStateExit;
//   OnStateExit    when a transition (or Play) leaves the state.
// The callbacks may set parameters, send messages and deactivate objects; Animator::Play asked
// for inside them takes effect in the next step. `layerIndex` is always 0 (one layer).
class StateMachineBehaviour {
public:
    StateMachineBehaviour() = default;
    StateMachineBehaviour(const StateMachineBehaviour&) = delete;
    StateMachineBehaviour& operator=(const StateMachineBehaviour&) = delete;
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
};

}  // namespace kestrava
