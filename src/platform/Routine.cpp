/*
 * Passes control between nested routines by returning the next handle to run, and keeps the
 * scheduler entry's leaf on the innermost one, so a resume goes straight there.
 */
#include "platform/Routine.h"

#include "platform/RoutineScheduler.h"

namespace platform {
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto parent = h.promise().parent;
    // A root routine has no parent; the no-op handle returns control to the scheduler's Resume,
    // which then finds the root done and destroys it.
    if (!parent) return std::noop_coroutine();
    // Back in the awaiting routine: it is the innermost one again.
    if (auto* entry = RoutineScheduler::Current()) entry->leaf = parent;
    return parent;
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> awaiting) noexcept {
    handle_.promise().parent = awaiting;
    if (auto* entry = RoutineScheduler::Current()) entry->leaf = handle_;
    return handle_;
}

void WaitUntil::await_suspend(std::coroutine_handle<>) noexcept {
    pendingWait.kind = WaitKind::Until;
    RoutineScheduler::CurrentDetails()->predicate = std::move(predicate);
}

}  // namespace platform
