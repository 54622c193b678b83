/*
 * Reads, writes and replaces whole files through POSIX calls, handing system failures back as
 * error codes. Replace writes a temporary file beside the target, renames it over the target and
 * then syncs the folder, so the old content stays in place until the new is completely written.
 * KeepAside moves a file to an unused name instead of overwriting anything.
 */
#include "platform/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace platform::DataFile {
namespace fs = std::filesystem;

namespace {

// Call it straight after the failing call, before another one can change errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

// The single owner of a descriptor. A copy would close the same number twice, perhaps after it had
// been given to another file.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closing is where a network or full disk may report a write that failed.
    std::error_code Close() {
        const int fd = fd_;
        // Forgotten before closing, so the destructor does not close it again even when this close
        // fails.
        fd_ = -1;
        return ::close(fd) == 0 ? std::error_code{} : LastError();
    }

private:
    int fd_;
};

// A write may take only part of the bytes: if 4 of 10 are accepted, the loop goes on with the
// other 6. An interrupted call is simply repeated.
std::error_code WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return LastError();
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return {};
}

}  // namespace

std::string Reading::Why() const {
    switch (kind) {
        case Read:
            return "";
        case Absent:
            return "there is none";
        case NotAFile:
            if (S_ISDIR(mode)) return "a folder, not a file";
            if (S_ISFIFO(mode)) return "a FIFO, not a file";
            if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a file";
            return "not a regular file";
        case TooLarge:
            return "too large";
        case Failed:
            return error.message();
    }
    return "";
}

Reading ReadRegular(const fs::path& path, std::uintmax_t maxBytes) {
    Reading reading;
    // O_NONBLOCK keeps the open from hanging on a FIFO that has no writer, before the type check
    // below can turn it away.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        const int code = errno;
        if (code == ENOENT) return reading;
        reading.kind = Reading::Failed;
        reading.error = {code, std::generic_category()};
        return reading;
    }
    struct stat info {};
    // Asking the open descriptor and not the path ties type and size to the very file that is
    // read, even if the path is replaced meanwhile.
    if (::fstat(fd.get(), &info) != 0) return {Reading::Failed, "", LastError()};
    if (!S_ISREG(info.st_mode)) return {Reading::NotAFile, "", {}, info.st_mode};
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return {Reading::TooLarge, "", {}};
    // The size is read as it is now; a file that grows meanwhile is still cut at the bound.
    std::string bytes(static_cast<size_t>(info.st_size) + 1, '\0');
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {Reading::Failed, "", LastError()};
        if (n == 0) break;
        got += static_cast<size_t>(n);
        if (got > maxBytes) return {Reading::TooLarge, "", {}};
        // The buffer starts one byte larger than the file, so filling it means the file grew: 100
        // bytes get room for 101, and a 101st doubles that to 202. Otherwise the spare byte lets
        // the next read report the end.
        if (got == bytes.size()) bytes.resize(bytes.size() * 2);
    }
    bytes.resize(got);
    return {Reading::Read, std::move(bytes), {}};
}

std::error_code WriteFresh(const fs::path& path, std::string_view bytes, bool sync) {
    // Whatever holds the name is removed first, since O_EXCL below insists on creating the file; a
    // link left there is itself removed, not written through.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return LastError();
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (fd.get() < 0) return LastError();
    std::error_code error = WriteAll(fd.get(), bytes);
    if (!error && sync && ::fsync(fd.get()) != 0) error = LastError();
    // Closed even after a failed write, but the earlier error is the one reported.
    const std::error_code closed = fd.Close();
    return error ? error : closed;
}

// Syncing a file does not cover its name; the folder needs its own fsync for a rename to survive a
// crash.
std::error_code SyncFolder(const fs::path& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) return LastError();
    return ::fsync(fd.get()) == 0 ? std::error_code{} : LastError();
}

// Returns nothing on success, otherwise the path the failing step worked on and its error.
std::optional<std::pair<fs::path, std::error_code>> Replace(const fs::path& path,
                                                            std::string_view bytes) {
    fs::path temp = path;
    // The same folder means the same file system, which rename needs.
    temp += ".tmp";
    if (std::error_code error = WriteFresh(temp, bytes)) {
        ::unlink(temp.c_str());
        return std::pair{temp, error};
    }
    std::error_code error;
    fs::rename(temp, path, error);
    if (error) {
        ::unlink(temp.c_str());
        return std::pair{path, error};
    }
    // A bare file name has no parent path, so the current folder is synced.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // A failure here comes after the rename, so the new content is already in place.
    if ((error = SyncFolder(folder))) return std::pair{folder, error};
    return std::nullopt;
}

std::optional<fs::path> KeepAside(const fs::path& path, std::error_code& error) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::string base =
        path.string() + ".corrupt-" +
        std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
    fs::path target = base;
    // Files set aside in the same second get "-1", "-2" and so on. symlink_status does not follow
    // links, so a dangling link also counts as taken.
    for (int suffix = 1; fs::symlink_status(target, error).type() != fs::file_type::not_found;
         ++suffix) {
        // When a name cannot be examined the search ends, with the reason left in error.
        if (error && error != std::errc::no_such_file_or_directory) return std::nullopt;
        target = base + "-" + std::to_string(suffix);
    }
    // Finding a free name may itself have left a no-such-file code here.
    error.clear();
    fs::rename(path, target, error);
    if (error) return std::nullopt;
    return target;
}

}  // namespace platform::DataFile
