/*
 * Loads a whole file into a string once its type is checked, returning nothing and a reason on
 * failure.
 */
#include "app/ScriptFile.h"

#include <fstream>
#include <iterator>

namespace ScriptFile {

std::optional<std::string> Read(const std::filesystem::path& path, std::string& error) {
    std::error_code code;
    auto status = std::filesystem::status(path, code);
    if (code) {
        error = code.message();
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = "not a regular file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open it";
        return std::nullopt;
    }
    std::string text;
    // The one extra byte tells a file of exactly 1048576 bytes, which passes, from a larger one,
    // without reading the rest.
    text.resize(kMaxBytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) {
        error = "read failed";
        return std::nullopt;
    }
    // A shorter file sets eofbit and failbit but not badbit, so gcount gives its real length.
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxBytes) {
        error = "larger than " + std::to_string(kMaxBytes) + " bytes";
        return std::nullopt;
    }
    return text;
}

}  // namespace ScriptFile
