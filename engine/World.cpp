/*
 * Keeps a game's objects and frame systems, and runs each frame's steps in a fixed order. A
 * component is registered, woken and then started; Queue works out from its flags which of the
 * start, update and late-update queues it belongs in, so a frame walks only the components with
 * something to do. Destroy merely notes an object, and the notes are worked off at the end of the
 * frame, before a requested scene is loaded. While a build is open, waking is held back until the
 * outermost one ends.
 */
#include "engine/World.h"

#include <algorithm>
#include <atomic>
#include <exception>

#include "engine/AudioDevice.h"
#include "engine/Log.h"
#include "engine/ModelLibrary.h"
#include "engine/NullAudioDevice.h"
#include "engine/PictureLibrary.h"
#include "engine/Platform.h"
#include "engine/Services.h"

namespace kestrava {
namespace {

// Structure versions are taken from one count for every world of the program.
std::uint64_t NextStructureVersion() {
    // Atomic, so worlds on different threads still draw different numbers, and a version seen in
    // one world never turns up in another.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

World::World(std::uint64_t seed)
    : structureVersion_(NextStructureVersion()),
      componentsVersion_(NextStructureVersion()),
      hierarchyVersion_(NextStructureVersion()),
      random_(seed),
      services_(std::make_unique<Services>()),
      audio_(std::make_unique<NullAudioDevice>(time_)),
      pictures_(std::make_shared<const PictureLibrary>()),
      models_(std::make_shared<const ModelLibrary>()) {}

World::~World() {
    // Routines go first, while the objects they belong to still exist.
    routines_.StopEverything();
    // Destroy the objects in reverse order of creation, each with its OnDisable and OnDestroy.
    while (!objects_.empty()) {
        // DestroyTree takes the whole tree out of `objects_`, so the last object is looked up
        // afresh on each turn.
        GameObject* last = objects_.back().get();
        DestroyTree(last->GetTransform().Root().GetGameObject());
    }
    // Systems outlive the objects, because DestroyTree still tells them about each component and
    // object that goes.
    for (auto& system : systems_) {
        system.reset();
    }
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    StructureChanged();
    // The list holds pointers, so references to objects stay good while it grows.
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& created = *objects_.back();
    if (parent) {
        created.transform_.SetParent(&parent->transform_, false);
    }
    return created;
}

void World::Destroy(GameObject& object) {
    if (!object.destroyed_ &&
        std::find(pendingDestroy_.begin(), pendingDestroy_.end(), &object) == pendingDestroy_.end()) {
        // The object is noted at most once and stays in the world until DestroyPending reaches it.
        pendingDestroy_.push_back(&object);
    }
}

void World::DestroyImmediate(GameObject& object) {
    // While a callback or routine runs, the destruction is put off: the running code may belong to
    // the very object that would be freed.
    if (callbackDepth_ > 0 || routines_.Running()) {
        Destroy(object);
    } else if (!object.destroyed_) {
        DestroyTree(object);
    }
}

GameObject* World::Find(std::string_view name) const {
    for (const auto& object : objects_) {
        // The list is in creation order, so the oldest active object wins when several share a
        // name.
        if (!object->destroyed_ && object->ActiveInHierarchy() && object->name == name) {
            return object.get();
        }
    }
    return nullptr;
}

GameObject* World::FindIncludingInactive(std::string_view name) const {
    for (const auto& object : objects_) {
        if (!object->destroyed_ && object->name == name) {
            return object.get();
        }
    }
    return nullptr;
}

void World::SetServices(std::unique_ptr<Services> services) {
    // Null is ignored and the present services stay.
    if (services) {
        services_ = std::move(services);
    }
}

void World::SetAudio(std::unique_ptr<AudioDevice> device) {
    if (!device) {
        device = std::make_unique<NullAudioDevice>(time_);
    }
    // Clips and listener gain are carried over while the old device still exists, so a change of
    // device keeps them.
    device->Clips() = std::move(audio_->Clips());
    device->SetListenerGain(audio_->ListenerGain());
    if (!device->IsAvailable()) {
        Log::Warning("No sound: " + device->Description() + "; the game plays on in silence");
    }
    audio_ = std::move(device);
}

void World::SetPictures(std::shared_ptr<const PictureLibrary> pictures) {
    // Null stands for an empty library, so the pointer is not left null.
    pictures_ = pictures ? std::move(pictures) : std::make_shared<const PictureLibrary>();
}

void World::SetModels(std::shared_ptr<const ModelLibrary> models) {
    models_ = models ? std::move(models) : std::make_shared<const ModelLibrary>();
}

void World::InstallSystem(FramePhase phase, std::unique_ptr<FrameSystem> system) {
    // There is one place per phase: installing a second system there destroys the first.
    systems_[Index(phase)] = std::move(system);
}

void World::Register(Component& component) {
    componentsVersion_ = NextStructureVersion();
    HierarchyChanged();
    // The numbers rise with each registration, and the queues get them as the component's place in
    // creation order.
    component.order_ = nextOrder_++;
    // Asked once here; Queue reads the stored flag from then on.
    component.pictureOnly_ = component.OnlyFeedsThePicture();
    Track(component);
}

void World::SetFramesShown(bool shown) {
    if (framesShown_ == shown) {
        return;
    }
    framesShown_ = shown;
    // Not a change of the world's structure: the UI's cached walks stay valid.
    for (const auto& object : objects_) {
        for (const auto& component : object->components_) {
            if (component->pictureOnly_) {
                Queue(*component);
            }
        }
    }
}

void World::StructureChanged() { structureVersion_ = NextStructureVersion(); }

void World::HierarchyChanged() { hierarchyVersion_ = NextStructureVersion(); }

void World::Track(Component& component) {
    // Marks the structure as changed as well; a change that should leave cached walks valid calls
    // Queue directly, as SetFramesShown does.
    StructureChanged();
    Queue(component);
}

void World::Queue(Component& component) {
    const bool live =
        component.enabled_ && !component.destroyed_ && component.gameObject_->ActiveInHierarchy();
    // A component that only feeds the picture still gets its Start while frames are not shown, but
    // no Update or LateUpdate.
    const bool called = live && component.started_ && (framesShown_ || !component.pictureOnly_);
    // Each queue is searched only when the component joins or leaves it: most changes (an object
    // switched on before its components start, a sound falling silent) touch one queue at most.
    const auto place = [&](ComponentQueue& queue, bool& member, bool wanted) {
        if (member != wanted) {
            queue.Set(component, component.order_, wanted);
            member = wanted;
        }
    };
    // A live, awoken component waits in `starting_` alone. Once RunStarts sets `started_`, the
    // same call takes it out and puts it into the update queues, so its first Update comes in the
    // frame of its Start.
    place(starting_, component.starting_, live && component.awoken_ && !component.started_);
    place(updating_, component.updating_, called && !component.noUpdate_);
    place(lateUpdating_, component.lateUpdating_,
          called && !component.noLateUpdate_ && !component.lateUpdateIdle_);
}

void World::Wake(Component& component) {
    if (component.destroyed_) {
        return;
    }
    if (IsBuilding()) {
        // Noted once however often it is asked for, so that EndBuild wakes it a single time.
        if (std::find(pendingWake_.begin(), pendingWake_.end(), &component) == pendingWake_.end()) {
            pendingWake_.push_back(&component);
        }
        return;
    }
    if (!component.awoken_) {
        // Set before the call, so a Wake that arrives from inside Awake does not run it again.
        component.awoken_ = true;
        Track(component);
        Guard(component, "Awake", [&] { component.Awake(); });
    }
    // Also reached by a component woken earlier, which then gets OnEnable without a second Awake.
    NotifyEnabled(component);
}

void World::NotifyEnabled(Component& component) {
    // `enableNotified_` pairs the two messages: no second OnEnable until NotifyDisabled has
    // cleared it, and no OnDisable without an OnEnable before. A component that switches itself
    // off in Awake gets neither.
    if (component.awoken_ && component.enabled_ && !component.enableNotified_ && !component.destroyed_ &&
        component.gameObject_->ActiveInHierarchy()) {
        component.enableNotified_ = true;
        Guard(component, "OnEnable", [&] { component.OnEnable(); });
    }
}

void World::NotifyDisabled(Component& component) {
    if (component.enableNotified_) {
        component.enableNotified_ = false;
        Guard(component, "OnDisable", [&] { component.OnDisable(); });
    }
}

void World::EndBuild() {
    if (--buildDepth_ > 0) {
        return;
    }
    // Wake in creation order; waking may create more components, which wake at once.
    std::vector<Component*> waking;
    // The list is emptied before anything wakes, because an Awake may open a build of its own and
    // fill it again.
    waking.swap(pendingWake_);
    for (Component* component : waking) {
        // Components of an object that is inactive by now stay unwoken here.
        if (component->gameObject_->ActiveInHierarchy()) {
            Wake(*component);
        }
    }
}

void World::RunStarts() {
    // Components created by a Start wait for the next frame; so do those that are not enabled on
    // an active object yet, which join the queue when they are.
    starting_.Walk(nextOrder_, [&](Component& component) {
        // Marked before the call, so Start is not run again even if it fails.
        component.started_ = true;
        Track(component);
        Guard(component, "Start", [&] { component.Start(); });
    });
}

void World::Frame(double unscaledDelta) {
    // 1. input
    input_.BeginFrame();
    if (hooks_) {
        hooks_->PollInput(input_);
    }
    // 2. time
    time_.Advance(unscaledDelta);
    ++time_.frameCount;
    // Set before Start and Update, so that routines started there find this frame's time.
    routines_.SetClock(time_.time, time_.frameCount);
    // 3. Start
    RunStarts();
    // 4. Update: components started by now, in creation order.
    updating_.Walk(nextOrder_, [&](Component& component) {
        Guard(component, "Update", [&] { component.Update(); });
        // A flag raised by the end of the call makes Track take the component out of the queue,
        // and later frames pass it by.
        if (component.noUpdate_) {
            Track(component);
        }
    });
    // 5. routines
    routines_.ResumeDue();
    // 6. animation, 7. tweens
    for (FramePhase phase : {FramePhase::Animation, FramePhase::Tweens}) {
        if (FrameSystem* system = systems_[Index(phase)].get()) {
            system->Step(*this);
        }
    }
    // 8. LateUpdate
    lateUpdating_.Walk(nextOrder_, [&](Component& component) {
        Guard(component, "LateUpdate", [&] { component.LateUpdate(); });
        if (component.noLateUpdate_) {
            Track(component);
        }
    });
    // 9. render
    if (hooks_) {
        hooks_->Render(*this);
    }
    // 10. end of frame
    routines_.ResumeEndOfFrame();
    // 11. destruction, then a requested scene load
    DestroyPending();
    if (scenes_.pending_) {
        // The name is copied and the request cleared before loading, so a builder that asks for
        // another scene leaves a request for the next frame instead of losing it.
        const std::string name = *scenes_.pending_;
        scenes_.pending_.reset();
        LoadSceneNow(name);
    }
}

void World::LoadSceneNow(std::string_view name) {
    auto it = scenes_.builders_.find(name);
    if (it == scenes_.builders_.end()) {
        Log::Error("Scene '" + std::string(name) +
                   "' cannot be loaded: no such scene is built into the game; staying in '" +
                   scenes_.active_ + "'");
        return;
    }
    // Unload: every root object that is not kept, newest first.
    std::vector<GameObject*> roots;
    // Roots are gathered before any is destroyed, since DestroyTree removes entries from the list
    // being walked.
    for (const auto& object : objects_) {
        if (!object->destroyed_ && !object->transform_.Parent() && !object->keepOnLoad_) {
            roots.push_back(object.get());
        }
    }
    std::reverse(roots.begin(), roots.end());
    for (GameObject* root : roots) {
        DestroyTree(*root);
    }
    scenes_.active_ = std::string(name);
    static std::atomic<std::uint64_t> loads{0};
    // Counted over all worlds, so loading the same scene again still gives a new number.
    scenes_.loadId_ = ++loads;
    SceneManager::Builder builder = it->second;  // the builder may register scenes
    // The scope closes after the handlers below, so what a failed builder had already made is
    // still woken.
    BuildScope scope(*this);
    try {
        builder(*this);
    } catch (const std::exception& e) {
        Log::Error("Building scene '" + std::string(name) + "' failed: " + e.what());
    } catch (...) {
        Log::Error("Building scene '" + std::string(name) + "' failed");
    }
}

void World::DestroyPending() {
    // Taken from the front one at a time, because an OnDestroy may add objects and DestroyTree
    // removes entries from this same list.
    while (!pendingDestroy_.empty()) {
        GameObject* object = pendingDestroy_.front();
        pendingDestroy_.erase(pendingDestroy_.begin());
        if (!object->destroyed_) {
            DestroyTree(*object);
        }
    }
}

void World::DestroyTree(GameObject& object) {
    StructureChanged();
    HierarchyChanged();
    // Children first, then this object: disable, stop routines, OnDestroy, forget.
    while (!object.transform_.Children().empty()) {
        // The child leaves this list when its own call detaches it from its parent, which is what
        // ends the loop.
        DestroyTree(object.transform_.Children().back()->GetGameObject());
    }
    if (object.activeInHierarchy_) {
        // Lowered first, so that Track takes the components out of their queues before
        // BecameInactive is called.
        object.activeInHierarchy_ = false;
        for (auto& component : object.components_) {
            Track(*component);
        }
        object.BecameInactive();
    }
    // From here Find passes the object over and Destroy ignores it, even when called from its own
    // OnDestroy.
    object.destroyed_ = true;
    for (auto& component : object.components_) {
        routines_.StopAll(*component);
        // A component that never had its Awake gets no OnDestroy either.
        if (component->awoken_ && !component->destroyed_) {
            Guard(*component, "OnDestroy", [&] { component->OnDestroy(); });
        }
        component->destroyed_ = true;
        componentsVersion_ = NextStructureVersion();
        // Has to follow `destroyed_`: Queue then drops the component from every queue, which would
        // otherwise keep a pointer to freed memory.
        Track(*component);
        for (auto& system : systems_) {
            if (system) {
                system->OnComponentDestroyed(*component);
            }
        }
    }
    for (auto& system : systems_) {
        if (system) {
            system->OnObjectDestroyed(object);
        }
    }
    // Both waiting lists hold plain pointers, so the object and its components must leave them
    // before it is freed.
    pendingDestroy_.erase(std::remove(pendingDestroy_.begin(), pendingDestroy_.end(), &object),
                          pendingDestroy_.end());
    pendingWake_.erase(std::remove_if(pendingWake_.begin(), pendingWake_.end(),
                                      [&](Component* c) { return &c->GetGameObject() == &object; }),
                       pendingWake_.end());
    object.transform_.SetParent(nullptr, true);
    // Looked for from the newest: an unload destroys the objects newest first, children before
    // their parents, so the one going is at or near the end.
    auto it =
        std::find_if(objects_.rbegin(), objects_.rend(), [&](const auto& o) { return o.get() == &object; });
    if (it != objects_.rend()) {
        std::unique_ptr<GameObject> doomed = std::move(*it);
        // A reverse iterator's base() lies one past its element, hence the step by std::next. The
        // object is moved out first, so it is freed only when the list is whole again.
        objects_.erase(std::next(it).base());
        doomed.reset();
    }
}

void World::ReportException(const Component& component, std::string_view what) const {
    Log::Write(component.Describe() + " " + std::string(what) +
               " stopped by an exception: " + Log::CurrentException());
}

}  // namespace kestrava
