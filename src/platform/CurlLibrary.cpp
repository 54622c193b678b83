#include "platform/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <utility>

namespace platform {
namespace {

// dlsym hands back an object pointer; the slot is written as one, as POSIX allows.
template <class F>
void** Slot(F& function) {
    return reinterpret_cast<void**>(&function);
}

struct Opened {
    CurlLibrary api{};
    std::string error;
    bool ok = false;
};

Opened OpenNow() {
    Opened o;
    void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        const char* why = dlerror();
        o.error = std::string("libcurl could not be loaded: ") + (why ? why : "unknown reason");
        return o;
    }
    CurlLibrary& c = o.api;
    const std::pair<const char*, void**> symbols[] = {
        {"curl_global_init", Slot(c.global_init)}, {"curl_easy_init", Slot(c.easy_init)},
        {"curl_easy_cleanup", Slot(c.easy_cleanup)}, {"curl_easy_setopt", Slot(c.easy_setopt)},
        {"curl_easy_getinfo", Slot(c.easy_getinfo)}, {"curl_easy_strerror", Slot(c.easy_strerror)},
        {"curl_multi_init", Slot(c.multi_init)}, {"curl_multi_cleanup", Slot(c.multi_cleanup)},
        {"curl_multi_add_handle", Slot(c.multi_add_handle)},
        {"curl_multi_remove_handle", Slot(c.multi_remove_handle)},
        {"curl_multi_perform", Slot(c.multi_perform)},
        {"curl_multi_info_read", Slot(c.multi_info_read)},
        {"curl_multi_poll", Slot(c.multi_poll)}, {"curl_multi_wakeup", Slot(c.multi_wakeup)}};
    for (auto [name, slot] : symbols)
        if (!(*slot = dlsym(lib, name))) {
            o.error = std::string("libcurl lacks ") + name;
            return o;
        }
    if (c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        o.error = "libcurl could not start";
        return o;
    }
    o.ok = true;
    return o;  // the library stays open for the rest of the run
}

}  // namespace

const CurlLibrary* CurlLibrary::Open(std::string& error) {
    static std::once_flag once;
    static Opened opened;
    std::call_once(once, [] { opened = OpenNow(); });
    if (!opened.ok) error = opened.error;
    return opened.ok ? &opened.api : nullptr;
}

}  // namespace platform
