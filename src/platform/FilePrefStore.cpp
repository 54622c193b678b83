#include "platform/FilePrefStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <exception>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "platform/Log.h"

namespace platform {
namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Bumped when the layout changes, so that an older build treats a newer file as unreadable
// instead of guessing at it.
constexpr int FormatVersion = 1;

// JSON numbers cannot hold these, so they are written as strings.
std::string NonFiniteName(float value) {
    if (std::isnan(value)) return "nan";
    return value > 0 ? "inf" : "-inf";
}

std::optional<float> NonFiniteFromName(const std::string& name) {
    using Limits = std::numeric_limits<float>;
    if (name == "nan") return Limits::quiet_NaN();
    if (name == "inf") return Limits::infinity();
    if (name == "-inf") return -Limits::infinity();
    return std::nullopt;
}

Json TypedEntry(const char* type, Json value) {
    return {{"type", type}, {"value", std::move(value)}};
}
Json EncodeValue(int value) {
    return TypedEntry("int", value);
}
Json EncodeValue(const std::string& value) {
    return TypedEntry("string", value);
}

// A float widens to a double exactly and the writer prints the shortest text that reads back as
// the same double, so the float round-trips bit for bit.
Json EncodeValue(float value) {
    if (!std::isfinite(value)) return TypedEntry("float", NonFiniteName(value));
    return TypedEntry("float", static_cast<double>(value));
}

std::string EncodeDocument(const PrefStore::EntryMap& entries) {
    Json encoded = Json::object();
    for (const auto& [key, value] : entries)
        encoded[key] = std::visit([](const auto& v) { return EncodeValue(v); }, value);
    Json document = {{"format", FormatVersion}, {"entries", std::move(encoded)}};
    return document.dump(2) + "\n";
}

template <typename T>
std::optional<PrefStore::Value> IntIfInRange(T number) {
    if (!std::in_range<int>(number)) return std::nullopt;
    return static_cast<int>(number);
}

std::optional<PrefStore::Value> DecodeInt(const Json& value) {
    if (value.is_number_unsigned()) return IntIfInRange(value.get<std::uint64_t>());
    if (value.is_number_integer()) return IntIfInRange(value.get<std::int64_t>());
    return std::nullopt;
}

std::optional<PrefStore::Value> DecodeFloat(const Json& value) {
    if (value.is_string()) return NonFiniteFromName(value.get<std::string>());
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(number);
}

std::optional<PrefStore::Value> DecodeValue(const Json& entry) {
    if (!entry.is_object() || entry.size() != 2) return std::nullopt;
    const auto type = entry.find("type");
    const auto value = entry.find("value");
    if (type == entry.end() || value == entry.end() || !type->is_string()) return std::nullopt;
    if (*type == "int") return DecodeInt(*value);
    if (*type == "float") return DecodeFloat(*value);
    if (*type == "string" && value->is_string()) return value->get<std::string>();
    return std::nullopt;
}

// Anything unexpected makes the whole file unreadable: a half-understood save is not loaded.
std::optional<PrefStore::EntryMap> DecodeDocument(const Json& document) {
    if (!document.is_object() || document.size() != 2) return std::nullopt;
    const auto format = document.find("format");
    const auto entries = document.find("entries");
    if (format == document.end() || *format != FormatVersion) return std::nullopt;
    if (entries == document.end() || !entries->is_object()) return std::nullopt;
    PrefStore::EntryMap result;
    for (const auto& item : entries->items()) {
        std::optional<PrefStore::Value> value = DecodeValue(item.value());
        if (!value) return std::nullopt;
        result.emplace(item.key(), std::move(*value));
    }
    return result;
}

std::optional<PrefStore::EntryMap> ReadEntries(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string content{std::istreambuf_iterator<char>(in), {}};
    if (in.bad()) return std::nullopt;
    return FilePrefStore::Decode(content);
}

fs::path UnusedCorruptPath(const fs::path& path) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::string base =
        path.string() + ".corrupt-" +
        std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
    fs::path candidate = base;
    std::error_code error;
    for (int suffix = 1; fs::exists(candidate, error) || error; ++suffix) {
        if (error && error != std::errc::no_such_file_or_directory) break;
        candidate = base + "-" + std::to_string(suffix);
    }
    return candidate;
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return LastError();
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return {};
}

// Disk full can surface at write, fsync or close, so all three are checked.
std::error_code WriteFile(const fs::path& path, std::string_view bytes, bool sync) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return LastError();
    std::error_code error = WriteAll(fd, bytes);
    if (!error && sync && ::fsync(fd) != 0) error = LastError();
    if (::close(fd) != 0 && !error) error = LastError();
    return error;
}

// Makes the renames themselves survive a power cut.
std::error_code SyncDirectory(const fs::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return LastError();
    std::error_code error;
    if (::fsync(fd) != 0) error = LastError();
    ::close(fd);
    return error;
}

}  // namespace

FilePrefStore::FilePrefStore(fs::path directory, std::string fileName, WholeCheck isWhole)
    : directory_(std::move(directory)),
      mainPath_(directory_ / fileName),
      backupPath_(directory_ / (fileName + ".bak")),
      tempPath_(directory_ / (fileName + ".tmp")),
      isWhole_(std::move(isWhole)) {
    Load();
}

