#pragma once
#include <span>
#include <string>

namespace platform {

// A shared library the game opens the first time it needs it, rather than one the loader maps
// and resolves (with everything it brings) at every start, even for runs that never use it. Each
// library is a table of function pointers, filled by name from the library when it is opened.
// The page links every library in, so there each slot takes the function's own address and
// nothing is opened.
struct LibraryFunction {
    const char* name;
    void** slot;
    void* linked;  // the function itself where the library is linked in, else null
};

// Fills every slot from `file`, which stays open for the rest of the run; false, with a line
// saying what is missing in `error`, when the library or one of the functions is.
bool OpenLibrary(const char* file, std::span<const LibraryFunction> functions, std::string& error);

// dlsym hands back an object pointer; the slot is written as one, as POSIX allows.
template <class F>
void** SlotOf(F& function) {
    return reinterpret_cast<void**>(&function);
}

// The table `Api` for the whole run, filled on the first call by `Api::Load(Api&, std::string&)`;
// null, with the reason in `error`, on every call when it could not be.
template <class Api>
const Api* OpenOnce(std::string& error) {
    struct Opened {
        Api api{};
        std::string error;
        bool ok = false;
    };
    static const Opened opened = [] {
        Opened o;
        o.ok = Api::Load(o.api, o.error);
        return o;
    }();
    if (!opened.ok) error = opened.error;
    return opened.ok ? &opened.api : nullptr;
}

}  // namespace platform

// One entry of a library's table: `slot` is the table's field, `function` the library's name.
// clang-format off
#define BRAWLER_LIBRARY_FUNCTION(slot, function) \
    ::platform::LibraryFunction{#function, ::platform::SlotOf(slot), BRAWLER_LINKED(function)}
// clang-format on
#ifdef __EMSCRIPTEN__
#define BRAWLER_LINKED(function) reinterpret_cast<void*>(&function)
#else
#define BRAWLER_LINKED(function) nullptr
#endif
