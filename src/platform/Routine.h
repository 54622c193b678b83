#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/Coroutine.h"
#include "platform/Recycler.h"

namespace platform {

// A timed routine: a coroutine that suspends on the waits below. It is started by name through
// Component::StartRoutine and runs until its first wait at once. A routine may co_await another
// Routine to run it to its end as one step of its own.
class Routine {
public:
    struct promise_type {
        // Frames sit beside one another, as the objects that start them do.
        static void* operator new(std::size_t size) { return Recycler::Take(size); }
        static void operator delete(void* frame, std::size_t size) { Recycler::Give(frame, size); }
        std::coroutine_handle<> parent;  // the routine awaiting this one, if any
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it as a sub-step of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept;
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

enum class WaitKind : uint8_t { None, Seconds, Frame, FixedStep, EndOfFrame, Until };

// What the routine being resumed suspended on; the scheduler reads it once the resume returns
// (a routine started inside another has been read before the outer one goes on). Inline, so
// that a wait is a store and not a call.
struct PendingWait {
    WaitKind kind = WaitKind::None;
    float seconds = 0;
};
inline PendingWait pendingWait;

// The waits a routine can suspend on.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {
        pendingWait = {WaitKind::Seconds, seconds};
    }
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {
        pendingWait.kind = WaitKind::Frame;
    }
    void await_resume() const noexcept {}
};
struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {
        pendingWait.kind = WaitKind::FixedStep;
    }
    void await_resume() const noexcept {}
};
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {
        pendingWait.kind = WaitKind::EndOfFrame;
    }
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(std::coroutine_handle<>) noexcept;
    void await_resume() const noexcept {}
};

}  // namespace platform
