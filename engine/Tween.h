#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Easing.h"
#include "engine/Math.h"

// Tweens: an object's position or scale, or a plain number, carried from where it is to where it
// should be over a time, along a named curve. A tween is told once and then runs by itself:
//
//     Tween::Scale(locket, Vec3::One(), 0.5f).SetEase("easeOutBack").OnComplete("ScaleDone");
//     Tween::Value(panel, 0.0f, 1.0f).OnUpdate("UpdateDisappear").OnComplete("Disappeared");
//
// The rules every tween keeps:
// - Time is game time: the time scale slows tweens with everything else and 0 freezes them.
// - A tween's first step is in the frame after the one that started it, in that frame's tween
//   step (after animation, before the late update). Its clock starts when it is started, and the
//   first game time that passes after that moment is the next frame's, so a 0.5 s tween ends in
//   the same frame as a 0.5 s routine wait started alongside it; the frame that starts it still
//   shows the object where the game put it; and a tween started from another tween's callback
//   needs no special case.
// - A move or scale tween starts from wherever the object is when it begins to move, that is
//   after its delay.
// - On its last step the tween sets its end value exactly (not an eased approximation), sends its
//   update message with that value, then its completion message, once.
// - Messages go through the one named-message dispatcher: the update message carries the current
//   value as a float (a value tween's value; for a move or scale tween the eased fraction of the
//   way, 1 at the end), the completion message carries nothing. Both go to the tween's object
//   unless another target is given, and both require a receiver: a missing one writes a log line
//   (the update's only on its first step, not at every frame). Like every message, neither reaches
//   an inactive object.
// - A new tween never cancels an earlier one, even on the same property: both run, each writes
//   the property in its step, oldest first, so the newest one is what the player sees while they
//   overlap; if the newer one ends first, the object goes back to the older one's path at the point
//   that one has reached.
// - While the tween's object is inactive the tween waits (its time does not run and it sends
//   nothing); it carries on when the object is active again. A tween whose object is destroyed is
//   dropped without its completion message; a destroyed target simply receives nothing.
// - Stopping tweens (StopAll, TweenHandle::Stop) leaves the property where it is and sends
//   nothing.
namespace kestrava {

class GameObject;
class World;

using TweenId = std::uint64_t;

// A started tween, to configure it right after starting it (each setter returns the handle, so
// settings chain) or to stop it later. A handle to a finished or stopped tween does nothing.
// Settings made after the tween has begun take effect from its next step.
class TweenHandle {
public:
    TweenHandle() = default;

    // Waits this many seconds of game time before moving; 0 by default, typically 0.3 or 2.
    TweenHandle& SetDelay(float seconds);
    // The curve by name ("easeOutQuad", "easeInQuad", "easeOutBack"); unknown names are logged
    // and give the default exponential ease-out.
    TweenHandle& SetEase(std::string_view name);
    TweenHandle& SetEase(Ease ease);
    // The operation called at every step with the current value as a float ("UpdateBar").
    TweenHandle& OnUpdate(std::string_view operation);
    // The operation called once at the end, with no argument ("BarTweenComplete").
    TweenHandle& OnComplete(std::string_view operation);
    // Sends the update / completion messages to `target` instead of the tween's object.
    TweenHandle& OnUpdateTarget(GameObject& target);
    TweenHandle& OnCompleteTarget(GameObject& target);

    // Whether the tween is still to finish (waiting out its delay counts).
    bool IsRunning() const;
    // Stops it where it is, without its completion message.
    void Stop();
    // Whether this handle names a tween at all (false when the tween could not be started).
    bool Valid() const { return id_ != 0; }
    TweenId Id() const { return id_; }

private:
    friend class Tween;
    TweenHandle(World& world, TweenId id) : world_(&world), id_(id) {}

    World* world_ = nullptr;
    TweenId id_ = 0;
};

// The tween facility of an object's world; it installs itself in the frame's tween step the first
// time it is used.
class Tween {
public:
    // The length of a tween that is given none, in seconds of game time.
    static constexpr float DefaultDuration = 1.0f;

    // Moves the object's local position (relative to its parent; a UI element's anchored
    // position) to `to` over `seconds`; typically 1.
    static TweenHandle MoveLocal(GameObject& object, Vec3 to, float seconds = DefaultDuration);
    // Moves the object's world position to `to` over `seconds`, whatever its parent does meanwhile.
    static TweenHandle Move(GameObject& object, Vec3 to, float seconds = DefaultDuration);
    // Scales the object's local scale to `to` over `seconds`; typically (1, 1, 1) over 0.5.
    static TweenHandle Scale(GameObject& object, Vec3 to, float seconds = DefaultDuration);
    // Carries a number from `from` to `to` over `seconds`, reported by the update message; it
    // belongs to `object` (it waits while the object is inactive and stops with StopAll on it).
    static TweenHandle Value(GameObject& object, float from, float to, float seconds = DefaultDuration);

    // Stops every tween of the object where it is, with no completion messages.
    static void StopAll(GameObject& object);
    // Whether the object has a tween still to finish.
    static bool IsRunning(const GameObject& object);
    // Tweens still to finish in the world (all objects).
    static std::size_t Count(const World& world);
};

}  // namespace kestrava
