#include "platform/RoutineScheduler.h"

#include <algorithm>

#include "platform/Component.h"

namespace platform {
namespace {
RoutineScheduler::Entry* current = nullptr;
double currentTime = 0;
}  // namespace

RoutineScheduler::Entry* RoutineScheduler::Current() { return current; }
double RoutineScheduler::Now() { return currentTime; }

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e->root) e->root.destroy();
}

void RoutineScheduler::Start(Component* owner, std::string name, Routine routine, double now) {
    auto handle = routine.Release();
    if (!handle) return;
    std::unique_ptr<Entry> entry;
    if (!spare_.empty()) {
        entry = std::move(spare_.back());
        spare_.pop_back();
        *entry = Entry{};
    } else {
        entry = std::make_unique<Entry>();
    }
    entry->owner = owner;
    entry->name = std::move(name);
    entry->root = handle;
    entry->leaf = handle;
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    currentTime = now;
    Resume(e);
}

void RoutineScheduler::Count(Entry& entry) {
    if (entry.counted || entry.finished) return;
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

void RoutineScheduler::Resume(Entry& entry) {
    Uncount(entry);
    Entry* outer = current;
    current = &entry;
    entry.wait = WaitKind::None;
    entry.suspendedInPass = pass_;
    entry.suspendedInEpoch = epoch_;
    entry.leaf.resume();
    current = outer;
    if (entry.root.done() || entry.finished) {
        entry.root.destroy();
        entry.root = entry.leaf = {};
        entry.finished = true;
        sweepNeeded_ = true;
    }
    Count(entry);
}

void RoutineScheduler::Stop(const Component* owner, const std::string& name) {
    for (auto& e : entries_) {
        if (e->finished || e->owner.Get() != owner || e->name != name) continue;
        Finish(*e);
        // A routine that stops itself is destroyed when it next suspends.
        if (e.get() != current && e->root) {
            e->root.destroy();
            e->root = e->leaf = {};
        }
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& e : entries_)
        if (!e->finished && e->owner.Get() == owner) Stop(owner, std::string(e->name));
}

bool RoutineScheduler::IsRunning(const Component* owner, const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](auto& e) {
        return !e->finished && e->owner.Get() == owner && e->name == name;
    });
}

size_t RoutineScheduler::Count() const {
    return std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->finished; });
}

template <class Ready>
void RoutineScheduler::Pass(Ready ready) {
    ++pass_;
    // New routines started during the pass are appended and were resumed already.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (e.finished || e.suspendedInPass == pass_ || !ready(e)) continue;
        if (!e.owner) {
            Finish(e);
            continue;
        }
        Resume(e);
    }
}

void RoutineScheduler::ResumeFixedStep() {
    if (waiting_[static_cast<size_t>(WaitKind::FixedStep)] == 0) return;
    Pass([](const Entry& e) { return e.wait == WaitKind::FixedStep; });
}

void RoutineScheduler::ResumeFrame(double now) {
    currentTime = now;
    now_ = now;
    // Frame waits run even while the time scale is 0; seconds waits stall with game time.
    Pass([now, epoch = epoch_](const Entry& e) {
        if (e.suspendedInEpoch >= epoch) return false;
        switch (e.wait) {
            case WaitKind::Frame: return true;
            case WaitKind::Seconds: return e.wakeTime <= now;
            case WaitKind::Until: return e.predicate && e.predicate();
            default: return false;
        }
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    if (waiting_[static_cast<size_t>(WaitKind::EndOfFrame)] == 0) return;
    Pass([](const Entry& e) { return e.wait == WaitKind::EndOfFrame; });
}

void RoutineScheduler::Sweep() {
    if (ownersMayBeGone_) {
        ownersMayBeGone_ = false;
        for (auto& e : entries_)
            if (!e->finished && !e->owner) Finish(*e);
    }
    if (!sweepNeeded_) return;
    sweepNeeded_ = false;
    auto keep = std::stable_partition(entries_.begin(), entries_.end(),
                                      [](auto& e) { return !e->finished; });
    for (auto it = keep; it != entries_.end(); ++it) {
        Entry& e = **it;
        if (e.root) e.root.destroy();
        e.predicate = nullptr;
        spare_.push_back(std::move(*it));
    }
    entries_.erase(keep, entries_.end());
}

}  // namespace platform
