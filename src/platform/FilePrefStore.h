#pragma once
#include <filesystem>
#include <functional>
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

    // Whether entries that decode are a whole save of their owner (every key it writes, no other,
    // its label); empty takes every decodable file as whole.
    using WholeCheck = std::function<bool(const EntryMap&)>;

    // Loads the main file, else the backup; unreadable files are moved aside, never overwritten.
    // A main file that decodes but is not whole is moved aside too when the backup is whole. A
    // path that is not a file (a folder) or cannot be reached is left alone with a log line.
    explicit FilePrefStore(std::filesystem::path directory, std::string fileName = "prefs.json",
                           WholeCheck isWhole = {});

    // What a file's bytes hold, or nothing when anything in them is not a save of this store.
    static std::optional<EntryMap> Decode(const std::string& content);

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
    struct Reading {
        enum Kind { Absent, Unusable, Undecodable, Partial, Whole } kind;
        EntryMap entries;
    };
    Reading Read(const std::filesystem::path& path) const;
    void Load();
    bool MoveAside(const std::filesystem::path& path, const std::string& why) const;
    // Stops early, without an error, at the simulated crash point.
    std::optional<WriteError> WriteAtomically(const std::string& content, CrashPoint crash);
    std::optional<WriteError> ReplaceMain(bool stopAfterBackup);
    void KeepBackup();
    void ReportFailure(const std::string& failure);

    std::filesystem::path directory_;
    std::filesystem::path mainPath_;
    std::filesystem::path backupPath_;
    std::filesystem::path tempPath_;
    WholeCheck isWhole_;
    CrashPoint crashPoint_ = CrashPoint::None;
    // The main file failed to load and is still there: the next save must not make it the backup.
    bool mainUnloaded_ = false;
    bool backupUnusable_ = false;  // a save found it cannot keep a backup: saves go on without
    std::string lastFailure_;  // the failure last logged, so that repeats stay quiet
};

}  // namespace platform
