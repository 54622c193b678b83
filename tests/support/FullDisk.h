#pragma once
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

// Makes writes into a folder fail for want of room. Where the test may mount (as root), a small
// tmpfs goes on the folder, in a mount namespace of the test's own thread so that nothing outside
// sees it and it goes with the process; Fill then takes the room left. Elsewhere Fill limits the
// size of any file the process writes. Whatever was in the folder before is hidden by the mount:
// write the old files after making this.
namespace testing_support {

class FullDisk {
public:
    explicit FullDisk(const std::filesystem::path& folder) : folder_(folder) {
        std::filesystem::create_directories(folder_);
        mounted_ = ::unshare(CLONE_NEWNS) == 0 &&
                   ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~FullDisk() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
        Free();
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // From now on no file written grows past a few bytes.
    void Fill() {
        if (mounted_) {
            std::ofstream filler(folder_ / "filler", std::ios::binary);
            const std::string block(512, 'x');
            while (filler.write(block.data(), block.size())) filler.flush();
            return;
        }
        ::getrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = before_;
        small.rlim_cur = 8;
        limited_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    // Gives the room back.
    void Free() {
        std::error_code ignored;
        std::filesystem::remove(folder_ / "filler", ignored);
        if (limited_) ::setrlimit(RLIMIT_FSIZE, &before_);
        limited_ = false;
    }
    // What a write that does not fit reports.
    std::error_code Error() const {
        return std::make_error_code(mounted_ ? std::errc::no_space_on_device
                                             : std::errc::file_too_large);
    }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
    bool limited_ = false;
    rlimit before_{};
};

}  // namespace testing_support
