#pragma once
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

// Counts heap allocations of the whole program, so a benchmark can report what a warm frame
// allocates. Include from exactly one file of a benchmark program.
namespace bench {

inline std::atomic<long> allocations{0};
inline std::atomic<bool> tracing{false};

// Where an allocation was made, on standard error; backtrace may allocate itself on first use.
inline void TraceAllocation() {
    static thread_local bool inside = false;
    if (inside) return;
    inside = true;
    void* frames[24];
    int depth = backtrace(frames, 24);
    static const char kRule[] = "---- allocation\n";
    (void)!write(2, kRule, sizeof kRule - 1);
    backtrace_symbols_fd(frames, depth, 2);
    inside = false;
}

// The allocations made while it lives. With BRAWLER_TRACE_ALLOCATIONS set in the environment it
// prints where each one was made, to find them.
class AllocationWindow {
public:
    AllocationWindow() : start_(allocations.load()) {
        tracing = std::getenv("BRAWLER_TRACE_ALLOCATIONS") != nullptr;
    }
    ~AllocationWindow() { tracing = false; }
    long Count() const { return allocations.load() - start_; }

private:
    long start_;
};

}  // namespace bench

void* operator new(std::size_t size) {
    bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (bench::tracing.load(std::memory_order_relaxed)) bench::TraceAllocation();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
// The counting new above takes its storage from malloc, so free is the matching release; GCC
// judges the pairing by the operators' names and does not see that.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
