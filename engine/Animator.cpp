#include "engine/Animator.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <limits>

#include "engine/AnimatorSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace kestrava {
namespace {

// Hand-overs at exit points in one step; more only happens when states a few microseconds long
// chase each other, and then the rest of the step waits for the next one.
constexpr int MaxHandOversPerStep = 16;
// Events fired in one step; more only happens when a tiny looping clip is played very fast, and
// then the clock waits at the first unfired event until the next step.
constexpr int MaxEventsPerStep = 1024;

std::uint64_t nextCreation = 0;

const char* CallbackName(int which) {
    static const char* const names[] = {"OnStateEnter", "OnStateUpdate", "OnStateExit"};
    return names[which];
}

}  // namespace

Animator::Animator() : creation_(++nextCreation) {}

Animator::~Animator() {
    if (stepping_) {
        stepping_->gone = true;  // tells the step in progress to touch nothing more
        stepping_->graphOfTheGone = std::move(graph_);
    }
}

void Animator::Awake() { AnimatorSystem::In(GetWorld()).Add(*this); }

// --- The graph ---

void Animator::SetGraph(std::shared_ptr<const AnimationGraph> graph) {
    if (stepping_) {
        Log::Write(Describe() + ": SetGraph during the animator's own step is refused");
        return;
    }
    graph_ = std::move(graph);
    exitPointSeen_ = {};
    refusedLoad_.clear();
    warnedNoGraph_ = false;
    warned_.clear();
    state_.reset();
    pendingPlay_.reset();
    clipTime_ = 0.0;
    pass_ = 0;
    nextEvent_ = 0;
    nextEventAt_ = -std::numeric_limits<double>::infinity();
    parameters_.clear();
    ++parametersChanged_;
    behaviours_.clear();
    if (!graph_) {
        return;
    }
    for (const AnimatorParameter& parameter : graph_->parameters) {
        parameters_.push_back({parameter.defaultInt, parameter.defaultFloat, false});
    }
    behaviours_.resize(graph_->states.size());
    for (std::size_t s = 0; s < graph_->states.size(); ++s) {
        for (const StateBehaviourConfig& config : graph_->states[s].behaviours) {
            std::unique_ptr<StateMachineBehaviour> behaviour = config.type->create();
            for (const auto& [field, value] : config.values) {
                field->set(*behaviour, value);
            }
            behaviours_[s].push_back(std::move(behaviour));
        }
    }
}

void Animator::SetGraph(const AnimationGraphLoad& load) {
    if (stepping_) {
        Log::Write(Describe() + ": SetGraph during the animator's own step is refused");
        return;
    }
    SetGraph(load.graph);
    if (!load.graph) {
        refusedLoad_ = load.error.empty() ? std::string("no graph was given") : load.error;
        Log::Error(Describe() + " will not animate, its graph was refused: " + refusedLoad_);
    }
}

// --- Parameters ---

void Animator::WarnOnce(const std::string& key, const std::string& line) const {
    if (warned_.insert(key).second) {
        Log::Write(line);
    }
}

std::optional<std::size_t> Animator::Parameter(std::string_view name, ParameterType type,
                                               const char* operation) const {
    if (!graph_) {
        return std::nullopt;  // a missing or refused graph has been reported already
    }
    const std::string quoted = "\"" + std::string(name) + "\"";
    const auto index = graph_->FindParameter(name);
    if (!index) {
        WarnOnce(std::string(name), Describe() + ": " + operation + " " + quoted + ": the graph " +
                                        graph_->fileName + " has no such parameter");
        return std::nullopt;
    }
    const ParameterType actual = graph_->parameters[*index].type;
    if (actual != type) {
        WarnOnce(std::string(name), Describe() + ": " + operation + " " + quoted + ": it is " +
                                        ParameterTypeName(actual) + " parameter, not " +
                                        ParameterTypeName(type));
        return std::nullopt;
    }
    return index;
}

void Animator::SetTrigger(std::string_view name) {
    if (auto p = Parameter(name, ParameterType::Trigger, "SetTrigger")) {
        Change(parameters_[*p].triggerSet, true);
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto p = Parameter(name, ParameterType::Trigger, "ResetTrigger")) {
        Change(parameters_[*p].triggerSet, false);
    }
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const auto p = Parameter(name, ParameterType::Trigger, "IsTriggerSet");
    return p && parameters_[*p].triggerSet;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (auto p = Parameter(name, ParameterType::Int, "SetInteger")) {
        Change(parameters_[*p].intValue, value);
    }
}

int Animator::GetInteger(std::string_view name) const {
    const auto p = Parameter(name, ParameterType::Int, "GetInteger");
    return p ? parameters_[*p].intValue : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (auto p = Parameter(name, ParameterType::Float, "SetFloat")) {
        // Bit for bit: a value that is not a number still counts as a change once.
        if (std::memcmp(&parameters_[*p].floatValue, &value, sizeof value) != 0) {
            parameters_[*p].floatValue = value;
            ++parametersChanged_;
        }
    }
}

