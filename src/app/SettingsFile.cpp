/*
 * Reads and rewrites one shared JSON object, both by way of Load. Load tells an empty object,
 * which may be written over, from nothing, which means the path must be left alone. Read gives its
 * caller an empty object for both, while Update stops at the second.
 */
#include "app/SettingsFile.h"

#include <optional>

#include "platform/DataFile.h"
#include "platform/Log.h"

namespace SettingsFile {
namespace fs = std::filesystem;
using nlohmann::json;
namespace DataFile = platform::DataFile;

namespace {

void Report(const std::string& line) {
    platform::Log::Line("settings: " + line);
}

// The program reads the file in several places; a path it cannot use stays so, and is said once.
void ReportUnusable(const std::string& line) {
    // Kept across calls, but only the latest line: two different messages taking turns are each
    // logged again.
    static std::string last;
    if (line != last) Report(line);
    last = line;
}

// The file's object; an empty one when there is no file, or an unreadable one moved aside; none
// when the path cannot be used (not a regular file, no access).
std::optional<json> Load(const fs::path& path) {
    DataFile::Reading file = DataFile::ReadRegular(path, kMaxBytes);
    if (file.kind == DataFile::Reading::Absent) return json::object();
    if (file.kind == DataFile::Reading::NotAFile || file.kind == DataFile::Reading::Failed) {
        ReportUnusable("cannot use " + path.string() + ": " + file.Why() + "; using the defaults");
        return std::nullopt;
    }
    std::optional<json> doc;
    // A file that is too large has no text to parse and goes on to be moved aside, like one that
    // does not parse.
    if (file.kind == DataFile::Reading::Read) doc = Parse(file.bytes);
    if (doc) return doc;
    std::error_code error;
    const std::optional<fs::path> kept = DataFile::KeepAside(path, error);
    const std::string why = file.kind == DataFile::Reading::TooLarge
                                ? "is larger than " + std::to_string(kMaxBytes) + " bytes"
                                : "is not a JSON object";
    // The old file is still in its place, so returning nothing keeps Update from replacing it.
    if (!kept) {
        Report(path.string() + " " + why + " and could not be moved aside: " + error.message() +
               "; using the defaults");
        return std::nullopt;
    }
    Report(path.string() + " " + why + "; kept it as " + kept->string() +
           " and using the defaults");
    return json::object();
}

}  // namespace

std::optional<json> Parse(std::string_view text) {
    // Checked before parsing, so that no deeper document is ever built.
    if (!NestsWithin(text, kMaxDepth)) return std::nullopt;
    // With exceptions off, a syntax error gives a discarded value, which is_object() turns away
    // too.
    json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object()) return std::nullopt;
    return doc;
}

// Counts open brackets outside strings and leaves their matching to the parser. With maxDepth 2,
// {"a":[1]} passes and {"a":[[1]]} fails at the third bracket.
bool NestsWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (inString) {
            // Steps over the escaped character, so that \" does not end the string.
            if (ch == '\\')
                ++i;
            else if (ch == '"')
                inString = false;
        } else if (ch == '"') {
            inString = true;
        } else if (ch == '[' || ch == '{') {
            if (++depth > maxDepth) return false;
        } else if (ch == ']' || ch == '}') {
            --depth;
        }
    }
    return true;
}

json Read(const fs::path& dataDir) {
    return Load(dataDir / kName).value_or(json::object());
}

bool Update(const fs::path& dataDir, const std::string& key, json value) {
    const fs::path path = dataDir / kName;
    std::optional<json> doc = Load(path);
    if (!doc) return false;
    (*doc)[key] = std::move(value);
    std::error_code error;
    // The error_code form keeps a failure from throwing; the write below decides the result.
    fs::create_directories(dataDir, error);
    if (const auto failed = DataFile::Replace(path, doc->dump(2) + "\n")) {
        Report("cannot write " + failed->first.string() + ": " + failed->second.message() + "; " +
               path.string() + " is as it was");
        return false;
    }
    return true;
}

}  // namespace SettingsFile
