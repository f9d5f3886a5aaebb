#pragma once

#include <coroutine>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

// Timed routines: straight-line code with waits, on C++20 coroutines.
//
//     Routine HeroScript::TigerPreparingAttack() {
//         co_await Seconds(0.11f);
//         ...
//     }
//
// A routine does nothing until a component starts it (Component::StartRoutine); the first
// step then runs at once, and the starting component owns it: it ends when that component
// stops all its routines or its object is deactivated or destroyed. Starting a routine never
// cancels another one. A routine may co_await another Routine, which runs as its sub-step under
// the same owner.
namespace kestrava {

class Component;
class RoutineScheduler;
struct RoutineTask;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;           // the scheduled routine this frame belongs to
        std::coroutine_handle<> continuation;  // the routine that awaits this one, if any

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const noexcept;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Whether this holds a routine body that has not been handed to the scheduler yet.
    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it as a sub-step of the awaiting one.
    bool await_ready() const noexcept { return !handle_; }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

    Handle handle_;
};

// Waits the given seconds of game time (scaled by the time scale; stalls at time scale 0).
// Resumes at the earliest in the next frame.
struct Seconds {
    explicit Seconds(double duration) : seconds(duration) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits for the next frame's routine step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits for the end of the current frame, after it has been rendered.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Identifies a started routine, to stop it alone.
using RoutineId = std::uint64_t;

// A started routine: its owner, what it waits for, and the innermost step to resume.
struct RoutineTask {
    enum class Wait { Running, Seconds, NextFrame, EndOfFrame };

    RoutineId id = 0;
    Component* owner = nullptr;
    Routine::Handle root;             // the outermost body; destroying it destroys the chain
    std::coroutine_handle<> current;  // the innermost body, resumed when the wait ends
    RoutineScheduler* scheduler = nullptr;
    Wait wait = Wait::Running;
    double until = 0.0;       // game time at which a Seconds wait ends
    long long waitFrame = 0;  // frame in which the wait began
    bool running = false;
    bool done = false;
    bool cancelled = false;
};

// Runs the routines of one world, oldest first.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Hands a routine to `owner` and runs its first step at once; 0 when nothing was started.
    RoutineId Start(Component& owner, Routine routine);
    // Ends one routine (at once if it is waiting; after its current step if it is running).
    void Stop(RoutineId id);
    // Ends every routine `owner` started.
    void StopAll(const Component& owner);
    // Ends every routine.
    void StopEverything();
    // Resumes the routines whose Seconds or NextFrame wait has ended (frame step 5).
    void ResumeDue();
    // Resumes the routines waiting for the end of the frame (frame step 10).
    void ResumeEndOfFrame();
    // Routines still alive (waiting or running).
    std::size_t Count() const;
    // Whether a routine is running its step right now.
    bool Running() const { return depth_ > 0; }
    // Whether `owner` has a live routine.
    bool HasRoutines(const Component& owner) const;

    // The clock the waits read; set by the world before every frame step.
    void SetClock(double time, long long frame) {
        time_ = time;
        frame_ = frame;
    }
    double Now() const { return time_; }
    long long Frame() const { return frame_; }

private:
    friend struct Seconds;
    friend struct NextFrame;
    friend struct EndOfFrame;
    friend class Routine;

    void Resume(RoutineTask& task);
    // Frees the bodies of ended routines. A routine's body is never destroyed while any routine
    // is running: the running one may be the very body, or hold it as a sub-step. Most frames end
    // no routine: then there is nothing to move or free, which is seen here without a call.
    void Collect() {
        if (depth_ == 0 && anyOver_) {
            CollectOver();
        }
    }
    void CollectOver();

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::vector<RoutineTask*> endOfFrameScratch_;  // ResumeEndOfFrame's list, kept between frames
    RoutineId nextId_ = 1;
    double time_ = 0.0;
    long long frame_ = 0;
    int depth_ = 0;  // nesting of Resume calls; collection waits until the outermost returns
    // Most frames no routine ends and none waits for the end of the frame: these say when a look
    // through every routine may find one (set when it may, cleared by the look).
    bool anyOver_ = false;
    bool anyAtEndOfFrame_ = false;
    // No Seconds wait ends before this game time and no routine waits for the next frame (minus
    // infinity when one does): until the clock reaches it, ResumeDue has nothing to look for.
    // Lowered by every new wait, worked out again by each look through the routines.
    double nextDue_ = std::numeric_limits<double>::infinity();
};

}  // namespace kestrava
