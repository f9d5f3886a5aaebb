#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/FrameSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace kestrava {
namespace {

enum class TweenKind { MoveLocal, MoveWorld, Scale, Value };

struct TweenRecord {
    TweenId id = 0;
    TweenKind kind = TweenKind::Value;
    GameObject* object = nullptr;  // null once the object is destroyed
    Vec3 from;                     // move and scale: taken when the tween begins to move
    Vec3 to;
    float fromValue = 0.0f;
    float toValue = 0.0f;
    double duration = Tween::DefaultDuration;
    double delay = 0.0;
    double elapsed = 0.0;  // game time run so far, delay included
    Ease ease = Easing::Default;
    std::string onUpdate;
    std::string onComplete;
    GameObject* updateTarget = nullptr;  // null: the tween's object
    GameObject* completeTarget = nullptr;
    long long startFrame = 0;  // the frame it was started in; it steps from the next one
    bool begun = false;
    bool alive = true;
    bool updateReported = false;  // the first update message has been sent
};

const char* KindName(TweenKind kind) {
    switch (kind) {
        case TweenKind::MoveLocal:
            return "local move";
        case TweenKind::MoveWorld:
            return "move";
        case TweenKind::Scale:
            return "scale";
        case TweenKind::Value:
            return "value";
    }
    return "?";
}

// Refuses a time that is not a number or is negative: the tween then takes no time (it lands at
// its end on its first step), so whatever waits for its completion still hears of it.
double CheckedSeconds(float seconds, const GameObject& object, const char* what) {
    if (std::isfinite(seconds) && seconds >= 0.0f) {
        return static_cast<double>(seconds);
    }
    Log::Write("Tween on '" + object.name + "': " + what + " " + std::to_string(seconds) +
               " is not a time in seconds; using 0");
    return 0.0;
}

// Game time accumulates frame steps in a double and tween times are floats (0.1f is 0.100000001 s);
// a tween that should end on a frame boundary must not slip one frame because of either rounding.
// The routines' waits allow the same; it is far below the shortest frame step (1.7e-5 s at 0.001).
constexpr double EndTolerance = 1e-6;

class TweenSystem final : public FrameSystem {
public:
    explicit TweenSystem(double now) : lastTime_(now) {}

    TweenId Add(TweenRecord record) {
        record.id = nextId_++;
        const TweenId id = record.id;
        tweens_.push_back(std::make_unique<TweenRecord>(std::move(record)));
        return id;
    }

    TweenRecord* Get(TweenId id) const {
        for (const auto& tween : tweens_) {
            if (tween->id == id) {
                return tween->alive ? tween.get() : nullptr;
            }
        }
        return nullptr;
    }

    void StopAll(const GameObject& object) {
        for (const auto& tween : tweens_) {
            if (tween->object == &object) {
                tween->alive = false;
            }
        }
    }

    bool IsRunning(const GameObject& object) const {
        return std::any_of(tweens_.begin(), tweens_.end(),
                           [&](const auto& tween) { return tween->alive && tween->object == &object; });
    }

    std::size_t Count() const {
        return static_cast<std::size_t>(
            std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) { return tween->alive; }));
    }

    void Step(World& world) override {
        const long long frame = world.Clock().frameCount;
        // The step of the game clock itself (a double), not the rounded float deltaTime: at a time
        // scale of 0.003 a tween takes thousands of frames, and the float's rounding would add up.
        const double delta = world.Clock().time - lastTime_;
        lastTime_ = world.Clock().time;
        // Tweens started by the callbacks below are appended and wait for the next frame; records
        // stay where they are until the pass is over, so a callback may stop or destroy anything.
        const std::size_t count = tweens_.size();
        for (std::size_t i = 0; i < count; ++i) {
            TweenRecord& tween = *tweens_[i];
            if (tween.alive && tween.startFrame < frame && tween.object->ActiveInHierarchy()) {
                Advance(tween, delta);
            }
        }
        tweens_.erase(
            std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& tween) { return !tween->alive; }),
            tweens_.end());
    }

    void OnObjectDestroyed(GameObject& object) override {
        for (const auto& tween : tweens_) {
            if (tween->object == &object) {
                tween->object = nullptr;
                tween->alive = false;
            }
            if (tween->updateTarget == &object) {
                tween->updateTarget = nullptr;
                tween->onUpdate.clear();
            }
            if (tween->completeTarget == &object) {
                tween->completeTarget = nullptr;
                tween->onComplete.clear();
            }
        }
    }

