/*
 * Keeps started routines in start order and drives them: Start runs one up to its first wait, and
 * ResumeDue then tests each stored wait and resumes those that are over. Stopping only sets a
 * flag; the record leaves the list in Sweep, and its frame is freed with the last shared pointer
 * to it. Two globals tell code inside a routine which scheduler and record it runs under.
 */
#include "platform/routine/RoutineScheduler.h"

#include <algorithm>

#include "platform/scene/Component.h"
#include "platform/time/Time.h"

namespace bw {
namespace {
RoutineScheduler* gCurrent = nullptr;
RoutineRecord* gRunning = nullptr;
}  // namespace

RoutineRecord::~RoutineRecord() {
    if (handle) handle.destroy();
}

RoutineScheduler* RoutineScheduler::Current() { return gCurrent; }
void RoutineScheduler::SetCurrent(RoutineScheduler* scheduler) { gCurrent = scheduler; }
RoutineRecord* RoutineScheduler::RunningRecord() { return gRunning; }

std::shared_ptr<RoutineRecord> RoutineScheduler::Start(Routine routine, Component* owner) {
    auto record = std::make_shared<RoutineRecord>();
    record->handle = routine.Release();
    record->owner = owner;
    // Shares the owner's liveness, so Active() can notice a destroyed owner without touching the
    // owner pointer.
    record->ownerLife = owner->Life();
    records_.push_back(record);
    Resume(*record);
    return record;
}

bool RoutineScheduler::Due(const RoutineWait& wait) {
    switch (wait.kind) {
        case RoutineWait::Kind::None:
            return true;
        case RoutineWait::Kind::Seconds:
            return Time::time >= wait.until;
        case RoutineWait::Kind::RealSeconds:
            return Time::unscaledTime >= wait.until;
        case RoutineWait::Kind::Frames:
            return Time::frameCount >= wait.untilFrame;
        case RoutineWait::Kind::Until:
            return wait.predicate();
        case RoutineWait::Kind::Child:
            // A stopped child never becomes finished, so it must count too or its caller would
            // wait forever.
            return !wait.child || wait.child->finished || wait.child->stopped;
    }
    return true;
}

void RoutineScheduler::Resume(RoutineRecord& record) {
    if (!record.handle || record.finished) return;
    // Resumes nest when a routine starts another, so the outer values are saved here and put back
    // afterwards.
    RoutineRecord* previous = gRunning;
    RoutineScheduler* previousScheduler = gCurrent;
    gRunning = &record;
    record.running = true;
    // Cleared before resuming, which also lets go of the old predicate or child; the next co_await
    // that suspends writes a new wait.
    record.handle.promise().wait = RoutineWait{};
    record.handle.resume();
    record.running = false;
    gRunning = previous;
    gCurrent = previousScheduler;
    if (record.handle.done()) record.finished = true;
}

void RoutineScheduler::ResumeDue() {
    RoutineScheduler* previous = gCurrent;
    gCurrent = this;
    // Index loop over the count at entry: routines started while resuming wait until the next frame.
    const size_t count = records_.size();
    for (size_t i = 0; i < count; ++i) {
        // Held by value: a routine started during Resume grows records_, which may move its
        // elements.
        std::shared_ptr<RoutineRecord> record = records_[i];
        // Tested before Due, so the predicate of a stopped routine or a dead owner is not called.
        if (!record->Active()) continue;
        if (Due(record->handle.promise().wait)) Resume(*record);
    }
    gCurrent = previous;
    Sweep();
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    for (auto& record : records_) {
        // Flags only, so this can be called from inside a routine; one that is executing still
        // runs on to its next suspension.
        if (record->owner == owner) record->stopped = true;
    }
}

void RoutineScheduler::StopAll() {
    for (auto& record : records_) record->stopped = true;
    Sweep();
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(records_.begin(), records_.end(), [](const auto& r) { return r->Active(); }));
}

void RoutineScheduler::Sweep() {
    std::erase_if(records_, [](const std::shared_ptr<RoutineRecord>& r) { return !r->Active() && !r->running; });
}

}  // namespace bw
