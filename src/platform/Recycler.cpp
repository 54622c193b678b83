#include "platform/Recycler.h"

#include <new>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#endif

namespace platform {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycle = false;
#else
constexpr bool kRecycle = true;
#endif

constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = 64;     // blocks up to 1 KB
constexpr std::size_t kRun = 64 * 1024;  // taken from the heap at a time, for one size
// A size that has taken this many runs goes on in runs of a huge page's size, which the kernel
// may back with one: a pass over a hundred thousand objects then waits on memory, not on the
// translation of its addresses. Small scenes never get there and keep their small footprint.
constexpr std::size_t kSmallRuns = 16;
constexpr std::size_t kLargeRun = 2 * 1024 * 1024;
// A run starts on a cache line, so a block whose size is a multiple of it takes whole lines.
constexpr std::size_t kLine = 64;

struct FreeBlock {
    FreeBlock* next;
};

// Blocks of one size are cut from runs of their own, side by side in the order they were asked
// for, so the frame's passes over the objects of a kind read memory in order. A run is never
// handed back: what a class holds is the most of that size ever alive at once.
struct SizeClass {
    FreeBlock* head = nullptr;
    char* next = nullptr;  // the uncut rest of the current run
    char* end = nullptr;
    std::size_t runs = 0;
};

// Kept to the end of the thread without a destructor, so that objects freed during the
// program's own teardown still find it.
struct Shelves {
    SizeClass classes[kClasses];
};

thread_local Shelves shelves;

std::size_t ClassOf(std::size_t size) {
    return (size + kGrain - 1) / kGrain - 1;
}

char* NewRun(std::size_t bytes) {
    if (bytes < kLargeRun)
        return static_cast<char*>(::operator new (bytes, std::align_val_t{kLine}));
    auto* run = static_cast<char*>(::operator new (bytes, std::align_val_t{kLargeRun}));
#if defined(MADV_HUGEPAGE)
    madvise(run, bytes, MADV_HUGEPAGE);  // a hint; refused, the run is ordinary pages
#endif
    return run;
}

void* Cut(SizeClass& shelf, std::size_t block) {
    if (static_cast<std::size_t>(shelf.end - shelf.next) < block) {
        std::size_t bytes = shelf.runs++ < kSmallRuns ? kRun : kLargeRun;
        shelf.next = NewRun(bytes);
        shelf.end = shelf.next + bytes;
    }
    void* b = shelf.next;
    shelf.next += block;
    return b;
}

}  // namespace

void* Recycler::Take(std::size_t size) {
    std::size_t c = ClassOf(size);
    if (!kRecycle || c >= kClasses) return ::operator new(size);
    SizeClass& shelf = shelves.classes[c];
    if (FreeBlock* b = shelf.head) {
        shelf.head = b->next;
        return b;
    }
    return Cut(shelf, (c + 1) * kGrain);
}

void Recycler::Give(void* block, std::size_t size) noexcept {
    std::size_t c = ClassOf(size);
    if (!kRecycle || c >= kClasses) {
        ::operator delete(block);
        return;
    }
    SizeClass& shelf = shelves.classes[c];
    shelf.head = new (block) FreeBlock{shelf.head};
}

}  // namespace platform
