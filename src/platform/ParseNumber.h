#pragma once
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

// The whole text as one number, as std::from_chars reads it: no spaces, no '+', no hex. Floating
// point goes through strtod, since the browser build's C++ library has only the integer from_chars.
template <class T>
bool ParseNumber(std::string_view view, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        std::string text(view);
        size_t lead = !text.empty() && text[0] == '-' ? 1 : 0;
        if (lead >= text.size() || text.find_first_of("xX") != std::string::npos) return false;
        char first = text[lead];
        bool digit = (first >= '0' && first <= '9') || first == '.';
        if (!digit && std::string("iInN").find(first) == std::string::npos) return false;
        errno = 0;
        char* end = nullptr;
        T value = std::is_same_v<T, float> ? std::strtof(text.c_str(), &end)
                                           : static_cast<T>(std::strtod(text.c_str(), &end));
        if (errno == ERANGE || end != text.c_str() + text.size()) return false;
        out = value;
        return true;
    } else {
        auto [end, ec] = std::from_chars(view.data(), view.data() + view.size(), out);
        return ec == std::errc{} && end == view.data() + view.size() && !view.empty();
    }
}

}  // namespace platform
