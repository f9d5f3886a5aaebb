#include "engine/Routine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Component.h"
#include "engine/Log.h"

namespace kestrava {
namespace {

// Game time accumulates frame steps in a double; a wait that should end on a frame boundary
// must not slip one frame because of rounding. Waits are mostly written as float literals
// (Seconds(0.1f) is 0.100000001 s), so the allowance covers a float's rounding of a few seconds;
// it is still far below the shortest frame step (1/60 s at a time scale of 0.001 is 1.7e-5 s).
constexpr double WaitTolerance = 1e-6;

RoutineTask& TaskOf(Routine::Handle h) { return *h.promise().task; }

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
    RoutineTask& task = TaskOf(awaiting);
    promise_type& child = handle_.promise();
    child.task = &task;
    child.continuation = awaiting;
    task.current = handle_;
    return handle_;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    RoutineTask& task = *promise.task;
    if (promise.continuation && !task.cancelled) {
        task.current = promise.continuation;
        return promise.continuation;
    }
    task.done = true;
    task.scheduler->anyOver_ = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() const noexcept {
    const std::string what = Log::CurrentException();
    const Component* owner = task ? task->owner : nullptr;
    Log::Error("Routine of " + (owner ? owner->Describe() : std::string("?")) +
               " stopped by an exception: " + what);
    if (task) {
        task->cancelled = true;
        task->scheduler->anyOver_ = true;
    }
}

void Seconds::await_suspend(Routine::Handle h) const noexcept {
    RoutineTask& task = TaskOf(h);
    task.wait = RoutineTask::Wait::Seconds;
    task.until = task.scheduler->Now() + seconds;
    task.waitFrame = task.scheduler->Frame();
    task.current = h;
    task.scheduler->nextDue_ = std::min(task.scheduler->nextDue_, task.until);
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    RoutineTask& task = TaskOf(h);
    task.wait = RoutineTask::Wait::NextFrame;
    task.waitFrame = task.scheduler->Frame();
    task.current = h;
    task.scheduler->nextDue_ = -std::numeric_limits<double>::infinity();
}

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    RoutineTask& task = TaskOf(h);
    task.wait = RoutineTask::Wait::EndOfFrame;
    task.scheduler->anyAtEndOfFrame_ = true;
    task.waitFrame = task.scheduler->Frame();
    task.current = h;
}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.Valid()) {
        return 0;
    }
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->owner = &owner;
    task->root = routine.Release();
    task->current = task->root;
    task->scheduler = this;
    task->root.promise().task = task.get();
    RoutineTask& started = *task;
    tasks_.push_back(std::move(task));
    const RoutineId id = started.id;
    Resume(started);
    return id;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    task.running = true;
    task.wait = RoutineTask::Wait::Running;
    ++depth_;
    task.current.resume();
    --depth_;
    task.running = false;
    Collect();
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& task : tasks_) {
        if (task->id == id) {
            task->cancelled = true;
            anyOver_ = true;
        }
    }
    Collect();
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& task : tasks_) {
        if (task->owner == &owner) {
            task->cancelled = true;
            anyOver_ = true;
        }
    }
    Collect();
}

void RoutineScheduler::StopEverything() {
    for (auto& task : tasks_) {
        task->cancelled = true;
        anyOver_ = true;
    }
    Collect();
}

void RoutineScheduler::ResumeDue() {
    if (time_ + WaitTolerance < nextDue_) {
        Collect();  // no wait has ended yet
        return;
    }
    // The waits that go on fold their ends in below; those begun from now on, as they begin.
    nextDue_ = std::numeric_limits<double>::infinity();
    const auto goesOn = [&](const RoutineTask& task) {
        if (task.wait == RoutineTask::Wait::NextFrame) {
            nextDue_ = -std::numeric_limits<double>::infinity();
        } else if (task.wait == RoutineTask::Wait::Seconds) {
            nextDue_ = std::min(nextDue_, task.until);
        }
    };
    ++depth_;
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        if (task.done || task.cancelled || task.running) {
            continue;
        }
        const bool due = task.waitFrame < frame_ &&
                         ((task.wait == RoutineTask::Wait::NextFrame) ||
                          (task.wait == RoutineTask::Wait::Seconds && time_ + WaitTolerance >= task.until));
        if (due) {
            Resume(task);
        } else {
            goesOn(task);
        }
    }
    --depth_;
    Collect();
}

void RoutineScheduler::ResumeEndOfFrame() {
    if (!anyAtEndOfFrame_) {
        Collect();
        return;
    }
    anyAtEndOfFrame_ = false;  // set again by any routine that waits for the end of a frame now
    ++depth_;
    // Only the routines already waiting when the frame ends; one that waits for the end of
    // the frame again resumes at the end of the next one.
    // The list is kept from frame to frame, so that most frames allocate nothing.
    std::vector<RoutineTask*> waiting;
    waiting.swap(endOfFrameScratch_);
    waiting.clear();
    for (auto& task : tasks_) {
        if (task->wait == RoutineTask::Wait::EndOfFrame && !task->done && !task->cancelled) {
            waiting.push_back(task.get());
        }
    }
    for (RoutineTask* task : waiting) {
        if (!task->done && !task->cancelled && task->wait == RoutineTask::Wait::EndOfFrame) {
            Resume(*task);
        }
    }
    waiting.clear();
    endOfFrameScratch_.swap(waiting);
    --depth_;
    Collect();
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(std::count_if(
        tasks_.begin(), tasks_.end(), [](const auto& task) { return !task->done && !task->cancelled; }));
}

bool RoutineScheduler::HasRoutines(const Component& owner) const {
    return std::any_of(tasks_.begin(), tasks_.end(), [&](const auto& task) {
        return task->owner == &owner && !task->done && !task->cancelled;
    });
}

void RoutineScheduler::CollectOver() {
    anyOver_ = false;  // set again by any routine that ends while the bodies below are destroyed
    std::vector<std::unique_ptr<RoutineTask>> finished;
    auto split = std::stable_partition(tasks_.begin(), tasks_.end(),
                                       [](const auto& task) { return !task->done && !task->cancelled; });
    std::move(split, tasks_.end(), std::back_inserter(finished));
    tasks_.erase(split, tasks_.end());
    // Destroying a body runs destructors of its locals, which may stop more routines.
    for (auto& task : finished) {
        task->root.destroy();
    }
}

}  // namespace kestrava
