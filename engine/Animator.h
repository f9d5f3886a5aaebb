#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/AnimationGraph.h"
#include "engine/Component.h"
#include "engine/StateMachineBehaviour.h"

// An animation state machine on a model object: plays a shared graph, holds its own parameter
// values, current state and state behaviours, and advances once per frame in the frame's
// animation phase (through AnimatorSystem) by the frame's game time times `speed`.
//
// One step, given t seconds of game time (t = deltaTime × speed):
//   1. At most one state change: a Play request; else, on the first step, the graph's entry
//      state; else the first ready transition (those from "any" first, then the state's own, in
//      file order). A transition is ready when its conditions hold and, if it has an exit time,
//      the state has reached it. Taking it resets the triggers its conditions name, calls
//      OnStateExit of the old state's behaviours, then OnStateEnter of the new state's, then
//      fires the new clip's events at time 0.
//   2. The state plays for t × its speed: every event whose time is reached fires once per pass,
//      in time order (at the seam of a loop, the end of one pass before the start of the next),
//      however many passes the step covers. Then OnStateUpdate with the normalised time reached.
//   3. If the state reaches an exit point (an exit time of one of its transitions, or of an "any"
//      transition) before the step's time is used up, play stops there: events up to that
//      point have fired, and the transitions are evaluated as in 1. If one is ready, the state
//      gets its last OnStateUpdate at that point, it is left, and the next state plays the rest
//      of the step (back to 2). Otherwise the state plays on. Frame time is thus never lost
//      at an exit point: a sequence of states lasts the sum of their lengths at any frame
//      rate. At most 16 such hand-overs happen in one step; the rest waits for the next step.
// A trigger stays set until a transition that names it is taken or it is reset; a trigger set
// by an event or behaviour during a step is seen at the next evaluation. A step of zero time
// (time scale 0, speed 0) changes nothing and calls nothing: a paused game's animation waits.
//
// A clip that does not loop holds its last pose when it ends, and its normalised time keeps
// growing past 1 (behaviours waiting for a time up to 1 still see it reached).
//
// Events are named messages to this animator's object, a receiver required (a missing one is
// logged). Behaviours and events may set parameters, ask for Play, disable this animator or
// deactivate its object: when the object goes inactive or the animator is disabled during a
// step, the step stops right after that callback (a state change under way is finished first,
// so every OnStateEnter is matched by an OnStateExit). The clock waits at the first event not
// yet fired, and those events come first once it runs again. Deactivation keeps the state and
// the parameters: it pauses the animator, nothing more.
namespace kestrava {

class Animator : public Component {
public:
    KESTRAVA_COMPONENT(Animator)

    Animator();
    ~Animator() override;

    // Multiplier on game time for this animator: 1 as authored, 0.5 half speed, 0 frozen;
    // a negative value counts as 0.
    float speed = 1.0f;

    // Plays `graph` (shared, read-only): parameters take their defaults, one instance of each
    // state behaviour is created with its configured fields, and the entry state is entered in
    // the next step. The previous graph's behaviours go without an exit call. Refused (with a
    // log line) during this animator's own step.
    void SetGraph(std::shared_ptr<const AnimationGraph> graph);
    // The same with a load's result; a refused load is logged once, with its error, and this
    // animator then does nothing.
    void SetGraph(const AnimationGraphLoad& load);
    // The graph playing, or null (none given, or refused).
    const AnimationGraph* Graph() const { return graph_.get(); }

    // Parameters. A name the graph lacks, or a parameter of another type, is logged once per name
    // (naming this object and the parameter) and changes nothing; reading it gives 0 / false.
    // Sets trigger `name` ("Attack") until a transition that tests it is taken or it is reset.
    void SetTrigger(std::string_view name);
    // Clears trigger `name` ("Hurt"), whether or not it was set.
    void ResetTrigger(std::string_view name);
    // Whether trigger `name` is set and waiting for a transition.
    bool IsTriggerSet(std::string_view name) const;
    // Sets int parameter `name` ("Walk": -1, 0 or 1).
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    // Sets float parameter `name`.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // Switches to `stateName` at the start of the next step (the old state exits, the new one
    // starts at time 0), whatever the transitions say. For tests and scene set-up.
    void Play(std::string_view stateName);

    // The state playing ("Leap"); empty before the first step.
    std::string_view CurrentStateName() const;
    // Whether the state playing is `stateName`.
    bool IsInState(std::string_view stateName) const { return CurrentStateName() == stateName; }
    // 0 at the state's start, 1 after one play of its clip, more while it loops or holds.
    float NormalizedTime() const;
    // Name, normalised time, length, loop flag and speed of the state playing (empty before the
    // first step), as its behaviours are told.
    AnimatorStateInfo CurrentStateInfo() const;

