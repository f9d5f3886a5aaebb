/*
 * Steps a world's animators in ascending creation number, one pass per Step call. Animation
 * callbacks may create or destroy animators in the middle of that pass, so stepping_ decides how
 * Add and Remove behave: outside a pass they edit the main list at once, inside one they leave
 * work behind for Merge. Step clears the flag and runs Merge before it returns, so the next pass
 * starts from a sorted list without gaps.
 */
#include "engine/AnimatorSystem.h"

#include <algorithm>
#include <memory>

#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace kestrava {

AnimatorSystem& AnimatorSystem::In(World& world) {
    FrameSystem* installed = world.System(FramePhase::Animation);
    // The cast of a null pointer gives null, so an empty phase and one held by another kind of
    // system both go on to the installation below.
    if (auto* system = dynamic_cast<AnimatorSystem*>(installed)) {
        return *system;
    }
    if (installed) {
        Log::Write("AnimatorSystem: another system held the animation phase and is replaced");
    }
    auto system = std::make_unique<AnimatorSystem>();
    // Taken before the move, which empties the unique_ptr; the system itself stays at the same
    // address.
    AnimatorSystem& added = *system;
    world.InstallSystem(FramePhase::Animation, std::move(system));
    return added;
}

void AnimatorSystem::Add(Animator& animator) {
    std::vector<Animator*>& list = stepping_ ? joining_ : animators_;
    // Both lists are searched, so adding an animator twice keeps one entry, even when the second
    // call comes during a pass.
    if (std::find(animators_.begin(), animators_.end(), &animator) != animators_.end() ||
        std::find(joining_.begin(), joining_.end(), &animator) != joining_.end()) {
        return;
    }
    // Keep creation order: an object that was inactive at creation wakes (and joins) late.
    auto later = std::upper_bound(
        list.begin(), list.end(), animator.creation_,
        [](std::uint64_t creation, const Animator* a) { return a && creation < a->creation_; });
    // With creation numbers 1, 4 and 9 in the list, number 6 goes in before 9.
    list.insert(later, &animator);
}

std::size_t AnimatorSystem::Count() const {
    return joining_.size() + static_cast<std::size_t>(std::count_if(animators_.begin(), animators_.end(),
                                                                    [](const Animator* a) { return a; }));
}

void AnimatorSystem::Step(World& world) {
    const float deltaTime = world.Clock().deltaTime;
    stepping_ = true;
    // The list keeps its size during the pass: newcomers wait in joining_, the destroyed leave a
    // null that is read when its turn comes.
    for (Animator* animator : animators_) {
        // Looked up at each turn, so an animator disabled by an earlier one's callback is skipped
        // in this same pass.
        if (animator && animator->IsActiveAndEnabled()) {
            animator->Step(deltaTime);
        }
    }
    stepping_ = false;
    if (gap_ || !joining_.empty()) {
        Merge();
    }
}

void AnimatorSystem::OnComponentDestroyed(Component& component) { Remove(component); }

void AnimatorSystem::Remove(const Component& component) {
    // Compares addresses as Component pointers, so a component that is no animator matches
    // nothing.
    auto same = [&](const Animator* a) { return a && static_cast<const Component*>(a) == &component; };
    joining_.erase(std::remove_if(joining_.begin(), joining_.end(), same), joining_.end());
    if (stepping_) {
        std::replace_if(animators_.begin(), animators_.end(), same, nullptr);
        gap_ = true;
    } else {
        animators_.erase(std::remove_if(animators_.begin(), animators_.end(), same), animators_.end());
    }
}

void AnimatorSystem::Merge() {
    // The nulls must go first, because the comparison below reads creation_ without testing the
    // pointer.
    animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
    gap_ = false;
    for (Animator* animator : joining_) {
        auto later = std::upper_bound(
            animators_.begin(), animators_.end(), animator->creation_,
            [](std::uint64_t creation, const Animator* a) { return creation < a->creation_; });
        animators_.insert(later, animator);
    }
    joining_.clear();
}

}  // namespace kestrava
