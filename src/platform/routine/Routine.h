#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace bw {

class Component;
struct RoutineRecord;

// What a suspended routine is waiting for; checked once per frame by the scheduler.
struct RoutineWait {
    enum class Kind { None, Seconds, RealSeconds, Frames, Until, Child };
    Kind kind = Kind::None;
    double until = 0.0;                    // Seconds / RealSeconds: the clock value to reach
    long long untilFrame = 0;              // Frames: the frame count to reach
    std::function<bool()> predicate;       // Until: resume when true
    std::shared_ptr<RoutineRecord> child;  // Child: resume when it has finished
};

// A multi-frame sequence written as a C++20 coroutine (co_await WaitSeconds(2.0f) ...). It starts
// running when handed to Component::StartRoutine, which owns it from then on.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine frame over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

    // co_await another routine: it starts at once with the same owner and the caller resumes after it ends.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle caller);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// The handle the `_CR` fields keep: stops a run, tells whether it still runs. Empty by default.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRecord> record) : record_(std::move(record)) {}
    // Stops the run (its frame is freed, nothing more of it runs). Safe on an empty or finished handle.
    void Stop();
    bool IsRunning() const;

private:
    std::weak_ptr<RoutineRecord> record_;
};

// Awaitables. Seconds are scaled game time; RealSeconds ignore the time scale. The constructors let
// compilers without C++20's parenthesised aggregate initialisation (the browser build's) take
// `WaitSeconds(s)`.
struct WaitSeconds {
    explicit WaitSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitRealSeconds {
    explicit WaitRealSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
// Resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitFrames {
    explicit WaitFrames(int n) : frames(n) {}
    int frames;
    bool await_ready() const noexcept { return frames <= 0; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
// Resumes in the first frame in which the predicate holds (checked once per frame).
// GCC 12 frees a lambda's captures twice when the lambda is made inside the co_await expression
// itself: name the predicate first (`auto ready = [&] {...}; co_await WaitUntil{ready};`).
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace bw
