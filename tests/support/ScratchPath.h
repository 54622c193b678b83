#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

namespace testing_support {

// A folder path under the temp folder for one test process. It carries the process id: ctest runs
// tests side by side, and other checkouts on the machine may run the same tests at the same time.
inline std::filesystem::path ScratchPath(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("brawler-" + name + "-" + std::to_string(::getpid()));
}

}  // namespace testing_support
