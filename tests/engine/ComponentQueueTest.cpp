#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/FrameSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/World.h"

// The frame starts, updates and late-updates only the components that need it, from queues it
// keeps as components come and go. Whatever happens to them, even in the middle of a pass, each
// pass must call exactly what a walk over every component in creation order would call, each
// checked at its turn: started (or not) and enabled on an active object.
namespace kestrava {
namespace {

enum class Pass { Start, Update, LateUpdate };

class Probe;

// Everything the probes share: every probe in creation order (null once destroyed), where each
// pass has got to, and the random changes they make to the world while it runs.
struct Stage {
    World* world = nullptr;
    std::mt19937 random;
    std::vector<Probe*> probes;
    std::vector<GameObject*> objects;  // null once destroyed (with its probes)
    std::size_t startBound = 0;        // probes made before this frame's Start pass began
    std::ptrdiff_t last[3] = {-1, -1, -1};
    bool passOpen[3] = {false, false, false};
    int calls[3] = {0, 0, 0};
    std::vector<std::string> faults;

    bool Chance(int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; }
    GameObject* AnyObject();
    void Change();
    void Make(GameObject* parent);
    // The probe at `index` is called by `pass`: nothing eligible was skipped before it.
    void Called(Pass pass, std::size_t index);
    // The pass is over: nothing eligible after the last one called was left out.
    void Close(Pass pass);
    bool Eligible(Pass pass, std::size_t index) const;
};

// A component that reports each call to the stage and now and then changes the world. Quiet
// probes have no Update or LateUpdate of their own.
class Probe : public Component {
public:
    KESTRAVA_COMPONENT(Probe)
    Stage* stage = nullptr;
    std::size_t index = 0;
    std::size_t objectIndex = 0;
    bool awoke = false;
    bool started = false;

