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

    // What entries that decode are to their owner: a whole save (every key it writes, no other,
    // its label), a part of one it can still load, or none of its saves (another label, or none),
    // which is as unreadable as a damaged file.
    enum class Shape { Whole, Part, Foreign };
    using ShapeCheck = std::function<Shape(const EntryMap&)>;

    // A string entry longer than this is no save's: it is dropped at the load, with one line,
    // rather than carried into every save.
    static constexpr size_t kMaxStringBytes = 1 << 16;

    // Loads the main file, else the backup; unreadable files are moved aside, never overwritten.
    // A main file that decodes but is not whole, or fails its checksum, is moved aside too when
    // the backup is whole. A path that is not a file (a folder) or cannot be reached is left alone
    // with a log line. Without a check every decodable file is whole.
    explicit FilePrefStore(std::filesystem::path directory, std::string fileName = "prefs.json",
                           ShapeCheck shapeOf = {});

    struct Decoded {
        EntryMap entries;
        // The file carries a checksum of its entries and it does not match: a digit changed.
        // Files written before the checksum have none and load as they are.
        bool damaged = false;
    };
    // What a file's bytes hold, or nothing when anything in them is not a save of this store.
    static std::optional<Decoded> Decode(const std::string& content);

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
        enum Kind { Absent, Unusable, Undecodable, Foreign, Damaged, Partial, Whole } kind;
        EntryMap entries;
    };
    Reading Read(const std::filesystem::path& path) const;
    void Load();
    static std::string Unreadable(Reading::Kind kind, const std::filesystem::path& path);
    void DropHugeEntries(const std::filesystem::path& path, EntryMap& entries) const;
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
    ShapeCheck shapeOf_;
    CrashPoint crashPoint_ = CrashPoint::None;
    // The main file failed to load and is still there: the next save must not make it the backup.
    bool mainUnloaded_ = false;
    bool backupUnusable_ = false;  // a save found it cannot keep a backup: saves go on without
    std::string lastFailure_;      // the failure last logged, so that repeats stay quiet
};

}  // namespace platform
