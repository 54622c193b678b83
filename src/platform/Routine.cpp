#include "platform/Routine.h"

#include "platform/RoutineScheduler.h"

namespace platform {
namespace {
RoutineScheduler::Entry& Suspending() { return *RoutineScheduler::Current(); }
}  // namespace

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto parent = h.promise().parent;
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

void WaitSeconds::await_suspend(std::coroutine_handle<>) const noexcept {
    auto& e = Suspending();
    e.wait = WaitKind::Seconds;
    e.wakeTime = RoutineScheduler::Now() + seconds;
}

void NextFrame::await_suspend(std::coroutine_handle<>) const noexcept {
    Suspending().wait = WaitKind::Frame;
}

void NextFixedStep::await_suspend(std::coroutine_handle<>) const noexcept {
    Suspending().wait = WaitKind::FixedStep;
}

void EndOfFrame::await_suspend(std::coroutine_handle<>) const noexcept {
    Suspending().wait = WaitKind::EndOfFrame;
}

void WaitUntil::await_suspend(std::coroutine_handle<>) noexcept {
    Suspending().wait = WaitKind::Until;
    RoutineScheduler::CurrentDetails()->predicate = std::move(predicate);
}

}  // namespace platform