    void Awake() override { awoke = true; }
    void Start() override {
        started = true;
        Report(Pass::Start);
    }
    // A probe that never woke gets no OnDestroy, so the stage forgets it here.
    ~Probe() override {
        stage->probes[index] = nullptr;
        stage->objects[objectIndex] = nullptr;
    }

protected:
    void Report(Pass pass) {
        stage->Called(pass, index);
        if (stage->Chance(15)) {
            stage->Change();
        }
    }
};

class BusyProbe : public Probe {
public:
    KESTRAVA_COMPONENT(BusyProbe)
    void Update() override { Report(Pass::Update); }
    void LateUpdate() override { Report(Pass::LateUpdate); }
};

// Only an Update: the late pass must not call it, nor skip others for it.
class UpdateOnlyProbe : public Probe {
public:
    KESTRAVA_COMPONENT(UpdateOnlyProbe)
    void Update() override { Report(Pass::Update); }
};

bool HasOwn(const Probe& probe, Pass pass) {
    if (pass == Pass::Start) {
        return true;
    }
    if (dynamic_cast<const BusyProbe*>(&probe)) {
        return true;
    }
    return pass == Pass::Update && dynamic_cast<const UpdateOnlyProbe*>(&probe);
}

bool Stage::Eligible(Pass pass, std::size_t index) const {
    const Probe* probe = probes[index];
    if (!probe || !probe->IsActiveAndEnabled() || !HasOwn(*probe, pass)) {
        return false;
    }
    return pass == Pass::Start ? probe->awoke && !probe->started && index < startBound : probe->started;
}

void Stage::Called(Pass pass, std::size_t index) {
    const auto p = static_cast<std::size_t>(pass);
    if (pass != Pass::Start) {
        Close(Pass::Start);
    }
    if (pass == Pass::LateUpdate) {
        Close(Pass::Update);
    }
    passOpen[p] = true;
    ++calls[p];
    const std::string where = "pass " + std::to_string(p) + " probe " + std::to_string(index);
    if (static_cast<std::ptrdiff_t>(index) <= last[p]) {
        faults.push_back(where + ": called again or out of creation order");
        return;
    }
    if (pass != Pass::Start && (!probes[index]->started || !probes[index]->IsActiveAndEnabled())) {
        faults.push_back(where + ": called while not started or not active and enabled");
    }
    if (pass == Pass::Start && index >= startBound) {
        faults.push_back(where + ": started in the pass that created it");
    }
    for (auto skipped = static_cast<std::size_t>(last[p] + 1); skipped < index; ++skipped) {
        if (Eligible(pass, skipped)) {
            faults.push_back(where + ": probe " + std::to_string(skipped) + " was skipped");
        }
    }
    last[p] = static_cast<std::ptrdiff_t>(index);
}

void Stage::Close(Pass pass) {
    const auto p = static_cast<std::size_t>(pass);
    if (!passOpen[p]) {
        return;
    }
    passOpen[p] = false;
    for (auto index = static_cast<std::size_t>(last[p] + 1); index < probes.size(); ++index) {
        if (Eligible(pass, index)) {
            faults.push_back("pass " + std::to_string(p) + ": probe " + std::to_string(index) + " left out");
        }
    }
}

GameObject* Stage::AnyObject() {
    std::vector<GameObject*> live;
    for (GameObject* object : objects) {
        if (object) {
            live.push_back(object);
        }
    }
    if (live.empty()) {
        return nullptr;
    }
    return live[std::uniform_int_distribution<std::size_t>(0, live.size() - 1)(random)];
}

void Stage::Make(GameObject* parent) {
    GameObject& object = world->CreateObject("o" + std::to_string(objects.size()), parent);
    objects.push_back(&object);
    if (Chance(20)) {
        object.SetActive(false);
    }
    const int count = std::uniform_int_distribution<int>(1, 3)(random);
    for (int i = 0; i < count; ++i) {
        const int kind = std::uniform_int_distribution<int>(0, 2)(random);
        Probe& probe = kind == 0   ? object.AddComponent<BusyProbe>()
                       : kind == 1 ? static_cast<Probe&>(object.AddComponent<UpdateOnlyProbe>())
                                   : object.AddComponent<Probe>();
        probe.stage = this;
        probe.index = probes.size();
        probe.objectIndex = objects.size() - 1;
        probes.push_back(&probe);
        if (Chance(15)) {
            probe.SetEnabled(false);
        }
    }
}

void Stage::Change() {
    GameObject* object = AnyObject();
    switch (std::uniform_int_distribution<int>(0, 5)(random)) {
        case 0:
            if (object) {
                object->SetActive(!object->ActiveSelf());
            }
            break;
        case 1:
            if (object && !object->Components().empty()) {
                Component& component = *object->Components().front();
                component.SetEnabled(!component.IsEnabled());
            }
            break;
        case 2:
            Make(Chance(50) ? object : nullptr);
            break;
        case 3:
            if (GameObject* other = AnyObject(); object && other) {
                object->GetTransform().SetParent(Chance(25) ? nullptr : &other->GetTransform(), false);
            }
            break;
        case 4:
            if (object && Chance(30)) {
                world->Destroy(*object);
            }
            break;
        default:
            break;
    }
}

// Opens the frame (before the Start pass) and closes the late pass.
class PassHooks : public FrameHooks {
public:
    explicit PassHooks(Stage& stage) : stage_(&stage) {}
    void PollInput(Input&) override {
        stage_->startBound = stage_->probes.size();
        for (auto& last : stage_->last) {
            last = -1;
        }
        stage_->passOpen[0] = true;
    }
    void Render(World&) override {
        stage_->passOpen[2] = true;  // a frame with no late update still has nothing left out
        stage_->Close(Pass::LateUpdate);
    }

private:
    Stage* stage_;
};

// The animation phase comes between the update and the late pass.
class UpdateEnd : public FrameSystem {
public:
    explicit UpdateEnd(Stage& stage) : stage_(&stage) {}
    void Step(World&) override {
        stage_->Close(Pass::Start);
        stage_->passOpen[1] = true;  // a frame with no update still has nothing left out
        stage_->Close(Pass::Update);
    }

private:
    Stage* stage_;
};

TEST(ComponentQueue, EveryPassCallsWhatAWalkOverAllComponentsWouldWhateverChangesMidPass) {
    Log::SetEchoToStderr(false);
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Stage stage;
        stage.random.seed(seed);
        World world{seed};
        stage.world = &world;
        PassHooks hooks(stage);
        world.SetHooks(&hooks);
        world.InstallSystem(FramePhase::Animation, std::make_unique<UpdateEnd>(stage));
        for (int i = 0; i < 12; ++i) {
            stage.Make(i > 0 && stage.Chance(50) ? stage.AnyObject() : nullptr);
        }
        for (int frame = 0; frame < 150; ++frame) {
            if (stage.Chance(50)) {
                stage.Change();
            }
            world.Frame(1.0 / 60.0);
        }
        ASSERT_TRUE(stage.faults.empty()) << "seed " << seed << ": " << stage.faults.front();
        // The story did exercise the passes.
        EXPECT_GT(stage.calls[0], 20) << "seed " << seed;
        EXPECT_GT(stage.calls[1], 100) << "seed " << seed;
        EXPECT_GT(stage.calls[2], 50) << "seed " << seed;
        world.SetHooks(nullptr);
    }
    Log::Clear();
}

}  // namespace
}  // namespace kestrava
