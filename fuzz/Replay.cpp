/*
 * Runs a fuzz target over saved inputs: a folder is walked down to its regular files, and each
 * file's bytes are read whole and passed on. The calls add up to the number of inputs run.
 */
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/FuzzTargets.h"

namespace fuzz {

int Replay(const Target& target, const std::filesystem::path& path) {
    if (std::filesystem::is_directory(path)) {
        int count = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
            if (entry.is_regular_file()) count += Replay(target, entry.path());
        return count;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    target(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return 1;
}

}  // namespace fuzz
