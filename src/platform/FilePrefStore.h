#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/PrefStore.h"

namespace platform {

// Preferences saved as one JSON file. A save replaces the file atomically and keeps the previous
// complete file as `<file>.bak`, so a crash or power cut at any moment leaves a whole save behind.
class FilePrefStore : public PrefStore {
public:
    // Where a simulated crash stops the next write, for tests.
    enum class CrashPoint {
        None,
        PartialTemp,   // only half of the temp file has been written
        BeforeRename,  // temp file complete; main and backup untouched
        AfterRename,   // main file moved to backup; temp not yet in its place
    };

    // Loads the main file, else the backup; unreadable files are moved aside, never overwritten.
    explicit FilePrefStore(std::filesystem::path directory, std::string fileName = "prefs.json");

    const std::filesystem::path& MainPath() const { return mainPath_; }
    const std::filesystem::path& BackupPath() const { return backupPath_; }
    const std::filesystem::path& TempPath() const { return tempPath_; }
    // The next Flush stops at `point` as if the game died there; it reports nothing.
    void SimulateCrashAt(CrashPoint point) { crashPoint_ = point; }

protected:
    bool Persist(const EntryMap& entries) override;

private:
    struct WriteError {
        std::filesystem::path path;
        std::error_code code;
    };
    void Load();
    void MoveAside(const std::filesystem::path& path) const;
    // Stops early, without an error, at the simulated crash point.
    std::optional<WriteError> WriteAtomically(const std::string& content, CrashPoint crash) const;
    std::optional<WriteError> ReplaceMain(bool stopAfterBackup) const;
    void ReportFailure(const std::string& failure);

    std::filesystem::path directory_;
    std::filesystem::path mainPath_;
    std::filesystem::path backupPath_;
    std::filesystem::path tempPath_;
    CrashPoint crashPoint_ = CrashPoint::None;
    std::string lastFailure_;  // the failure last logged, so that repeats stay quiet
};

}  // namespace platform
