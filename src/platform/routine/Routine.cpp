/*
 * Connects co_await to the scheduler: a wait's await_suspend stores a RoutineWait in the
 * suspending routine's promise, and the scheduler tests it later to decide when to resume. Clock
 * and frame waits hold an absolute target, not a countdown. A coroutine frame has one owner at a
 * time, first the Routine, then the RoutineRecord made when it is started.
 */
#include "platform/routine/Routine.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/time/Time.h"

namespace bw {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown here only to learn its type. Nothing leaves this function, so the coroutine
        // reaches its final suspend and counts as finished, and a routine awaiting it resumes
        // normally.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        log::Error(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        log::Error("routine ended by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::await_suspend(Handle caller) {
    RoutineScheduler* scheduler = RoutineScheduler::Current();
    RoutineRecord* parent = RoutineScheduler::RunningRecord();
    if (!scheduler || !parent) return false;  // not started through a scheduler: run nothing, go on
    // Moves the child's frame into a record of its own and runs it to its first wait. If it has
    // already ended, returning false lets the caller go on without suspending.
    auto child = scheduler->Start(std::move(*this), parent->owner);
    if (child->finished) return false;
    caller.promise().wait = RoutineWait{RoutineWait::Kind::Child, 0.0, 0, {}, child};
    return true;
}

void RoutineHandle::Stop() {
    if (auto record = record_.lock()) record->stopped = true;
    record_.reset();
}

bool RoutineHandle::IsRunning() const {
    auto record = record_.lock();
    return record && record->Active();
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{RoutineWait::Kind::Seconds, Time::time + seconds, 0, {}, {}};
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{RoutineWait::Kind::RealSeconds, Time::unscaledTime + seconds, 0, {}, {}};
}

void NextFrame::await_suspend(Routine::Handle h) const {
    // Awaited in frame 41 this stores 42, so a ResumeDue still to come in frame 41 passes the
    // routine over.
    h.promise().wait = RoutineWait{RoutineWait::Kind::Frames, 0.0, Time::frameCount + 1, {}, {}};
}

void WaitFrames::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{RoutineWait::Kind::Frames, 0.0, Time::frameCount + frames, {}, {}};
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{RoutineWait::Kind::Until, 0.0, 0, predicate, {}};
}

}  // namespace bw
