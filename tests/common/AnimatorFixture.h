#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/HeadlessWorld.h"
#include "engine/Animator.h"

// A stage for animator stories: a hero whose animated model carries an animator and a receiver
// of its events, and two state behaviours that write what they are told. Everything lands in
// one journal, in order.
namespace kestrava::testing {

// Everything the model's components and the state behaviours saw, in order.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

inline std::string Num(double value) {
    std::ostringstream text;
    text.precision(4);
    text << value;
    return text.str();
}

// Receives the clips' events on the model, as the game's event relays do.
class Recorder : public Component {
public:
    KESTRAVA_COMPONENT(Recorder)
    std::string label;  // put before each entry when several models record

    void A() { Note("A"); }
    void B() { Note("B"); }
    void C() { Note("C"); }
    void Step(float value) { Note("Step " + Num(static_cast<double>(value))); }
    void Say(std::string_view text) { Note("Say " + std::string(text)); }
    void Count(int value) { Note("Count " + std::to_string(value)); }
    void SwitchOff() {
        Note("SwitchOff");
        GetGameObject().SetActive(false);
    }

    const MessageTable& Messages() const override {
        static const MessageTable table(Component::Messages(), {
                                                                   Receive<&Recorder::A>("A"),
                                                                   Receive<&Recorder::B>("B"),
                                                                   Receive<&Recorder::C>("C"),
                                                                   Receive<&Recorder::Step>("Step"),
                                                                   Receive<&Recorder::Say>("Say"),
                                                                   Receive<&Recorder::Count>("Count"),
                                                                   Receive<&Recorder::SwitchOff>("SwitchOff"),
                                                               });
        return table;
    }

private:
    void Note(const std::string& entry) const { Journal().push_back(label + entry); }
};

// Writes what a state tells its behaviours; optionally acts on an update.
class Probe : public StateMachineBehaviour {
public:
    std::string Label;  // the entries' name; the state's name when empty
    bool LogUpdates = true;
    std::string Action;  // on the ActAfterUpdates-th update: "switch off", "destroy", or a trigger to set
    int ActAfterUpdates = 1;

    void OnStateEnter(Animator&, const AnimatorStateInfo& state, int) override {
        updates_ = 0;
        Journal().push_back("enter " + Name(state));
    }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int) override {
        if (LogUpdates) {
            Journal().push_back("update " + Name(state) + " " +
                                Num(static_cast<double>(state.normalizedTime)));
        }
        if (Action.empty() || ++updates_ != ActAfterUpdates) {
            return;
        }
        if (Action == "switch off") {
            animator.GetGameObject().SetActive(false);
        } else if (Action == "destroy") {
            animator.GetWorld().DestroyImmediate(animator.GetGameObject());  // touches nothing after this
        } else {
            animator.SetTrigger(Action);
        }
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& state, int) override {
        Journal().push_back("exit " + Name(state));
    }

private:
    std::string Name(const AnimatorStateInfo& state) const {
        return Label.empty() ? std::string(state.name) : Label;
    }
    int updates_ = 0;
};

// The timed callback the game's callback behaviours make: once per entry, when the state's
// normalised time reaches CallAtTime.
class TimedCall : public StateMachineBehaviour {
public:
    float CallAtTime = 0.5f;
    std::string OnTimeCallback;
    bool CalledOnTimeOnce = false;

    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { CalledOnTimeOnce = false; }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& state, int) override {
        if (!CalledOnTimeOnce && state.normalizedTime >= CallAtTime) {
            CalledOnTimeOnce = true;
            Journal().push_back(OnTimeCallback + " at " + Num(static_cast<double>(state.normalizedTime)));
        }
    }
};

class AnimatorTest : public HeadlessWorld {
protected:
    AnimatorTest() {
        Journal().clear();
        registry.Register<Probe>(
            "Probe", {Field("Label", &Probe::Label), Field("LogUpdates", &Probe::LogUpdates),
                      Field("Action", &Probe::Action), Field("ActAfterUpdates", &Probe::ActAfterUpdates)});
        registry.Register<TimedCall>("TimedCall", {Field("CallAtTime", &TimedCall::CallAtTime),
                                                   Field("OnTimeCallback", &TimedCall::OnTimeCallback)});
    }

    // A hero with its animated model as a child, the model carrying the events' receiver and an
    // animator playing `json`.
    Animator& Model(std::string_view json, const std::string& name = "HeroModel") {
        const AnimationGraphLoad load = AnimationGraph::Parse(json, "hero.json", registry);
        EXPECT_TRUE(load) << load.error;
        GameObject& hero = world.CreateObject("Hero");
        GameObject& model = world.CreateObject(name, &hero);
        model.AddComponent<Recorder>();
        auto& animator = model.AddComponent<Animator>();
        animator.SetGraph(load);
        return animator;
    }

    // Frames of `seconds` of real time (binary fractions keep the sums exact).
    void Frames(int count, double seconds = 0.125) {
        for (int i = 0; i < count; ++i) {
            world.Frame(seconds);
        }
    }

    // The journal since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(Journal());
        return taken;
    }

    BehaviourRegistry registry;
};

using Lines = std::vector<std::string>;

}  // namespace kestrava::testing
