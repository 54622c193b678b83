#pragma once
#include <cstddef>
#include <vector>

namespace platform {

// Storage of objects, components and routine frames: blocks of one size cut side by side, so the
// things of a kind made together lie together, and those freed kept for the next one of their
// size, so a fight that keeps throwing and breaking things stops asking the heap once it is warm.
// Each thread keeps its own; sanitizer builds hand everything straight back to the heap, so that
// a use after destruction is still caught there.
class Recycler {
public:
    static void* Take(std::size_t size);
    static void Give(void* block, std::size_t size) noexcept;
};

// For the small lists every object carries (its components, a transform's children).
template <class T>
struct RecyclingAllocator {
    using value_type = T;
    RecyclingAllocator() = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(Recycler::Take(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { Recycler::Give(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const RecyclingAllocator<U>&) const {
        return true;
    }
};

template <class T>
using RecycledVector = std::vector<T, RecyclingAllocator<T>>;

}  // namespace platform
