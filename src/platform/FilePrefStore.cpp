#include "platform/FilePrefStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "platform/DataFile.h"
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

Json EncodeEntries(const PrefStore::EntryMap& entries) {
    Json encoded = Json::object();
    for (const auto& [key, value] : entries)
        encoded[key] = std::visit([](const auto& v) { return EncodeValue(v); }, value);
    return encoded;
}

// FNV-1a over the entries as the writer prints them compactly. It finds what the format cannot:
// a digit or a letter changed inside a value, where the file still decodes as a save.
std::string ChecksumOf(const PrefStore::EntryMap& entries) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char ch : EncodeEntries(entries).dump()) {
        hash ^= static_cast<unsigned char>(ch);
        hash *= 1099511628211ull;
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4) text[static_cast<size_t>(i)] = kDigits[hash & 15];
    return text;
}

std::string EncodeDocument(const PrefStore::EntryMap& entries) {
    Json document = {{"format", FormatVersion},
                     {"entries", EncodeEntries(entries)},
                     {"checksum", ChecksumOf(entries)}};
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

// Anything unexpected makes the whole file unreadable: a half-understood save is not loaded. The
// checksum came later, so a file without one is read as before.
std::optional<FilePrefStore::Decoded> DecodeDocument(const Json& document) {
    if (!document.is_object()) return std::nullopt;
    const auto format = document.find("format");
    const auto entries = document.find("entries");
    const auto checksum = document.find("checksum");
    const bool summed = checksum != document.end();
    if (document.size() != (summed ? 3u : 2u)) return std::nullopt;
    if (format == document.end() || *format != FormatVersion) return std::nullopt;
    if (entries == document.end() || !entries->is_object()) return std::nullopt;
    if (summed && !checksum->is_string()) return std::nullopt;
    FilePrefStore::Decoded result;
    for (const auto& item : entries->items()) {
        std::optional<PrefStore::Value> value = DecodeValue(item.value());
        if (!value) return std::nullopt;
        result.entries.emplace(item.key(), std::move(*value));
    }
    result.damaged = summed && *checksum != ChecksumOf(result.entries);
    return result;
}

bool IsHuge(const PrefStore::Value& value) {
    const std::string* text = std::get_if<std::string>(&value);
    return text && text->size() > FilePrefStore::kMaxStringBytes;
}

}  // namespace

FilePrefStore::FilePrefStore(fs::path directory, std::string fileName, ShapeCheck shapeOf)
    : directory_(std::move(directory)),
      mainPath_(directory_ / fileName),
      backupPath_(directory_ / (fileName + ".bak")),
      tempPath_(directory_ / (fileName + ".tmp")),
      shapeOf_(std::move(shapeOf)) {
    Load();
}

std::optional<FilePrefStore::Decoded> FilePrefStore::Decode(const std::string& content) {
    return DecodeDocument(Json::parse(content, nullptr, /*allow_exceptions=*/false));
}

FilePrefStore::Reading FilePrefStore::Read(const fs::path& path) const {
    DataFile::Reading file =
        DataFile::ReadRegular(path, std::numeric_limits<std::uintmax_t>::max());
    if (file.kind == DataFile::Reading::Absent) return {Reading::Absent, {}};
    if (file.kind != DataFile::Reading::Read) {
        Log::Line("prefs: cannot use " + path.string() + ": " + file.Why());
        return {Reading::Unusable, {}};
    }
    std::optional<Decoded> decoded = Decode(file.bytes);
    if (!decoded) return {Reading::Undecodable, {}};
    DropHugeEntries(path, decoded->entries);
    const Shape shape = shapeOf_ ? shapeOf_(decoded->entries) : Shape::Whole;
    if (shape == Shape::Foreign) return {Reading::Foreign, {}};
    if (decoded->damaged) return {Reading::Damaged, std::move(decoded->entries)};
    return {shape == Shape::Whole ? Reading::Whole : Reading::Partial, std::move(decoded->entries)};
}

void FilePrefStore::DropHugeEntries(const fs::path& path, EntryMap& entries) const {
    const size_t before = entries.size();
    std::erase_if(entries, [](const auto& entry) { return IsHuge(entry.second); });
    if (entries.size() == before) return;
    Log::Line("prefs: dropped " + std::to_string(before - entries.size()) + " entries of " +
              path.string() + " longer than " + std::to_string(kMaxStringBytes) + " bytes");
}

// The main file is taken unless it failed and the backup is a whole save; a part of a save is
// taken only when there is nothing better.
void FilePrefStore::Load() {
    std::error_code error;
    const fs::file_status folder = fs::status(directory_, error);
    if (folder.type() == fs::file_type::directory && ::access(directory_.c_str(), X_OK) != 0)
        error = {errno, std::generic_category()};
    if (error && folder.type() != fs::file_type::not_found) {
        Log::Line("prefs: cannot use " + directory_.string() + ": " + error.message());
        return;
    }
    // A temp file is a write that never finished; main or backup holds the last whole save.
    fs::remove(tempPath_, error);
    Reading main = Read(mainPath_);
    if (main.kind == Reading::Whole) return Restore(std::move(main.entries));
    Reading backup = Read(backupPath_);
    const bool mainUsable = main.kind == Reading::Partial || main.kind == Reading::Damaged;
    if (mainUsable && backup.kind != Reading::Whole) {
        if (main.kind == Reading::Damaged)
            Log::Line("prefs: " + mainPath_.string() + " does not match its checksum; there is " +
                      "no whole backup, so it is loaded as it is");
        return Restore(std::move(main.entries));
    }
    if (main.kind == Reading::Partial)
        mainUnloaded_ = !MoveAside(
            mainPath_, mainPath_.string() + " is not a whole save, so " + "the backup is loaded");
    if (main.kind == Reading::Damaged)
        mainUnloaded_ = !MoveAside(mainPath_, mainPath_.string() + " does not match its " +
                                                  "checksum, so the backup is loaded");
    if (main.kind == Reading::Undecodable || main.kind == Reading::Foreign)
        mainUnloaded_ = !MoveAside(mainPath_, Unreadable(main.kind, mainPath_));
    if (main.kind == Reading::Unusable) mainUnloaded_ = true;
    if (backup.kind == Reading::Whole || backup.kind == Reading::Partial ||
        backup.kind == Reading::Damaged)
        return Restore(std::move(backup.entries));
    if (backup.kind == Reading::Undecodable || backup.kind == Reading::Foreign)
        MoveAside(backupPath_, Unreadable(backup.kind, backupPath_));
}

std::string FilePrefStore::Unreadable(Reading::Kind kind, const fs::path& path) {
    if (kind == Reading::Foreign) return path.string() + " is not a save of this game";
    return "could not read " + path.string();
}

// Keeps an unreadable save for the player or support to recover, out of the way of new saves.
bool FilePrefStore::MoveAside(const fs::path& path, const std::string& why) const {
    std::error_code error;
    const std::optional<fs::path> kept = DataFile::KeepAside(path, error);
    if (!kept)
        Log::Line("prefs: " + why + " and could not move it aside: " + error.message());
    else
        Log::Line("prefs: " + why + "; kept it as " + kept->string());
    return kept.has_value();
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
    error = DataFile::WriteFresh(tempPath_, bytes, !partial);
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
    error = DataFile::SyncFolder(directory_);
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
