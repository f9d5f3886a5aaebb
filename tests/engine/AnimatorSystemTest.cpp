/*
 * Checks which animators advance in a frame and in what order. Each test builds models, runs
 * frames of 1/8 s and compares the journal lines left by clip events. A model's Recorder label
 * prefixes its lines, so their order shows the order in which the animators stepped.
 */
#include "engine/AnimatorSystem.h"

#include <gtest/gtest.h>

#include "common/AnimatorFixture.h"

namespace kestrava::testing {
namespace {

using AnimatorSystemTest = AnimatorTest;

// The event at time 0 fires on a model's first step, so one frame is enough to show that it
// stepped.
constexpr const char* Blink = R"({
    "entry": "S",
    "clips": {"Clip": {"length": 1, "loop": true, "events": [{"time": 0, "event": "A"}]}},
    "states": {"S": {"clip": "Clip"}}
})";

// On the event "Spawn", creates another model that plays the same graph.
class Spawner : public Component {
public:
    KESTRAVA_COMPONENT(Spawner)
    std::shared_ptr<const AnimationGraph> graph;

    void Spawn() {
        GameObject& cub = GetWorld().CreateObject("Cub");
        cub.AddComponent<Recorder>().label = "cub ";
        cub.AddComponent<Animator>().SetGraph(graph);
        Journal().emplace_back("Spawn");
    }
    const MessageTable& Messages() const override {
        // Built once and shared by all spawners; passing in the base table keeps the messages
        // Component already handles.
        static const MessageTable table(Component::Messages(), {Receive<&Spawner::Spawn>("Spawn")});
        return table;
    }
};

TEST_F(AnimatorSystemTest, AnimatorsStepInCreationOrderAndOnlyWhileEnabledOnAnActiveObject) {
    constexpr const char* graph = Blink;
    EXPECT_EQ(world.System(FramePhase::Animation), nullptr);  // installed by the first animator to wake
    GameObject& first = world.CreateObject("First");
    // Switched off before its animator is added, so creation order and wake order differ.
    first.SetActive(false);
    first.AddComponent<Recorder>().label = "first ";
    first.AddComponent<Animator>().SetGraph(AnimationGraph::Parse(graph, "g.json", registry));
    Animator& second = Model(graph, "Second");
    EXPECT_EQ(world.System(FramePhase::Animation), &AnimatorSystem::In(world));
    second.GetComponent<Recorder>()->label = "second ";
    Frames(1);
    EXPECT_EQ(Take(), Lines{"second A"});

    first.SetActive(true);  // woke after the second, yet created before it
    // Restarts the state so that its time-0 event fires again; otherwise the loop would next reach
    // it a second later.
    second.Play("S");
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"first A", "second A"}));

    second.SetEnabled(false);
    const float before = second.NormalizedTime();
    Frames(2);
    EXPECT_FLOAT_EQ(second.NormalizedTime(), before);
    // Three steps since it was switched on: 3 * 0.125.
    EXPECT_FLOAT_EQ(first.GetComponent<Animator>()->NormalizedTime(), 0.375f);
}

TEST_F(AnimatorSystemTest, AnAnimatorCreatedDuringTheAnimationPhaseStepsFromTheNextFrame) {
    Animator& tiger = Model(R"({
        "entry": "Roar",
        "clips": {"Roar": {"length": 1, "events": [{"time": 0.5, "event": "Spawn"}]}},
        "states": {"Roar": {"clip": "Roar"}}
    })",
                            "Tiger");
    const AnimationGraphLoad blink = AnimationGraph::Parse(Blink, "blink.json", registry);
    tiger.GetGameObject().AddComponent<Spawner>().graph = blink.graph;
    // The fourth frame reaches 0.5 and spawns the cub, whose own first event must not appear yet.
    Frames(4);
    EXPECT_EQ(Take(), Lines{"Spawn"});
    Frames(1);
    EXPECT_EQ(Take(), Lines{"cub A"});
    EXPECT_EQ(AnimatorSystem::In(world).Count(), 2u);
}

}  // namespace
}  // namespace kestrava::testing