float Animator::GetFloat(std::string_view name) const {
    const auto p = Parameter(name, ParameterType::Float, "GetFloat");
    return p ? parameters_[*p].floatValue : 0.0f;
}

void Animator::Play(std::string_view stateName) {
    if (!graph_) {
        return;
    }
    if (const auto state = graph_->FindState(stateName)) {
        pendingPlay_ = state;
    } else {
        WarnOnce("state " + std::string(stateName), Describe() + ": Play \"" + std::string(stateName) +
                                                        "\": the graph " + graph_->fileName +
                                                        " has no such state");
    }
}

// --- What plays ---

std::string_view Animator::CurrentStateName() const {
    return graph_ && state_ ? std::string_view(graph_->states[*state_].name) : std::string_view();
}

AnimatorStateInfo Animator::InfoOf(std::size_t state) const {
    const AnimatorState& s = graph_->states[state];
    const AnimationClip& clip = graph_->ClipOf(s);
    AnimatorStateInfo info;
    info.name = s.name;
    info.normalizedTime =
        state_ == state ? static_cast<float>(clipTime_ / static_cast<double>(clip.length)) : 0.0f;
    info.length = clip.length;
    info.loop = clip.loop;
    info.speed = s.speed;
    return info;
}

float Animator::NormalizedTime() const { return graph_ && state_ ? InfoOf(*state_).normalizedTime : 0.0f; }

AnimatorStateInfo Animator::CurrentStateInfo() const {
    return graph_ && state_ ? InfoOf(*state_) : AnimatorStateInfo{};
}

void Animator::SamplePose(std::vector<PartPose>& out) const {
    out.clear();
    if (!graph_) {
        return;
    }
    const AnimatorState& state = graph_->states[state_.value_or(graph_->entry)];
    const AnimationClip& clip = graph_->ClipOf(state);
    const double time = state_ ? clipTime_ : 0.0;
    kestrava::SamplePose(clip.parts, time, clip.length, clip.loop, out);
    // The overlays turn the parts they key on top of that pose, as far as their parameter says.
    std::vector<PartPose> overlaid;
    for (const PoseOverlay& overlay : state.overlays) {
        const float weight =
            Clamp01((parameters_[overlay.parameter].floatValue - overlay.from) / (overlay.to - overlay.from));
        if (!(weight > 0.0f)) {
            continue;
        }
        const AnimationClip& turns = graph_->clips[overlay.clip];
        kestrava::SamplePose(turns.parts, time, turns.length, turns.loop, overlaid);
        for (const PartPose& turned : overlaid) {
            if (!turned.rotation) {
                continue;
            }
            const Quat turn = Slerp(Quat::Identity(), *turned.rotation, weight);
            auto part = std::find_if(out.begin(), out.end(),
                                     [&](const PartPose& p) { return p.part == turned.part; });
            if (part == out.end()) {
                out.push_back({turned.part, std::nullopt, std::nullopt, std::nullopt, turn});
            } else {
                part->turn = part->turn ? *part->turn * turn : turn;
            }
        }
    }
}

// --- The step ---

void Animator::Step(float deltaTime) {
    if (stepping_) {
        return;  // a step is not re-entered
    }
    if (!graph_) {
        if (refusedLoad_.empty() && !warnedNoGraph_) {
            warnedNoGraph_ = true;
            Log::Write(Describe() + " has no animation graph and does not animate");
        }
        return;
    }
    const double seconds = static_cast<double>(deltaTime) * static_cast<double>(std::max(speed, 0.0f));
    if (!(seconds > 0.0)) {
        return;  // frozen time changes nothing
    }
    if (OnlyTheClockMoves(seconds)) {
        return;
    }
    // The graph stays alive for the step even if a callback destroys this animator: its
    // destructor hands the graph to the step (a copy here would count it up and down every step).
    StepContext context;
    stepping_ = &context;
    RunStep(seconds, context);
    if (!context.gone) {
        stepping_ = nullptr;
    }
}

bool Animator::OnlyTheClockMoves(double seconds) {
    // The step the full one below would take when it has nothing to do but move the clock: a state
    // whose behaviours there are none to call, no Play waiting, no transition ready at the last look
    // with no parameter changed since and no exit point before the step's end, and no event due by
    // then. The same clip time comes out, from the same sum.
    if (!state_ || pendingPlay_ || !behaviours_[*state_].empty() || !IsActiveAndEnabled()) {
        return false;
    }
    const std::size_t current = *state_;
    const double start = clipTime_;
    const double end = start + seconds * static_cast<double>(graph_->states[current].speed);
    if (noneReady_.state != current || noneReady_.parameters != parametersChanged_ ||
        !(start < noneReady_.until) || !(end <= noneReady_.until) || !(start < nextEventAt_) ||
        !(end < nextEventAt_)) {
        return false;
    }
    clipTime_ = end;
    return true;
}

