#include "platform/Recycler.h"

#include <new>

namespace platform {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycle = false;
#else
constexpr bool kRecycle = true;
#endif

constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = 64;    // blocks up to 1 KB
constexpr int kMaxKeptPerClass = 2048;  // past that, storage goes back to the heap

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* head = nullptr;
    int count = 0;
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

}  // namespace

void* Recycler::Take(std::size_t size) {
    std::size_t c = ClassOf(size);
    if (!kRecycle || c >= kClasses) return ::operator new(size);
    SizeClass& shelf = shelves.classes[c];
    if (FreeBlock* b = shelf.head) {
        shelf.head = b->next;
        --shelf.count;
        return b;
    }
    return ::operator new((c + 1) * kGrain);
}

void Recycler::Give(void* block, std::size_t size) noexcept {
    std::size_t c = ClassOf(size);
    if (!kRecycle || c >= kClasses || shelves.classes[c].count >= kMaxKeptPerClass) {
        ::operator delete(block);
        return;
    }
    SizeClass& shelf = shelves.classes[c];
    shelf.head = new (block) FreeBlock{shelf.head};
    ++shelf.count;
}

}  // namespace platform
