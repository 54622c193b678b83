#pragma once
#include <cstddef>

namespace platform {

// How many records ahead a frame pass asks for what a record points at: far enough that the
// line has come when the pass gets there, near enough that it is still in the cache.
inline constexpr size_t kPrefetchAhead = 16;

// A hint that the line at `address` is wanted soon; harmless when wrong or null.
inline void Prefetch(const void* address) {
    __builtin_prefetch(address);
}

}  // namespace platform