void Animator::RunStep(double seconds, StepContext& context) {
    // Events the clock stopped at in an earlier step (its object went inactive) come first.
    if (state_ && !FireEventsUpTo(clipTime_, context)) {
        return;
    }
    // 1. At most one state change at the start of the step.
    std::optional<std::size_t> target;
    const AnimatorTransition* via = nullptr;
    if (pendingPlay_) {
        target = pendingPlay_;
        pendingPlay_.reset();
    } else if (!state_) {
        target = graph_->entry;
    } else if ((via = ReadyTransition())) {
        target = via->to;
    }
    if (target && (!ChangeState(*target, via, context) || !IsActiveAndEnabled())) {
        return;
    }
    // 2. and 3. Play the step's time, handing over at exit points whose transition is ready.
    double remaining = seconds;
    for (;;) {
        const AnimatorState& state = graph_->states[*state_];
        const auto rate = static_cast<double>(state.speed);
        const double start = clipTime_;
        const double end = start + remaining * rate;
        const AnimatorTransition* leaving = nullptr;
        double exitPoint = NextExitPoint(start);
        while (exitPoint < end) {
            if (!FireEventsUpTo(exitPoint, context)) {
                return;
            }
            clipTime_ = exitPoint;
            if ((leaving = ReadyTransition())) {
                break;
            }
            exitPoint = NextExitPoint(exitPoint);
        }
        if (leaving) {
            remaining = std::max(0.0, remaining - (clipTime_ - start) / rate);
        } else {
            if (!FireEventsUpTo(end, context)) {
                return;
            }
            clipTime_ = end;
        }
        if (!CallBehaviours(Callback::Update, context) || !leaving) {
            return;
        }
        if (context.handOvers == MaxHandOversPerStep) {
            WarnOnce("#handovers", Describe() + ": more than " + std::to_string(MaxHandOversPerStep) +
                                       " state changes in one step; the rest waits for the next step");
            return;
        }
        ++context.handOvers;
        if (!ChangeState(leaving->to, leaving, context) || !IsActiveAndEnabled()) {
            return;
        }
    }
}

bool Animator::ChangeState(std::size_t state, const AnimatorTransition* via, StepContext& context) {
    if (via) {
        for (const AnimatorCondition& condition : via->conditions) {
            if (condition.mode == ConditionMode::TriggerSet) {
                Change(parameters_[condition.parameter].triggerSet, false);
            }
        }
    }
    // A state change is done whole, so that every OnStateEnter is matched by an OnStateExit;
    // only the destruction of this animator cuts it short.
    if (state_ && !CallBehaviours(Callback::Exit, context)) {
        return false;
    }
    state_ = state;
    clipTime_ = 0.0;
    pass_ = 0;
    nextEvent_ = 0;
    nextEventAt_ = -std::numeric_limits<double>::infinity();
    if (!CallBehaviours(Callback::Enter, context)) {
        return false;
    }
    return FireEventsUpTo(0.0, context);
}

bool Animator::CallBehaviours(Callback which, StepContext& context) {
    const std::size_t state = *state_;
    const std::vector<std::unique_ptr<StateMachineBehaviour>>& behaviours = behaviours_[state];
    if (behaviours.empty()) {
        return true;
    }
    const AnimatorStateInfo info = InfoOf(state);
    const int index = static_cast<int>(which);
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        StateMachineBehaviour& behaviour = *behaviours[i];
        try {
            switch (which) {
                case Callback::Enter:
                    behaviour.OnStateEnter(*this, info, 0);
                    break;
                case Callback::Update:
                    behaviour.OnStateUpdate(*this, info, 0);
                    break;
                case Callback::Exit:
                    behaviour.OnStateExit(*this, info, 0);
                    break;
            }
        } catch (...) {
            if (context.gone) {
                return false;
            }
            const std::string what = Log::CurrentException();
            Log::Write(Describe() + ": " + graph_->states[state].behaviours[i].type->name + "." +
                       CallbackName(index) + " in state \"" + graph_->states[state].name +
                       "\" stopped by an exception: " + what);
        }
        if (context.gone) {
            return false;
        }
        // A per-frame update may stop the step; entries and exits always come in pairs.
        if (which == Callback::Update && !IsActiveAndEnabled()) {
            return false;
        }
    }
    return true;
}

