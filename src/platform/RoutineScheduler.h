#pragma once
#include <array>
#include <deque>
#include <cstdint>
#include <functional>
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
    // What a pass reads of a routine, one compact record each in one array, in start order.
    struct Entry {
        Ref<Component> owner;
        std::coroutine_handle<> root;
        std::coroutine_handle<> leaf;  // the innermost routine currently suspended
        double wakeTime = 0;
        uint64_t suspendedInPass = 0;
        uint64_t suspendedInEpoch = 0;
        WaitKind wait = WaitKind::None;
        bool finished = false;
        bool counted = false;  // in waiting_ under its wait
    };
    // What only starting, stopping by name and predicate waits read, beside it.
    struct Details {
        std::string name;
        std::function<bool()> predicate;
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

    // The routine being resumed right now; a routine awaiting another records the innermost one
    // in it, and a predicate wait its predicate. Either may move when a routine starts another,
    // so neither is kept past the await that asked.
    static Entry* Current();
    static Details* CurrentDetails();

private:
    void Resume(size_t index);
    void Count(Entry& entry);
    void Uncount(Entry& entry);
    void Finish(Entry& entry);
    template <class Ready>
    void Pass(Ready ready);
    // Past count_ lie the records of ended routines, kept for the next ones to start.
    std::vector<Entry> entries_;
    std::deque<Details> details_;  // a predicate runs in place while it may start routines
    size_t count_ = 0;
    // Live routines waiting for a fixed step or the end of the frame, by their wait, so that a
    // pass nobody waits for is skipped.
    std::array<size_t, 6> waiting_{};
    uint64_t pass_ = 1;
    uint64_t epoch_ = 1;
    bool sweepNeeded_ = false;
    bool ownersMayBeGone_ = false;
};

}  // namespace platform
