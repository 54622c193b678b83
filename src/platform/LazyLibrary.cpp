/*
 * Fills a table of function pointers, from the linked addresses on the web build and by name
 * through dlopen elsewhere.
 */
#include "platform/LazyLibrary.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace platform {

#ifdef __EMSCRIPTEN__

bool OpenLibrary(const char*, std::span<const LibraryFunction> functions, std::string&) {
    for (const LibraryFunction& f : functions) *f.slot = f.linked;
    return true;
}

#else

bool OpenLibrary(const char* file, std::span<const LibraryFunction> functions, std::string& error) {
    void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        error = why ? why : std::string(file) + ": cannot be opened";
        return false;
    }
    for (const LibraryFunction& f : functions)
        if (!(*f.slot = dlsym(library, f.name))) {
            error = std::string(file) + " lacks " + f.name;
            // After a false return the slots must not be called: those filled before the missing
            // name may point into an unloaded library.
            dlclose(library);
            return false;
        }
    return true;
}

#endif

}  // namespace platform
