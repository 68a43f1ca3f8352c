#pragma once
#include <memory>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Object.h"

namespace bw {

// One started routine. Owned by the scheduler; RoutineHandles see it weakly.
struct RoutineRecord {
    Routine::Handle handle;
    Component* owner = nullptr;
    std::shared_ptr<Liveness> ownerLife;
    bool stopped = false;
    bool finished = false;
    bool running = false;  // inside resume(); its frame must not be freed now

    bool Active() const { return !stopped && !finished && ownerLife && ownerLife->alive; }
    ~RoutineRecord();
};

// Resumes routines once per frame, in the order they were started.
class RoutineScheduler {
public:
    // Runs the routine at once up to its first wait, then keeps it. Owner may not be null.
    std::shared_ptr<RoutineRecord> Start(Routine routine, Component* owner);
    // Resumes every routine whose wait is over (a routine started during this call waits a frame).
    void ResumeDue();
    // Stops every routine of the owner (deactivated or destroyed).
    void StopAllOf(const Component* owner);
    void StopAll();
    size_t RunningCount() const;

    // The scheduler of the scene whose routines are being started or resumed.
    static RoutineScheduler* Current();
    static void SetCurrent(RoutineScheduler* scheduler);
    // The routine whose code is running right now, or null.
    static RoutineRecord* RunningRecord();

private:
    static bool Due(const RoutineWait& wait);
    static void Resume(RoutineRecord& record);
    void Sweep();

    std::vector<std::shared_ptr<RoutineRecord>> records_;
};

}  // namespace bw