    // The key poses of the playing clip at its current time, for the renderer (before the first
    // step: the entry state at time 0).
    void SamplePose(std::vector<PartPose>& out) const;

    // The first behaviour of class B attached to `stateName`, or null (tests, debug overlay).
    template <typename B>
    B* GetBehaviour(std::string_view stateName) const {
        const auto state = graph_ ? graph_->FindState(stateName) : std::nullopt;
        if (!state) {
            return nullptr;
        }
        for (const auto& behaviour : behaviours_[*state]) {
            if (auto* found = dynamic_cast<B*>(behaviour.get())) {
                return found;
            }
        }
        return nullptr;
    }

    // Joins the world's animation phase.
    void Awake() override;

private:
    friend class AnimatorSystem;

    // What one step carries along: how much it did, and whether this animator was destroyed
    // by one of its callbacks (then nothing of it may be touched any more, and the step holds its
    // graph, which the callers still in the step may be reading, until the step is over).
    struct StepContext {
        bool gone = false;
        int handOvers = 0;
        int eventsFired = 0;
        std::shared_ptr<const AnimationGraph> graphOfTheGone;
    };
    enum class Callback { Enter, Update, Exit };

    // Advances by `deltaTime` seconds of game time (the frame's scaled step).
    void Step(float deltaTime);
    void RunStep(double seconds, StepContext& context);
    // Leaves the current state (if any) for `state`; `via` names the triggers to consume.
    bool ChangeState(std::size_t state, const AnimatorTransition* via, StepContext& context);
    // Fires the current clip's events up to `clipTime` seconds; false when the step must stop.
    bool FireEventsUpTo(double clipTime, StepContext& context);
    // Calls one callback of every behaviour of the current state; false when the step must stop.
    bool CallBehaviours(Callback which, StepContext& context);
    const AnimatorTransition* ReadyTransition() const;
    // Takes the step at once when all it would do is move the clip time (most steps); false, with
    // nothing changed, when it has more to do.
    bool OnlyTheClockMoves(double seconds);
    bool IsReady(const AnimatorTransition& transition) const;
    // The earliest exit point of the current state later than `after` (clip seconds), or infinity.
    double NextExitPoint(double after) const;
    AnimatorStateInfo InfoOf(std::size_t state) const;
    std::optional<std::size_t> Parameter(std::string_view name, ParameterType type,
                                         const char* operation) const;
    void WarnOnce(const std::string& key, const std::string& line) const;

    std::shared_ptr<const AnimationGraph> graph_;
    std::string refusedLoad_;  // the error of a refused load, logged once
    bool warnedNoGraph_ = false;

    struct ParameterValue {
        int intValue = 0;
        float floatValue = 0.0f;
        bool triggerSet = false;
    };
    std::vector<ParameterValue> parameters_;
    std::uint64_t parametersChanged_ = 0;  // counts changes of the parameters' values
    // Sets a parameter's value, counting it when it changes.
    template <typename V>
    void Change(V& held, V value) {
        if (held != value) {
            held = value;
            ++parametersChanged_;
        }
    }
    // The last look for a ready transition found none: in this state, with these parameters,
    // and none can be ready before this clip time (the next exit point).
    struct NoneReady {
        std::size_t state = static_cast<std::size_t>(-1);
        std::uint64_t parameters = 0;
        double until = 0.0;
    };
    mutable NoneReady noneReady_;
    // The last exit point looked up: in this state, from any clip time in [from, next) the next
    // exit point is `next` (no exit point lies between). Forgotten when the graph changes.
    struct ExitPointSeen {
        std::size_t state = static_cast<std::size_t>(-1);
        double from = 0.0;
        double next = 0.0;
    };
    mutable ExitPointSeen exitPointSeen_;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;  // per state

    std::optional<std::size_t> state_;        // none before the first step
    std::optional<std::size_t> pendingPlay_;  // a Play request for the next step
    double clipTime_ = 0.0;      // seconds of clip time since the state was entered (not wrapped)
    std::size_t pass_ = 0;       // pass of the clip that the next event belongs to
    std::size_t nextEvent_ = 0;  // index of the next event of that pass to fire
    // The clip time of that next event, infinite when none is left; minus infinity until it is
    // worked out again (the state or graph changed, or events are being fired). Most steps end
    // short of it and have nothing to fire.
    double nextEventAt_ = -std::numeric_limits<double>::infinity();

    std::uint64_t creation_;                          // creation order, for the animation phase
    StepContext* stepping_ = nullptr;                 // the step in progress, if any
    mutable std::unordered_set<std::string> warned_;  // names already logged
};

}  // namespace kestrava