std::optional<PrefStore::EntryMap> FilePrefStore::Decode(const std::string& content) {
    return DecodeDocument(Json::parse(content, nullptr, /*allow_exceptions=*/false));
}

FilePrefStore::Reading FilePrefStore::Read(const fs::path& path) const {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) return {Reading::Absent, {}};
    if (error || !fs::is_regular_file(status)) {
        Log::Line("prefs: cannot use " + path.string() + ": " +
                  (error ? error.message() : std::string("not a file")));
        return {Reading::Unusable, {}};
    }
    std::optional<EntryMap> entries = ReadEntries(path);
    if (!entries) return {Reading::Undecodable, {}};
    bool whole = !isWhole_ || isWhole_(*entries);
    return {whole ? Reading::Whole : Reading::Partial, std::move(*entries)};
}

// The main file is taken unless it failed and the backup is a whole save; a part of a save is
// taken only when there is nothing better.
void FilePrefStore::Load() {
    std::error_code error;
    const fs::file_status folder = fs::status(directory_, error);
    if (folder.type() == fs::file_type::directory && ::access(directory_.c_str(), X_OK) != 0)
        error = LastError();
    if (error && folder.type() != fs::file_type::not_found) {
        Log::Line("prefs: cannot use " + directory_.string() + ": " + error.message());
        return;
    }
    // A temp file is a write that never finished; main or backup holds the last whole save.
    fs::remove(tempPath_, error);
    Reading main = Read(mainPath_);
    if (main.kind == Reading::Whole) return Restore(std::move(main.entries));
    Reading backup = Read(backupPath_);
    if (main.kind == Reading::Partial && backup.kind != Reading::Whole)
        return Restore(std::move(main.entries));
    if (main.kind == Reading::Partial)
        mainUnloaded_ = !MoveAside(mainPath_, mainPath_.string() + " is not a whole save, so " +
                                                  "the backup is loaded");
    if (main.kind == Reading::Undecodable)
        mainUnloaded_ = !MoveAside(mainPath_, "could not read " + mainPath_.string());
    if (main.kind == Reading::Unusable) mainUnloaded_ = true;
    if (backup.kind == Reading::Whole || backup.kind == Reading::Partial)
        return Restore(std::move(backup.entries));
    if (backup.kind == Reading::Undecodable)
        MoveAside(backupPath_, "could not read " + backupPath_.string());
}

// Keeps an unreadable save for the player or support to recover, out of the way of new saves.
bool FilePrefStore::MoveAside(const fs::path& path, const std::string& why) const {
    const fs::path target = UnusedCorruptPath(path);
    std::error_code error;
    fs::rename(path, target, error);
    if (error)
        Log::Line("prefs: " + why + " and could not move it aside: " + error.message());
    else
        Log::Line("prefs: " + why + "; kept it as " + target.string());
    return !error;
}

bool FilePrefStore::Persist(const EntryMap& entries) {
    const CrashPoint crash = std::exchange(crashPoint_, CrashPoint::None);
    std::string failure;
    try {
        if (const std::optional<WriteError> error = WriteAtomically(EncodeDocument(entries), crash))
            failure = error->path.string() + ": " + error->code.message();
    } catch (const std::exception& e) {
        failure = mainPath_.string() + ": " + e.what();
    }
    ReportFailure(failure);
    return failure.empty() && crash == CrashPoint::None;
}

// One line per run of identical failures, so a full disk does not flood the log every frame.
void FilePrefStore::ReportFailure(const std::string& failure) {
    if (!failure.empty() && failure != lastFailure_) Log::Line("prefs: could not write " + failure);
    lastFailure_ = failure;
}

std::optional<FilePrefStore::WriteError> FilePrefStore::WriteAtomically(const std::string& content,
                                                                        CrashPoint crash) {
    std::error_code error;
    fs::create_directories(directory_, error);
    if (error) return WriteError{directory_, error};
    const bool partial = crash == CrashPoint::PartialTemp;
    std::string_view bytes = content;
    if (partial) bytes = bytes.substr(0, bytes.size() / 2);
    error = WriteFile(tempPath_, bytes, !partial);
    if (error) return WriteError{tempPath_, error};
    if (partial || crash == CrashPoint::BeforeRename) return std::nullopt;
    return ReplaceMain(crash == CrashPoint::AfterRename);
}

// Main moves to backup first, so between the two renames the backup is the last whole save. A
// main file that failed to load never becomes the backup.
std::optional<FilePrefStore::WriteError> FilePrefStore::ReplaceMain(bool stopAfterBackup) {
    if (!mainUnloaded_ && !backupUnusable_) KeepBackup();
    if (stopAfterBackup) return std::nullopt;
    std::error_code error;
    fs::rename(tempPath_, mainPath_, error);
    if (error) return WriteError{tempPath_, error};
    mainUnloaded_ = false;
    error = SyncDirectory(directory_);
    if (error) return WriteError{directory_, error};
    return std::nullopt;
}

// A backup that cannot be written (a folder in its place) is given up for the session, with one
// line, and saves go on without it.
void FilePrefStore::KeepBackup() {
    std::error_code error;
    fs::rename(mainPath_, backupPath_, error);
    if (!error || error == std::errc::no_such_file_or_directory) return;
    backupUnusable_ = true;
    Log::Line("prefs: cannot keep a backup at " + backupPath_.string() + ": " + error.message() +
              "; saving without one");
}

}  // namespace platform
