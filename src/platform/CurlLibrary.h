#pragma once
#include <curl/curl.h>

#include <string>

namespace platform {

// libcurl, opened the first time the game sends something (LazyLibrary.h): it brings some thirty
// libraries of its own, which a run that sends nothing never needs.
struct CurlLibrary {
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_wakeup) multi_wakeup;

    // Fills the table from the library and starts it, for OpenOnce (LazyLibrary.h).
    static bool Load(CurlLibrary& c, std::string& error);
};

}  // namespace platform
