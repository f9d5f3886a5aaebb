#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ComponentQueue.h"
#include "engine/FrameSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace kestrava {

class AudioDevice;
class FrameHooks;
class ModelLibrary;
class PictureLibrary;
struct Services;

// Everything that lives in one run of the game: the scene objects, the clock, input, the random
// source, the routines, the scenes and the outside services; and the frame that runs them.
//
// Each frame, in this order:
//   1. the backend delivers input;            2. time advances;
//   3. Start of components not started yet;   4. Update;
//   5. routines whose wait has ended resume;  6. animation state machines advance;
//   7. tweens advance;                        8. LateUpdate;
//   9. the backend renders;                   10. routines waiting for the end of the frame resume;
//   11. objects marked for destruction go, then a requested scene load is carried out.
class World {
public:
    explicit World(std::uint64_t seed = 1);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // --- Objects ---

    // A new active object, at the root or under `parent`.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Destroys the object and everything below it at the end of this frame.
    void Destroy(GameObject& object);
    // Destroys it now. Asked from inside a component's callback (an update, a message, a
    // routine), where the caller may still be running on the object, it waits for the end of
    // the frame like Destroy.
    void DestroyImmediate(GameObject& object);
    // The first active object with this name, or null.
    GameObject* Find(std::string_view name) const;
    // The first object with this name, active or not, or null.
    GameObject* FindIncludingInactive(std::string_view name) const;
    // The first component of type T in the world (on an active object unless asked otherwise).
    template <typename T>
    T* FindComponent(bool includeInactive = false) const {
        for (const auto& object : objects_) {
            if (object->destroyed_ || (!includeInactive && !object->ActiveInHierarchy())) {
                continue;
            }
            if (T* found = object->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    std::size_t ObjectCount() const { return objects_.size(); }
    // A number that changes whenever an object or a component comes or goes, is activated or
    // enabled, or an object moves to another parent; no two worlds ever share a value, so a value
    // seen again means the same world with the same objects (what a cached walk may rely on).
    std::uint64_t StructureVersion() const { return structureVersion_; }
    // The same for components alone: it changes when one is added or destroyed (and then the
    // structure version changes too).
    std::uint64_t ComponentsVersion() const { return componentsVersion_; }
    // The same for the shape of the object tree: it changes when an object goes or moves to another
    // parent, or a component comes or goes; not when one is activated or enabled, so a walk kept by
    // it reads those flags afresh.
    std::uint64_t HierarchyVersion() const { return hierarchyVersion_; }
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }

    // While a build scope is open, new components wake only when the outermost scope closes, so
    // a builder can set their fields first. Scene loads open one; prefab-like builders may too.
    class BuildScope {
    public:
        explicit BuildScope(World& world) : world_(&world) { ++world_->buildDepth_; }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
        ~BuildScope() { world_->EndBuild(); }

    private:
        World* world_;
    };
    bool IsBuilding() const { return buildDepth_ > 0; }

    // --- The frame ---

    // Runs one frame after `unscaledDelta` seconds of real time.
    void Frame(double unscaledDelta);
    // The backend's input and render steps; none means no input and no picture.
    void SetHooks(FrameHooks* hooks) { hooks_ = hooks; }
    // Whether anybody sees the frames (true at first). A world whose frames are not shown, such as
    // the balance tool's, leaves out the updates of the components that only feed the picture
    // (Component::OnlyFeedsThePicture): what the game decides is the same either way, and what
    // would have been drawn is left as it stood. Shown again, they go on from where they stood.
    void SetFramesShown(bool shown);
    bool FramesShown() const { return framesShown_; }

    // --- Facilities ---

    Time& Clock() { return time_; }
    const Time& Clock() const { return time_; }
    Input& GetInput() { return input_; }
    Random& GetRandom() { return random_; }
    RoutineScheduler& Routines() { return routines_; }
    SceneManager& Scenes() { return scenes_; }
    Services& GetServices() { return *services_; }
    // Replaces the outside services (a backend installs its own at start).
    void SetServices(std::unique_ptr<Services> services);
    // The sound output. A world starts with a silent one that keeps play state in memory.
    AudioDevice& Audio() { return *audio_; }
    const AudioDevice& Audio() const { return *audio_; }
    // Replaces the sound output (a backend installs its own at start); the game's sounds and the
    // master volume move over to it, sounds playing on the old one end. A device that reports itself
    // unavailable is taken all the same and one log line says the game runs in silence; null puts
    // the silent output back.
    void SetAudio(std::unique_ptr<AudioDevice> device);

    // The game's pictures, which images name: painted once by the game and shared by every world
    // of the run; a world starts with none.
    const PictureLibrary& Pictures() const { return *pictures_; }
    // Hands the world the game's pictures (null: none).
    void SetPictures(std::shared_ptr<const PictureLibrary> pictures);
    // The game's models, which figures and mesh renderers name: built once by the game and
    // shared by every world of the run; a world starts with none.
    const ModelLibrary& Models() const { return *models_; }
    // Hands the world the game's models (null: none).
    void SetModels(std::shared_ptr<const ModelLibrary> models);

    // Loads a scene at once, outside a frame (a backend's first scene, tests).
    void LoadSceneNow(std::string_view name);

    FrameSystem* System(FramePhase phase) const { return systems_[Index(phase)].get(); }
    void InstallSystem(FramePhase phase, std::unique_ptr<FrameSystem> system);

    // Runs a component callback; an exception is written to the log and goes no further.
    template <typename F>
    void Guard(const Component& component, std::string_view what, F&& call) {
        ++callbackDepth_;
        try {
            call();
        } catch (...) {
            ReportException(component, what);
        }
        --callbackDepth_;
    }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    static constexpr std::size_t Index(FramePhase phase) { return static_cast<std::size_t>(phase); }

    void Register(Component& component);
    // Puts the component in or out of the start, update and late-update queues, as its state
    // now says; called on every change of that state (woken, started, enabled, activated, gone).
    void Track(Component& component);
    // The same for a change that leaves the structure as it was (a late update set aside).
    void Queue(Component& component);
    void Wake(Component& component);
    void NotifyEnabled(Component& component);
    void NotifyDisabled(Component& component);
    void EndBuild();
    void RunStarts();
    void DestroyPending();
    void DestroyTree(GameObject& object);
    void ReportException(const Component& component, std::string_view what) const;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::uint64_t nextOrder_ = 0;  // creation order of the next component
    std::uint64_t structureVersion_;
    std::uint64_t componentsVersion_;
    std::uint64_t hierarchyVersion_;
    void StructureChanged();
    void HierarchyChanged();
    // Woken, enabled on an active object and not started yet.
    ComponentQueue starting_;
    // Started, enabled on an active object, and with an Update (or a LateUpdate) of their own.
    ComponentQueue updating_;
    ComponentQueue lateUpdating_;
    std::vector<Component*> pendingWake_;
    std::vector<GameObject*> pendingDestroy_;
    int buildDepth_ = 0;
    bool framesShown_ = true;
    int callbackDepth_ = 0;  // component callbacks running now (nested messages count each)

    Time time_;
    Input input_;
    Random random_;
    RoutineScheduler routines_;
    SceneManager scenes_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<AudioDevice> audio_;  // after time_: the silent output reads the clock
    std::shared_ptr<const PictureLibrary> pictures_;
    std::shared_ptr<const ModelLibrary> models_;
    std::array<std::unique_ptr<FrameSystem>, static_cast<std::size_t>(FramePhase::Count)> systems_;
    FrameHooks* hooks_ = nullptr;
};

// A component's ways to its world's clock and input, defined here where the world is known whole:
// a file that asks for them includes this header.
inline Time& Component::Clock() const { return GetWorld().Clock(); }
inline Input& Component::GetInput() const { return GetWorld().GetInput(); }

}  // namespace kestrava
