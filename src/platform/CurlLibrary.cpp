/*
 * Fills the table of libcurl functions from the shared library and then starts curl through that
 * same table. Load returns true only when both steps worked, so a caller that gets true can go on
 * to create handles.
 */
#include "platform/CurlLibrary.h"

#include "platform/LazyLibrary.h"

namespace platform {

bool CurlLibrary::Load(CurlLibrary& c, std::string& error) {
    // A pointer added to the struct needs a row here too, or nothing in Load gives it a value.
    const LibraryFunction functions[] = {
        BRAWLER_LIBRARY_FUNCTION(c.global_init, curl_global_init),
        BRAWLER_LIBRARY_FUNCTION(c.easy_init, curl_easy_init),
        BRAWLER_LIBRARY_FUNCTION(c.easy_cleanup, curl_easy_cleanup),
        BRAWLER_LIBRARY_FUNCTION(c.easy_setopt, curl_easy_setopt),
        BRAWLER_LIBRARY_FUNCTION(c.easy_getinfo, curl_easy_getinfo),
        BRAWLER_LIBRARY_FUNCTION(c.easy_strerror, curl_easy_strerror),
        BRAWLER_LIBRARY_FUNCTION(c.multi_init, curl_multi_init),
        BRAWLER_LIBRARY_FUNCTION(c.multi_cleanup, curl_multi_cleanup),
        BRAWLER_LIBRARY_FUNCTION(c.multi_add_handle, curl_multi_add_handle),
        BRAWLER_LIBRARY_FUNCTION(c.multi_remove_handle, curl_multi_remove_handle),
        BRAWLER_LIBRARY_FUNCTION(c.multi_perform, curl_multi_perform),
        BRAWLER_LIBRARY_FUNCTION(c.multi_info_read, curl_multi_info_read),
        BRAWLER_LIBRARY_FUNCTION(c.multi_poll, curl_multi_poll),
        BRAWLER_LIBRARY_FUNCTION(c.multi_wakeup, curl_multi_wakeup)};
    if (!OpenLibrary("libcurl.so.4", functions, error)) return false;
    // This call goes through a pointer that was only just loaded, so it cannot come earlier.
    if (c.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) return true;
    error = "libcurl could not start";
    return false;
}

}  // namespace platform
