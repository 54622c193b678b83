#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Coroutine.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace platform {

class Component;

// Keeps the running routines and resumes them at the points of the frame where their waits end.
// A routine that suspends during a pass is not resumed again in that same pass.
class RoutineScheduler {
public:
    struct Entry {
        Ref<Component> owner;
        std::string name;
        std::coroutine_handle<> root;
        std::coroutine_handle<> leaf;  // the innermost routine currently suspended
        WaitKind wait = WaitKind::None;
        double wakeTime = 0;
        std::function<bool()> predicate;
        uint64_t suspendedInPass = 0;
        uint64_t suspendedInEpoch = 0;
        bool finished = false;
        bool counted = false;  // in waiting_ under its wait
    };

    ~RoutineScheduler();
    void Start(Component* owner, std::string name, Routine routine, double now);
    void Stop(const Component* owner, const std::string& name);
    void StopAll(const Component* owner);
    bool IsRunning(const Component* owner, const std::string& name) const;
    size_t Count() const;
    uint64_t Epoch() const { return epoch_; }

    void ResumeFixedStep();
    // The update epoch moves on when the frame's Update phase begins. A wait checked after
    // Update (frame, seconds, predicate) becomes due only in an epoch later than the one it began
    // in: a routine that waits one frame from Start resumes after this frame's Update, one that
    // waits from Update resumes in the next frame.
    void BeginUpdateEpoch() { ++epoch_; }
    void ResumeFrame(double now);
    void ResumeEndOfFrame();
    // Drops finished routines, and those whose owner is gone once NoteDestruction said so.
    void Sweep();
    void NoteDestruction() { ownersMayBeGone_ = true; }

    // The entry being resumed right now; the waits record themselves in it.
    static Entry* Current();
    static double Now();

private:
    void Resume(Entry& entry);
    void Count(Entry& entry);
    void Uncount(Entry& entry);
    void Finish(Entry& entry);
    template <class Ready>
    void Pass(Ready ready);
    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<std::unique_ptr<Entry>> spare_;
    // Live routines by what they wait for, so that a pass nobody waits for is skipped.
    std::array<size_t, 6> waiting_{};
    uint64_t pass_ = 1;
    uint64_t epoch_ = 1;
    double now_ = 0;
    bool sweepNeeded_ = false;
    bool ownersMayBeGone_ = false;
};

}  // namespace platform
