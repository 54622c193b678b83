/*
 * Points standard error at /dev/null for the object's lifetime, then restores it and prints the
 * log lines added meanwhile.
 */
#include "app/QuietLibraries.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/Log.h"

QuietLibraries::QuietLibraries(bool pass) {
    if (pass) return;
    logged_ = platform::Log::Lines().size();
    // Text still buffered in stderr has to leave before the switch, or it would end up in
    // /dev/null.
    std::fflush(stderr);
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0) return;
    saved_ = dup(STDERR_FILENO);
    if (saved_ >= 0) dup2(null, STDERR_FILENO);
    close(null);
}

QuietLibraries::~QuietLibraries() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    if (!platform::Log::Echoes()) return;
    const auto& lines = platform::Log::Lines();
    for (size_t i = logged_; i < lines.size(); ++i) std::fprintf(stderr, "%s\n", lines[i].c_str());
}
