/*
 * Holds timed callbacks in one list and runs the due ones from RunDue. Cancelling only marks an
 * entry, so the indices gathered in due_ stay valid while callbacks add or cancel others. Compact
 * then erases the marked entries and those whose owner is gone.
 */
#include "platform/DelayedCalls.h"

#include <algorithm>

#include "platform/Component.h"

namespace platform {

void DelayedCalls::Add(Component* owner, std::string name, std::function<void()> call, double due,
                       float repeatRate, uint64_t epoch) {
    calls_.push_back(
        {owner, std::move(name), std::move(call), due, repeatRate, nextOrder_++, epoch});
}

void DelayedCalls::Cancel(const Component* owner, const std::string& name) {
    for (auto& c : calls_)
        if (c.owner.Get() == owner && c.name == name) c.cancelled = true;
}

void DelayedCalls::CancelAll(const Component* owner) {
    for (auto& c : calls_)
        if (c.owner.Get() == owner) c.cancelled = true;
}

bool DelayedCalls::IsPending(const Component* owner, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.owner.Get() == owner && c.name == name;
    });
}

void DelayedCalls::RunDue(double now, uint64_t epoch) {
    due_.clear();
    for (size_t i = 0; i < calls_.size(); ++i)
        if (!calls_[i].cancelled && calls_[i].due <= now && calls_[i].epoch < epoch)
            due_.push_back(i);
    // Each call has its own order number, so a plain sort is stable and needs no buffer.
    std::sort(due_.begin(), due_.end(), [this](size_t a, size_t b) {
        if (calls_[a].due != calls_[b].due) return calls_[a].due < calls_[b].due;
        return calls_[a].order < calls_[b].order;
    });
    // Only calls made before this run can be due now: new ones are appended past the indices.
    for (size_t index : due_) {
        // An earlier call in this same run may have cancelled this one.
        if (calls_[index].cancelled) continue;
        if (!calls_[index].owner) {
            calls_[index].cancelled = true;
            continue;
        }
        // Taken out of the list first, because the callback may call Add and a growing vector
        // would relocate the entry.
        std::function<void()> call =
            calls_[index].repeatRate > 0 ? calls_[index].call : std::move(calls_[index].call);
        if (calls_[index].repeatRate > 0) {
            // Counts from the due time, not from now, so lateness does not build up: due 1.0, rate
            // 0.5, run at 1.2 gives 1.5.
            calls_[index].due += calls_[index].repeatRate;
            calls_[index].epoch = epoch;
        } else {
            // Marked before the callback runs, so inside it IsPending no longer counts this entry.
            calls_[index].cancelled = true;
        }
        call();
    }
    Compact();
}

void DelayedCalls::Compact() {
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(),
                                [](const Call& c) { return c.cancelled || !c.owner; }),
                 calls_.end());
}

}  // namespace platform
