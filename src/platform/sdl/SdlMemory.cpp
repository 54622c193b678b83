#include "platform/sdl/SdlMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform::sdl {

// glibc keeps freed blocks for the next allocation, and after the first big block is freed it
// serves blocks up to that size from its heap, not from pages of their own: without the trim a
// scene's pictures, once let go, stay in the process's memory.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace platform::sdl
