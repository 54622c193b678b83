#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// The player's files (the save, the settings) and the QA driver's scripts are read and written
// alike: read only when they are regular files of a bounded size, written to a fresh file that
// then replaces the old one, and kept aside, never overwritten, when they cannot be read.
namespace platform::DataFile {

struct Reading {
    enum Kind { Read, Absent, NotAFile, TooLarge, Failed } kind = Absent;
    std::string bytes;      // when Read
    std::error_code error;  // when Failed
    unsigned mode = 0;      // when NotAFile: the st_mode of what is there
    // Why the file was not read, for a log line: "a folder", "a FIFO", "too large", ...
    std::string Why() const;
};

// Opens without waiting (a FIFO or a device in the file's place is never read, nor waited on)
// and reads a regular file of at most `maxBytes`.
Reading ReadRegular(const std::filesystem::path& path, std::uintmax_t maxBytes);

// Writes `bytes` to a new file at `path`: whatever is there is removed first and the file is
// created exclusively, so a symlink or a FIFO left at the name is never written through. Disk
// full can surface at write, fsync or close, so all three are checked.
std::error_code WriteFresh(const std::filesystem::path& path, std::string_view bytes,
                           bool sync = true);
// Makes the renames in the folder survive a power cut.
std::error_code SyncFolder(const std::filesystem::path& folder);
// WriteFresh to `<path>.tmp`, then the rename over `path` and the folder's sync: the old file
// stays whole until the new one is complete on disk. Returns the error and the path it was on.
std::optional<std::pair<std::filesystem::path, std::error_code>> Replace(
    const std::filesystem::path& path, std::string_view bytes);

// Moves a file that cannot be read to `<path>.corrupt-<seconds>[-n]`, out of the way of new
// writes, for the player or support to recover; the new name, or the error.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                               std::error_code& error);

}  // namespace platform::DataFile