private:
    static void Advance(TweenRecord& tween, double delta) {
        tween.elapsed += delta;
        if (tween.elapsed + EndTolerance < tween.delay) {
            return;
        }
        Transform& transform = tween.object->GetTransform();
        if (!tween.begun) {
            tween.begun = true;
            switch (tween.kind) {
                case TweenKind::MoveLocal:
                    tween.from = transform.localPosition;
                    break;
                case TweenKind::MoveWorld:
                    tween.from = transform.Position();
                    break;
                case TweenKind::Scale:
                    tween.from = transform.localScale;
                    break;
                case TweenKind::Value:
                    break;
            }
        }
        const double moving = tween.elapsed - tween.delay;
        const bool done = moving + EndTolerance >= tween.duration;
        const double progress = done ? 1.0 : std::max(0.0, moving) / tween.duration;
        const float eased = done ? 1.0f : Easing::Evaluate(tween.ease, static_cast<float>(progress));
        float reported = eased;
        switch (tween.kind) {
            case TweenKind::MoveLocal:
                transform.localPosition = done ? tween.to : Lerp(tween.from, tween.to, eased);
                break;
            case TweenKind::MoveWorld:
                transform.SetPosition(done ? tween.to : Lerp(tween.from, tween.to, eased));
                break;
            case TweenKind::Scale:
                transform.localScale = done ? tween.to : Lerp(tween.from, tween.to, eased);
                break;
            case TweenKind::Value:
                reported = done ? tween.toValue : Lerp(tween.fromValue, tween.toValue, eased);
                break;
        }
        if (!tween.onUpdate.empty()) {
            GameObject& target = tween.updateTarget ? *tween.updateTarget : *tween.object;
            // Reported once per tween rather than at every step of it.
            const auto options = tween.updateReported ? SendMessageOptions::DontRequireReceiver
                                                      : SendMessageOptions::RequireReceiver;
            tween.updateReported = true;
            const std::string operation = tween.onUpdate;  // the callback may change the tween
            target.SendMessage(operation, reported, options);
        }
        // The update callback may have stopped the tween or destroyed its object.
        if (!done || !tween.alive) {
            return;
        }
        tween.alive = false;
        if (!tween.onComplete.empty()) {
            GameObject* target = tween.completeTarget ? tween.completeTarget : tween.object;
            if (target) {
                const std::string operation = tween.onComplete;
                target->SendMessage(operation);
            }
        }
    }

    std::vector<std::unique_ptr<TweenRecord>> tweens_;
    TweenId nextId_ = 1;
    double lastTime_;  // the game clock at the last step
};

TweenSystem* Find(const World& world) { return dynamic_cast<TweenSystem*>(world.System(FramePhase::Tweens)); }

TweenSystem* FindOrInstall(World& world) {
    if (TweenSystem* system = Find(world)) {
        return system;
    }
    if (world.System(FramePhase::Tweens)) {
        Log::Write("Tweens cannot run: another module holds the frame's tween step");
        return nullptr;
    }
    auto system = std::make_unique<TweenSystem>(world.Clock().time);
    TweenSystem* installed = system.get();
    world.InstallSystem(FramePhase::Tweens, std::move(system));
    return installed;
}

TweenRecord* Lookup(const World* world, TweenId id) {
    if (!world || id == 0) {
        return nullptr;
    }
    TweenSystem* system = Find(*world);
    return system ? system->Get(id) : nullptr;
}

}  // namespace

// --- TweenHandle ---

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (TweenRecord* tween = Lookup(world_, id_)) {
        tween->delay = CheckedSeconds(seconds, *tween->object, "delay");
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(std::string_view name) {
    if (TweenRecord* tween = Lookup(world_, id_)) {
        tween->ease = Easing::ByName(name);
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (TweenRecord* tween = Lookup(world_, id_)) {
        tween->ease = ease;
    }
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::string_view operation) {
    if (TweenRecord* tween = Lookup(world_, id_)) {
        tween->onUpdate = std::string(operation);
        tween->updateReported = false;
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::string_view operation) {
    if (TweenRecord* tween = Lookup(world_, id_)) {
        tween->onComplete = std::string(operation);
    }
    return *this;
}

TweenHandle& TweenHandle::OnUpdateTarget(GameObject& target) {
    if (TweenRecord* tween = Lookup(world_, id_)) {
        tween->updateTarget = &target;
    }
    return *this;
}

TweenHandle& TweenHandle::OnCompleteTarget(GameObject& target) {
    if (TweenRecord* tween = Lookup(world_, id_)) {
        tween->completeTarget = &target;
    }
    return *this;
}

bool TweenHandle::IsRunning() const { return Lookup(world_, id_) != nullptr; }

void TweenHandle::Stop() {
    if (TweenRecord* tween = Lookup(world_, id_)) {
        tween->alive = false;
    }
}

// --- Tween ---

namespace {

// Records a new tween and gives its id; 0 when it cannot run.
TweenId StartTween(GameObject& object, TweenKind kind, Vec3 to, float fromValue, float toValue,
                   float seconds) {
    if (object.IsDestroyed()) {
        Log::Write(std::string("A ") + KindName(kind) + " tween was not started: '" + object.name +
                   "' is destroyed");
        return 0;
    }
    World& world = object.GetWorld();
    TweenSystem* system = FindOrInstall(world);
    if (!system) {
        return 0;
    }
    TweenRecord record;
    record.kind = kind;
    record.object = &object;
    record.to = to;
    record.fromValue = fromValue;
    record.toValue = toValue;
    record.duration = CheckedSeconds(seconds, object, "duration");
    record.startFrame = world.Clock().frameCount;
    return system->Add(std::move(record));
}

}  // namespace

TweenHandle Tween::MoveLocal(GameObject& object, Vec3 to, float seconds) {
    return {object.GetWorld(), StartTween(object, TweenKind::MoveLocal, to, 0.0f, 0.0f, seconds)};
}

TweenHandle Tween::Move(GameObject& object, Vec3 to, float seconds) {
    return {object.GetWorld(), StartTween(object, TweenKind::MoveWorld, to, 0.0f, 0.0f, seconds)};
}

TweenHandle Tween::Scale(GameObject& object, Vec3 to, float seconds) {
    return {object.GetWorld(), StartTween(object, TweenKind::Scale, to, 0.0f, 0.0f, seconds)};
}

TweenHandle Tween::Value(GameObject& object, float from, float to, float seconds) {
    return {object.GetWorld(), StartTween(object, TweenKind::Value, Vec3{}, from, to, seconds)};
}

void Tween::StopAll(GameObject& object) {
    if (TweenSystem* system = Find(object.GetWorld())) {
        system->StopAll(object);
    }
}

bool Tween::IsRunning(const GameObject& object) {
    const TweenSystem* system = Find(object.GetWorld());
    return system && system->IsRunning(object);
}

std::size_t Tween::Count(const World& world) {
    const TweenSystem* system = Find(world);
    return system ? system->Count() : 0;
}

}  // namespace kestrava