bool Animator::FireEventsUpTo(double clipTime, StepContext& context) {
    if (!IsActiveAndEnabled()) {
        return false;  // an entry callback switched the object off: the events wait
    }
    if (clipTime < nextEventAt_) {
        return true;  // the next event is later still
    }
    nextEventAt_ = -std::numeric_limits<double>::infinity();
    const AnimationClip& clip = graph_->ClipOf(graph_->states[*state_]);
    const std::vector<AnimationEvent>& events = clip.events;
    if (events.empty()) {
        nextEventAt_ = std::numeric_limits<double>::infinity();
        return true;
    }
    const auto length = static_cast<double>(clip.length);
    for (;;) {
        if (nextEvent_ == events.size()) {
            if (!clip.loop) {
                nextEventAt_ = std::numeric_limits<double>::infinity();
                return true;  // every event of the single pass has fired
            }
            ++pass_;
            nextEvent_ = 0;
        }
        const AnimationEvent& event = events[nextEvent_];
        const double at = static_cast<double>(pass_) * length + static_cast<double>(event.time);
        if (at > clipTime) {
            nextEventAt_ = at;
            return true;
        }
        if (context.eventsFired == MaxEventsPerStep) {
            clipTime_ = at;
            WarnOnce("#events", Describe() + ": more than " + std::to_string(MaxEventsPerStep) +
                                    " animation events in one step; the rest wait for the next step");
            return false;
        }
        ++context.eventsFired;
        ++nextEvent_;
        GetGameObject().SendMessage(event.name, event.argument, SendMessageOptions::RequireReceiver);
        if (context.gone) {
            return false;
        }
        if (!IsActiveAndEnabled()) {
            clipTime_ = at;  // the clock waits at this event; the ones after it fire later
            return false;
        }
    }
}

// --- Transitions ---

bool Animator::IsReady(const AnimatorTransition& transition) const {
    if (transition.exitTime) {
        const auto length = static_cast<double>(graph_->ClipOf(graph_->states[*state_]).length);
        if (clipTime_ < static_cast<double>(*transition.exitTime) * length) {
            return false;
        }
    }
    for (const AnimatorCondition& condition : transition.conditions) {
        const ParameterValue& value = parameters_[condition.parameter];
        const bool isInt = graph_->parameters[condition.parameter].type == ParameterType::Int;
        bool holds = false;
        switch (condition.mode) {
            case ConditionMode::TriggerSet:
                holds = value.triggerSet;
                break;
            case ConditionMode::Equals:
                holds = value.intValue == condition.intThreshold;
                break;
            case ConditionMode::NotEquals:
                holds = value.intValue != condition.intThreshold;
                break;
            case ConditionMode::Greater:
                holds = isInt ? value.intValue > condition.intThreshold
                              : value.floatValue > condition.floatThreshold;
                break;
            case ConditionMode::Less:
                holds = isInt ? value.intValue < condition.intThreshold
                              : value.floatValue < condition.floatThreshold;
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

const AnimatorTransition* Animator::ReadyTransition() const {
    const std::size_t current = *state_;
    // Nothing was ready at the last look, and since then no parameter has changed and no exit
    // point has been passed: nothing is ready now either.
    if (noneReady_.state == current && noneReady_.parameters == parametersChanged_ &&
        clipTime_ < noneReady_.until) {
        return nullptr;
    }
    for (std::size_t index : graph_->anyStateTransitions) {
        const AnimatorTransition& transition = graph_->transitions[index];
        if ((transition.to != current || transition.canTransitionToSelf) && IsReady(transition)) {
            return &transition;
        }
    }
    for (std::size_t index : graph_->states[current].transitions) {
        const AnimatorTransition& transition = graph_->transitions[index];
        if (IsReady(transition)) {
            return &transition;
        }
    }
    noneReady_ = {current, parametersChanged_, NextExitPoint(clipTime_)};
    return nullptr;
}

double Animator::NextExitPoint(double after) const {
    const std::size_t current = *state_;
    // Every step asks, mostly for a clip time short of the exit point it was told last time.
    if (exitPointSeen_.state == current && after >= exitPointSeen_.from && after < exitPointSeen_.next) {
        return exitPointSeen_.next;
    }
    const auto length = static_cast<double>(graph_->ClipOf(graph_->states[current]).length);
    double next = std::numeric_limits<double>::infinity();
    auto consider = [&](std::size_t index) {
        const AnimatorTransition& transition = graph_->transitions[index];
        if (!transition.exitTime ||
            (transition.fromAnyState && transition.to == current && !transition.canTransitionToSelf)) {
            return;
        }
        const double point = static_cast<double>(*transition.exitTime) * length;
        if (point > after) {
            next = std::min(next, point);
        }
    };
    for (std::size_t index : graph_->anyStateTransitions) {
        consider(index);
    }
    for (std::size_t index : graph_->states[current].transitions) {
        consider(index);
    }
    exitPointSeen_ = {current, after, next};
    return next;
}

}  // namespace kestrava
