#pragma once

namespace platform::sdl {

// Hands the pages of memory freed since the last call back to the system, so that pictures let
// go with a scene no longer count in the process's memory. Nothing where the C library keeps no
// such pages.
void ReturnFreedMemory();

}  // namespace platform::sdl
