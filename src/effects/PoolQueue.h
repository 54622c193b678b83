#pragma once
#include <cstddef>
#include <vector>

#include "platform/GameObject.h"

// First-in-first-out queue of idle pooled objects on a ring, so a warm pool cycles without
// touching the heap.
class PoolQueue {
public:
    bool Empty() const { return count_ == 0; }
    std::size_t Count() const { return count_; }
    // Null when the object at the head was destroyed behind the pool's back.
    platform::GameObject* Front() const { return ring_[head_].Get(); }
    void PopFront();
    void Push(platform::GameObject* object);

private:
    void Grow();
    std::vector<platform::Ref<platform::GameObject>> ring_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};
