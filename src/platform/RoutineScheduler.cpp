#include "platform/RoutineScheduler.h"

#include <algorithm>
#include <utility>

#include "platform/Component.h"

namespace platform {
namespace {
constexpr size_t kNone = static_cast<size_t>(-1);
RoutineScheduler* currentScheduler = nullptr;
size_t currentIndex = kNone;
double currentTime = 0;
}  // namespace

RoutineScheduler::Entry* RoutineScheduler::Current() {
    return currentIndex == kNone ? nullptr : &currentScheduler->entries_[currentIndex];
}

RoutineScheduler::Details* RoutineScheduler::CurrentDetails() {
    return currentIndex == kNone ? nullptr : &currentScheduler->details_[currentIndex];
}

RoutineScheduler::~RoutineScheduler() {
    for (size_t i = 0; i < count_; ++i)
        if (entries_[i].root) entries_[i].root.destroy();
}

void RoutineScheduler::Start(Component* owner, std::string name, Routine routine, double now) {
    auto handle = routine.Release();
    if (!handle) return;
    if (count_ == entries_.size()) {
        entries_.emplace_back();
        details_.emplace_back();
    }
    size_t index = count_++;
    Entry& e = entries_[index];
    e = Entry{};
    e.owner = owner;
    e.root = e.leaf = handle;
    details_[index].name = std::move(name);
    currentTime = now;
    Resume(index);
}

void RoutineScheduler::Count(Entry& entry) {
    // Only the passes of these two are skipped when nobody waits; counting frame waits too
    // would chain every resume of a frame through one counter.
    if (entry.counted || entry.finished) return;
    if (entry.wait != WaitKind::FixedStep && entry.wait != WaitKind::EndOfFrame) return;
    entry.counted = true;
    ++waiting_[static_cast<size_t>(entry.wait)];
}

void RoutineScheduler::Uncount(Entry& entry) {
    if (!entry.counted) return;
    entry.counted = false;
    --waiting_[static_cast<size_t>(entry.wait)];
}

void RoutineScheduler::Finish(Entry& entry) {
    Uncount(entry);
    entry.finished = true;
    sweepNeeded_ = true;
}

// The step may start routines, which may move the records: the entry is looked up again after.
void RoutineScheduler::Resume(size_t index) {
    Entry& before = entries_[index];
    Uncount(before);
    before.wait = WaitKind::None;
    before.suspendedInPass = pass_;
    before.suspendedInEpoch = epoch_;
    RoutineScheduler* outerScheduler = std::exchange(currentScheduler, this);
    size_t outerIndex = std::exchange(currentIndex, index);
    pendingWait = {};
    before.leaf.resume();
    currentScheduler = outerScheduler;
    currentIndex = outerIndex;
    Entry& entry = entries_[index];
    entry.wait = pendingWait.kind;
    if (entry.wait == WaitKind::Seconds) entry.wakeTime = currentTime + pendingWait.seconds;
    if (entry.root.done() || entry.finished) {
        entry.root.destroy();
        entry.root = entry.leaf = {};
        entry.finished = true;
        sweepNeeded_ = true;
    }
    Count(entry);
}

void RoutineScheduler::Stop(const Component* owner, const std::string& name) {
    bool inside = currentScheduler == this;
    for (size_t i = 0; i < count_; ++i) {
        Entry& e = entries_[i];
        if (e.finished || e.owner.Get() != owner || details_[i].name != name) continue;
        Finish(e);
        // A routine that stops itself is destroyed when it next suspends.
        if (!(inside && i == currentIndex) && e.root) {
            e.root.destroy();
            e.root = e.leaf = {};
        }
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (size_t i = 0; i < count_; ++i)
        if (!entries_[i].finished && entries_[i].owner.Get() == owner)
            Stop(owner, std::string(details_[i].name));
}

bool RoutineScheduler::IsRunning(const Component* owner, const std::string& name) const {
    for (size_t i = 0; i < count_; ++i)
        if (!entries_[i].finished && entries_[i].owner.Get() == owner && details_[i].name == name)
            return true;
    return false;
}

size_t RoutineScheduler::Count() const {
    return std::count_if(entries_.begin(), entries_.begin() + count_,
                         [](const Entry& e) { return !e.finished; });
}

template <class Ready>
void RoutineScheduler::Pass(Ready ready) {
    ++pass_;
    // New routines started during the pass are appended and were resumed already.
    for (size_t i = 0; i < count_; ++i) {
        const Entry& e = entries_[i];
        if (e.finished || e.suspendedInPass == pass_ || !ready(e, i)) continue;
        // Owners go only when the engine destroys objects, and the sweep that follows finishes
        // their routines; the handles need reading only before it.
        if (ownersMayBeGone_ && !entries_[i].owner) {
            Finish(entries_[i]);
            continue;
        }
        Resume(i);
    }
}

void RoutineScheduler::ResumeFixedStep() {
    if (waiting_[static_cast<size_t>(WaitKind::FixedStep)] == 0) return;
    Pass([](const Entry& e, size_t) { return e.wait == WaitKind::FixedStep; });
}

void RoutineScheduler::ResumeFrame(double now) {
    currentTime = now;
    // Frame waits run even while the time scale is 0; seconds waits stall with game time.
    Pass([this, now, epoch = epoch_](const Entry& e, size_t i) {
        if (e.suspendedInEpoch >= epoch) return false;
        switch (e.wait) {
            case WaitKind::Frame:
                return true;
            case WaitKind::Seconds:
                return e.wakeTime <= now;
            case WaitKind::Until:
                return details_[i].predicate && details_[i].predicate();
            default:
                return false;
        }
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    if (waiting_[static_cast<size_t>(WaitKind::EndOfFrame)] == 0) return;
    Pass([](const Entry& e, size_t) { return e.wait == WaitKind::EndOfFrame; });
}

// Keeps the start order; the ended records go past count_ with what they held let go.
void RoutineScheduler::Sweep() {
    if (ownersMayBeGone_) {
        ownersMayBeGone_ = false;
        for (size_t i = 0; i < count_; ++i)
            if (!entries_[i].finished && !entries_[i].owner) Finish(entries_[i]);
    }
    if (!sweepNeeded_) return;
    sweepNeeded_ = false;
    size_t kept = 0;
    for (size_t i = 0; i < count_; ++i) {
        if (entries_[i].finished) continue;
        if (i != kept) {
            std::swap(entries_[i], entries_[kept]);
            std::swap(details_[i], details_[kept]);
        }
        ++kept;
    }
    for (size_t i = kept; i < count_; ++i) {
        if (entries_[i].root) entries_[i].root.destroy();
        entries_[i] = Entry{};
        details_[i].predicate = nullptr;
    }
    count_ = kept;
}

}  // namespace platform
