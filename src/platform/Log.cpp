/*
 * Keeps logged lines in one process-wide list that grows until Clear, and prints those given to
 * Line on standard error while echo is on.
 */
#include "platform/Log.h"

#include <cstdio>

namespace platform {
namespace {
std::vector<std::string>& Store() {
    static std::vector<std::string> lines;
    return lines;
}
bool& Echo() {
    static bool echo = true;
    return echo;
}
}  // namespace

void Log::Line(std::string_view text) {
    Store().emplace_back(text);
    // The view may lack a terminating null, so the precision bounds the print.
    if (Echo()) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

void Log::Detail(std::string_view text) {
    Store().emplace_back(text);
}

const std::vector<std::string>& Log::Lines() {
    return Store();
}
void Log::Clear() {
    Store().clear();
}
void Log::SetEcho(bool echo) {
    Echo() = echo;
}
bool Log::Echoes() {
    return Echo();
}

}  // namespace platform
