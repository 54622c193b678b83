#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Ref.h"

namespace platform {

class Component;

// Delayed calls on game time, owned by a component. Calls that fall due in the same frame run in
// the order of their due times, then in the order they were made.
class DelayedCalls {
public:
    void Add(Component* owner, std::string name, std::function<void()> call, double due,
             float repeatRate, uint64_t epoch);
    void Cancel(const Component* owner, const std::string& name);
    void CancelAll(const Component* owner);
    bool IsPending(const Component* owner, const std::string& name) const;
    // Runs every call due at `now` that was made in an earlier update epoch (see RoutineScheduler):
    // a call made during Update never runs in that same frame.
    void RunDue(double now, uint64_t epoch);
    size_t Count() const { return calls_.size(); }
    // Forgets the calls of owners that are gone.
    void DropOrphans() { Compact(); }

private:
    struct Call {
        Ref<Component> owner;
        std::string name;
        std::function<void()> call;
        double due;
        float repeatRate;  // 0 for a one-off call
        uint64_t order;
        uint64_t epoch;
        bool cancelled = false;
    };
    void Compact();
    std::vector<Call> calls_;
    std::vector<size_t> due_;
    uint64_t nextOrder_ = 0;
    bool running_ = false;
};

}  // namespace platform
