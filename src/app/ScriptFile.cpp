/*
 * Makes one bounded read of the script and turns each way it can fail into words in `error`, which
 * a successful read leaves as it was.
 */
#include "app/ScriptFile.h"

#include <system_error>

#include "platform/DataFile.h"

namespace ScriptFile {

std::optional<std::string> Read(const std::filesystem::path& path, std::string& error) {
    using platform::DataFile::Reading;
    Reading file = platform::DataFile::ReadRegular(path, kMaxBytes);
    switch (file.kind) {
        case Reading::Read:
            // A member of a local is not moved by a plain return, so std::move saves copying the
            // text.
            return std::move(file.bytes);
        case Reading::Absent:
            error = std::make_error_code(std::errc::no_such_file_or_directory).message();
            break;
        case Reading::NotAFile:
            error = "not a regular file";
            break;
        case Reading::TooLarge:
            error = "larger than " + std::to_string(kMaxBytes) + " bytes";
            break;
        case Reading::Failed:
            error = file.error.message();
            break;
    }
    return std::nullopt;
}

}  // namespace ScriptFile
