// The engine's hot paths: a named message, one frame of a busy scene, and routine resumption.
#include <benchmark/benchmark.h>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace kestrava {
namespace {

class Counter : public Component {
public:
    KESTRAVA_COMPONENT(Counter)
    int hits = 0;
    float total = 0.0f;
    void Hit() { ++hits; }
    void Add(float v) { total += v; }
    void Update() override { total += Clock().deltaTime; }
    Routine Tick() {
        for (;;) {
            co_await NextFrame{};
            ++hits;
        }
    }
    const MessageTable& Messages() const override {
        static const MessageTable table(Component::Messages(), {
                                                                   Receive<&Counter::Hit>("Hit"),
                                                                   Receive<&Counter::Add>("Add"),
                                                                   Receive<&Counter::Tick>("Tick"),
                                                               });
        return table;
    }
};

// A message to an object with three components, one of which receives it.
void BM_DispatchMessage(benchmark::State& state) {
    World world;
    GameObject& object = world.CreateObject("Tiger");
    object.AddComponent<Component>();
    object.AddComponent<Component>();
    auto& counter = object.AddComponent<Counter>();
    const MessageArg arg = 0.5f;
    for (auto _ : state) {
        object.SendMessage("Add", arg);
    }
    benchmark::DoNotOptimize(counter.total);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DispatchMessage);

// A whole frame of 500 objects, each with one updating component.
void BM_Frame500Objects(benchmark::State& state) {
    World world;
    for (int i = 0; i < 500; ++i) {
        world.CreateObject("Object").AddComponent<Counter>();
    }
    world.Frame(1.0 / 60.0);
    for (auto _ : state) {
        world.Frame(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_Frame500Objects)->Unit(benchmark::kMicrosecond);

// Resuming N routines that each wait one frame: the cost of one frame, per routine.
void BM_ResumeRoutines(benchmark::State& state) {
    World world;
    const auto count = state.range(0);
    for (int64_t i = 0; i < count; ++i) {
        auto& counter = world.CreateObject("Object").AddComponent<Counter>();
        counter.SetEnabled(false);  // measure the routines, not Update
        counter.StartRoutine(counter.Tick());
    }
    for (auto _ : state) {
        world.Frame(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ResumeRoutines)->Arg(100)->Arg(1000);

}  // namespace
}  // namespace kestrava

int main(int argc, char** argv) {
    kestrava::Log::SetEchoToStderr(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
