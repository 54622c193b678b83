/*
 * The live entries are the count_ slots from head_ onward, wrapping at the ring's end; popping
 * needs a queue that isn't empty.
 */
#include "effects/PoolQueue.h"

void PoolQueue::PopFront() {
    head_ = (head_ + 1) % ring_.size();
    --count_;
}

void PoolQueue::Push(platform::GameObject* object) {
    if (count_ == ring_.size()) Grow();
    ring_[(head_ + count_) % ring_.size()] = object;
    ++count_;
}

void PoolQueue::Grow() {
    std::vector<platform::Ref<platform::GameObject>> bigger(ring_.empty() ? 8 : ring_.size() * 2);
    // Unrolls the ring from its head, so the order survives head_ going back to 0.
    for (std::size_t i = 0; i < count_; ++i) bigger[i] = ring_[(head_ + i) % ring_.size()];
    ring_ = std::move(bigger);
    head_ = 0;
}
