/*
 * Exercises a typed key-value store, in memory and on disk, mostly by altering files behind its
 * back and checking what a newly opened store makes of them. A disk test typically saves through a
 * real store, damages or blocks something under its scratch folder, clears the log and opens the
 * folder again. It then compares the loaded entries, the files left behind and the number of log
 * lines. The log is static state shared by all stores, so it has to be cleared right before the
 * step whose lines are counted. Two saves in a row are the usual way to get a backup, because the
 * second one turns the first into the backup.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

#include "platform/FilePrefStore.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "support/FullDisk.h"
#include "support/ScratchPath.h"

namespace {
namespace fs = std::filesystem;
using platform::FilePrefStore;
using platform::Log;
using platform::MemoryPrefStore;
using platform::PrefStore;
using Value = PrefStore::Value;
using EntryMap = PrefStore::EntryMap;
using Crash = FilePrefStore::CrashPoint;
using Json = nlohmann::json;

constexpr float Inf = std::numeric_limits<float>::infinity();

// Reads through the typed getter that matches the type of the default.
Value Get(const PrefStore& store, const std::string& key, const Value& defaultValue) {
    // The lambda is instantiated for each alternative of the variant, and the type of the default
    // picks the getter. The result is wrapped in a Value again, so callers can also compare the
    // type that came back.
    return std::visit(
        [&](const auto& fallback) -> Value {
            using T = std::decay_t<decltype(fallback)>;
            // A type added to Value needs its own branch here; without one the lambda would run
            // off its end without returning a value.
            if constexpr (std::is_same_v<T, int>) return store.GetInt(key, fallback);
            if constexpr (std::is_same_v<T, float>) return store.GetFloat(key, fallback);
            if constexpr (std::is_same_v<T, std::string>) return store.GetString(key, fallback);
        },
        defaultValue);
}

// Adds to what the store already holds and removes nothing, so callers that want exactly these
// entries call DeleteAll first.
void SetAll(PrefStore& store, const EntryMap& entries) {
    for (const auto& [key, value] : entries) {
        if (const int* i = std::get_if<int>(&value)) store.SetInt(key, *i);
        if (const float* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
        if (const std::string* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
    }
}

// Floats shown by their bits, so that -0.0 and NaN compare exactly and diffs stay readable.
std::string Describe(const EntryMap& entries) {
    // Two descriptions match only when both maps iterate in the same order.
    std::string text;
    for (const auto& [key, value] : entries) {
        text += "[" + key + "] ";
        if (const int* i = std::get_if<int>(&value)) text += "int " + std::to_string(*i);
        // As bits, 0.0f prints 0 and -0.0f prints 2147483648, although the two compare equal as
        // floats; a NaN prints the same number on both sides, although it never equals itself.
        if (const float* f = std::get_if<float>(&value))
            text += "float bits " + std::to_string(std::bit_cast<std::uint32_t>(*f));
        if (const std::string* s = std::get_if<std::string>(&value)) text += "string " + *s;
        text += "\n";
    }
    return text;
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file before the next step opens it. It replaces earlier content but does not create folders,
    // so the parent must exist.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::optional<std::string> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives nullopt, which keeps a missing file distinct from an
    // empty one when contents are compared.
    if (!in) return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(in), {}};
}

std::set<std::string> FileNames(const fs::path& directory) {
    // A sorted set makes the comparison independent of the order in which the directory lists its
    // entries. Folders are listed too, but not what is inside them.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory))
        names.insert(entry.path().filename().string());
    return names;
}

// Recognises set-aside files by the ".corrupt-" in their name. The order is whatever the directory
// gives, so tests check that there is exactly one before they use the first.
std::vector<fs::path> KeptAside(const fs::path& directory) {
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(directory))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            kept.push_back(entry.path());
    return kept;
}

ino_t Inode(const fs::path& path) {
    struct stat info {};
    // Zero stands for a failed stat. The number identifies the file itself rather than its name:
    // it survives a rename, while a newly created file gets another one as long as the old file
    // exists.
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Builds a format 1 file by hand and leaves out the checksum, so tests using it also rely on a
// file without one being accepted.
std::string WithEntries(const std::string& entries) {
    return R"({"format": 1, "entries": )" + entries + "}";
}

class PrefStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Expected failures log on purpose, so echoing is off during a test and turned on again in
        // TearDown for whatever runs next.
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override { Log::SetEcho(true); }
};

// A value comes back only through the getter of its own type. "wins" holds the int 7, so asking
// with the default 9.5f gives 9.5f and not 7.0f.
TEST_F(PrefStoreTest, TypedGetGivesTheDefaultWhenMissingOrOfAnotherType) {
    MemoryPrefStore store;
    store.SetInt("wins", 7);
    store.SetFloat("volume", 0.25f);
    store.SetString("name", "Kid");
    struct Case {
        std::string key;
        Value defaultValue;
        Value expected;
    };
    const Case cases[] = {
        {"wins", -1, 7},
        {"wins", 9.5f, 9.5f},  // no conversion between int and float
        {"wins", std::string("none"), std::string("none")},
        {"volume", 0.5f, 0.25f},
        {"volume", -1, -1},
        {"name", std::string("none"), std::string("Kid")},
        {"name", -1, -1},
        {"missing", -1, -1},
        {"missing", 2.5f, 2.5f},
        {"missing", std::string("none"), std::string("none")},
    };
    // Comparing variants checks the held type as well as the value, so an int 7 where a float 7.0f
    // is expected would fail.
    for (const Case& c : cases)
        EXPECT_EQ(Get(store, c.key, c.defaultValue), c.expected)
            << c.key << " read as type #" << c.defaultValue.index();
}

TEST_F(PrefStoreTest, OnlyRealChangesMarkTheStoreDirty) {
    struct Case {
        const char* name;
        std::function<void(PrefStore&)> change;
        bool dirties;
    };
    // Two cases are easy to break. The int 7 and the float 7.0f are different entries, so a change
    // of type counts. And 0.0f == -0.0f is true, so a setter that compared with plain == would
    // miss the change of sign.
    const Case cases[] = {
        {"same int", [](PrefStore& s) { s.SetInt("wins", 7); }, false},
        {"other int", [](PrefStore& s) { s.SetInt("wins", 8); }, true},
        {"same number as a float", [](PrefStore& s) { s.SetFloat("wins", 7.0f); }, true},
        {"same float", [](PrefStore& s) { s.SetFloat("volume", 0.25f); }, false},
        {"zero to negative zero", [](PrefStore& s) { s.SetFloat("zero", -0.0f); }, true},
        {"same string", [](PrefStore& s) { s.SetString("name", "Kid"); }, false},
        {"new key", [](PrefStore& s) { s.SetInt("new", 0); }, true},
        {"delete missing key", [](PrefStore& s) { s.DeleteKey("missing"); }, false},
        {"delete key", [](PrefStore& s) { s.DeleteKey("wins"); }, true},
        {"delete all", [](PrefStore& s) { s.DeleteAll(); }, true},
    };
    for (const Case& c : cases) {
        MemoryPrefStore store;
        SetAll(store,
               {{"wins", 7}, {"volume", 0.25f}, {"zero", 0.0f}, {"name", std::string("Kid")}});
        // Brings the flush count to 1 and clears the dirty mark left by the setup, so what follows
        // is due to the change alone.
        store.Flush();
        c.change(store);
        EXPECT_EQ(store.IsDirty(), c.dirties) << c.name;
        store.Flush();
        EXPECT_FALSE(store.IsDirty()) << c.name;
        // A flush with nothing to write is not counted: a real change ends at 2, a change without
        // effect stays at 1.
        EXPECT_EQ(store.FlushCount(), c.dirties ? 2 : 1) << c.name;
    }
}

// Such text could never be written to the save file, and would block every later save.
TEST_F(PrefStoreTest, RefusesKeysAndStringsThatAreNotUtf8) {
    const std::string invalid[] = {
        "\xff",              // never valid
        "\xc0\xaf",          // overlong '/'
        "\xed\xa0\x80",      // surrogate half
        "ok\xe2\x82",        // sequence cut short
        "\xf4\x90\x80\x80",  // past U+10FFFF
    };
    for (const std::string& text : invalid) {
        MemoryPrefStore store;
        Log::Clear();
        // The bad text is tried once as a key and once as a value. Both calls must be refused,
        // leave the store clean and log a line, which makes the two lines expected below.
        store.SetInt(text, 1);
        store.SetString("name", text);
        EXPECT_TRUE(store.Entries().empty());
        EXPECT_FALSE(store.IsDirty());
        EXPECT_EQ(Log::Lines().size(), 2u);
    }
}

class FilePrefStoreTest : public PrefStoreTest {
protected:
    void SetUp() override {
        PrefStoreTest::SetUp();
        // Naming the folder after the running test keeps tests from sharing files.
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        root_ = testing_support::ScratchPath("prefstore-" + name);
        // Clears what an earlier run that ended before TearDown may have left behind.
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override {
        fs::remove_all(root_);
        PrefStoreTest::TearDown();
    }
    // Not created up front: the store has to make it.
    fs::path SaveDir() const { return root_ / "save"; }
    fs::path MainFile() const { return SaveDir() / "prefs.json"; }
    fs::path BackupFile() const { return SaveDir() / "prefs.json.bak"; }
    // Leaves exactly these entries on disk by way of a real store. DeleteAll also marks a loaded
    // store dirty, so saving the same entries again still writes, and that second save produces
    // the backup.
    void SaveState(const EntryMap& entries) const {
        FilePrefStore store(SaveDir());
        store.DeleteAll();
        SetAll(store, entries);
        store.Flush();
        // A failed ASSERT returns from this helper only; the calling test is marked as failed but
        // carries on.
        ASSERT_FALSE(store.IsDirty());
    }
    // Leaves an existing but empty folder, so WriteBytes can be used straight away and no backup
    // from an earlier step can be picked up.
    void ResetSaveDir() const {
        fs::remove_all(SaveDir());
        fs::create_directories(SaveDir());
        Log::Clear();
    }

    fs::path root_;
};

TEST_F(FilePrefStoreTest, EntriesRoundTripWithTheirTypeAndExactValue) {
    using Limits = std::numeric_limits<float>;
    // Covers the limits of each type, floats that have no JSON number (infinities and NaN), a
    // string with a zero byte inside, and keys that look like paths. Keys are data and must never
    // influence where the store writes.
    const EntryMap entries = {
        {"int.min", std::numeric_limits<int>::min()},
        {"int.max", std::numeric_limits<int>::max()},
        {"float.tenth", 0.1f},
        {"float.third", 1.0f / 3.0f},
        {"float.whole", 2.0f},
        {"float.negativeZero", -0.0f},
        {"float.smallest", Limits::denorm_min()},
        {"float.largest", -Limits::max()},
        {"float.inf", Inf},
        {"float.negativeInf", -Inf},
        {"float.nan", Limits::quiet_NaN()},
        {"string.empty", std::string()},
        {"string.text", std::string("Kid \"The Hammer\"\n\t\\ ünïcödé 🥊")},
        {"string.nul", std::string("a\0b", 3)},
        {"", std::string("empty key")},
        {"../../escape", 1},
        {"/absolute/path", 2},
        {"prefs.json.bak", 3},
        {"ключ 🔑", 4},
    };
    {
        FilePrefStore store(SaveDir());
        SetAll(store, entries);
        store.Flush();
        ASSERT_FALSE(store.IsDirty());
    }
    // A second object has nothing in memory from the first, so what it holds was read from disk.
    const FilePrefStore reloaded(SaveDir());
    EXPECT_EQ(Describe(reloaded.Entries()), Describe(entries));
    // No key changed where anything was written.
    EXPECT_EQ(FileNames(root_), std::set<std::string>{"save"});
    EXPECT_EQ(FileNames(SaveDir()), std::set<std::string>{"prefs.json"});
}

// The file layout is shared with older and newer builds, so it is pinned in both directions.
TEST_F(FilePrefStoreTest, FileIsVersionedJsonWithATypeOnEveryEntry) {
    fs::create_directories(SaveDir());
    // "volume" is written as the whole number 1 but typed as float, and must load as 1.0f.
    // Infinity travels as text, since JSON has no number for it.
    WriteBytes(MainFile(), WithEntries(R"({
        "gain": {"type": "float", "value": "-inf"},
        "name": {"type": "string", "value": "Kid"},
        "volume": {"type": "float", "value": 1},
        "wins": {"type": "int", "value": 3}})"));
    FilePrefStore store(SaveDir());
    EXPECT_EQ(
        Describe(store.Entries()),
        Describe({{"gain", -Inf}, {"name", std::string("Kid")}, {"volume", 1.0f}, {"wins", 3}}));

    // Without a real change the flush would write nothing, and the comparison below would see the
    // handmade file.
    store.SetInt("wins", 4);
    store.Flush();
    Json expected = Json::parse(WithEntries(R"({
        "gain": {"type": "float", "value": "-inf"},
        "name": {"type": "string", "value": "Kid"},
        "volume": {"type": "float", "value": 1.0},
        "wins": {"type": "int", "value": 4}})"));
    // FNV-1a of the entries as printed compactly: {"gain":{"type":"float",...
    expected["checksum"] = "fc92f8f87e4fac5f";
    // Comparing parsed documents ignores white space and member order, so only names, types and
    // values are pinned.
    EXPECT_EQ(Json::parse(ReadBytes(MainFile()).value_or("")), expected);
}

TEST_F(FilePrefStoreTest, UnreadableMainIsKeptAsideAndTheGameStartsEmpty) {
    const std::string good = R"({"type": "int", "value": 1})";
    // One flaw is enough to reject the whole file, even when a good entry stands beside the bad
    // one. The numeric cases sit just outside the range: 2147483648 is one more than the largest
    // 32-bit int, and 1e39 exceeds the largest float, about 3.4e38.
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"empty file", ""},
        {"cut short", WithEntries(R"({"a": )")},
        {"not json", "wins=3"},
        {"array", "[]"},
        {"no format", R"({"entries": {}})"},
        {"newer format", R"({"format": 2, "entries": {}})"},
        {"extra top-level member", R"({"format": 1, "entries": {}, "more": 0})"},
        {"entries not an object", R"({"format": 1, "entries": []})"},
        {"untyped entry", WithEntries(R"({"a": 1})")},
        {"unknown type", WithEntries(R"({"a": {"type": "bool", "value": true}})")},
        {"missing value", WithEntries(R"({"a": {"type": "int"}})")},
        {"extra entry member", WithEntries(R"({"a": {"type": "int", "value": 1, "unit": "s"}})")},
        {"int with a fraction", WithEntries(R"({"a": {"type": "int", "value": 1.5}})")},
        {"int out of range", WithEntries(R"({"a": {"type": "int", "value": 2147483648}})")},
        {"float as text", WithEntries(R"({"a": {"type": "float", "value": "fast"}})")},
        {"float out of range", WithEntries(R"({"a": {"type": "float", "value": 1e39}})")},
        {"string as number", WithEntries(R"({"a": {"type": "string", "value": 5}})")},
        {"one bad entry among good ones",
         WithEntries(R"({"a": )" + good + R"(, "b": {"type": "int", "value": "1"}})")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetSaveDir();
        WriteBytes(MainFile(), c.content);

        FilePrefStore store(SaveDir());
        EXPECT_TRUE(store.Entries().empty());
        const std::vector<fs::path> kept = KeptAside(SaveDir());
        // Has to stop the test here, because the lines below index the first element.
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ReadBytes(kept[0]), c.content);
        ASSERT_EQ(Log::Lines().size(), 1u);
        // The log line must give the path of the set-aside file, so that it can be found again.
        EXPECT_NE(Log::Lines()[0].find(kept[0].string()), std::string::npos) << Log::Lines()[0];

        // Saving afterwards must not reuse or overwrite the file that was set aside.
        store.SetInt("wins", 1);
        store.Flush();
        EXPECT_EQ(ReadBytes(kept[0]), c.content);
    }
}

TEST_F(FilePrefStoreTest, UnreadableMainFallsBackToTheBackup) {
    const struct {
        const char* name;
        bool backupReadable;
        int expectedWins;
        size_t expectedKeptAside;
    } cases[] = {
        {"readable backup", true, 1, 1},
        {"unreadable backup", false, -1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(SaveDir());
        // After these two saves the backup holds 1 and the main file 2. Reading 1 below therefore
        // proves that the backup was used.
        SaveState({{"wins", 1}});
        SaveState({{"wins", 2}});
        WriteBytes(MainFile(), "{\"format\": 1, \"entr");
        // With both files unreadable nothing is loaded, so the default -1 comes back and two files
        // are set aside.
        if (!c.backupReadable) WriteBytes(BackupFile(), "");
        Log::Clear();

        const FilePrefStore store(SaveDir());
        EXPECT_EQ(store.GetInt("wins", -1), c.expectedWins);
        EXPECT_EQ(KeptAside(SaveDir()).size(), c.expectedKeptAside);
        // One line is logged for each file set aside.
        EXPECT_EQ(Log::Lines().size(), c.expectedKeptAside);
    }
}

TEST_F(FilePrefStoreTest, EachFileKeptAsideGetsItsOwnName) {
    fs::create_directories(SaveDir());
    for (const char* content : {"first", "second", "third"}) {
        WriteBytes(MainFile(), content);
        // Opening the store is what moves the file aside; no call on it is needed.
        const FilePrefStore store(SaveDir());
    }
    std::set<std::string> kept;
    // Collects contents rather than names: had two files been given the same name, one of the
    // three texts would be gone.
    for (const fs::path& path : KeptAside(SaveDir())) kept.insert(ReadBytes(path).value_or(""));
    EXPECT_EQ(kept, (std::set<std::string>{"first", "second", "third"}));
}

TEST_F(FilePrefStoreTest, CrashDuringAWriteLeavesTheOldOrTheNewSaveWhole) {
    const EntryMap older = {{"wins", 1}, {"name", std::string("Kid")}};
    const EntryMap old = {{"wins", 2}, {"volume", 0.5f}};
    const EntryMap next = {{"wins", 3}, {"name", std::string("Ace")}, {"volume", 0.75f}};
    // A flush that stops at any of the crash points must lead back to the state before it: the old
    // entries, or none on a first save. That includes AfterRename, where the new data is still in
    // the temp file.
    const struct {
        Crash crash;
        bool firstSave;
        EntryMap expected;
    } cases[] = {
        {Crash::None, false, next},        {Crash::PartialTemp, false, old},
        {Crash::BeforeRename, false, old}, {Crash::AfterRename, false, old},
        {Crash::None, true, next},         {Crash::PartialTemp, true, {}},
        {Crash::BeforeRename, true, {}},   {Crash::AfterRename, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "crash point " << static_cast<int>(c.crash)
                                        << (c.firstSave ? " on the first save" : ""));
        fs::remove_all(SaveDir());
        if (!c.firstSave) {
            // Puts older in the backup and old in the main file. The two differ, so recovering
            // from the wrong generation would show.
            SaveState(older);
            SaveState(old);
        }
        {
            FilePrefStore store(SaveDir());
            store.DeleteAll();
            SetAll(store, next);
            store.SimulateCrashAt(c.crash);
            store.Flush();
            // An interrupted flush leaves the store dirty and the temp file in place, which is the
            // state the reopened store has to deal with.
            EXPECT_EQ(store.IsDirty(), c.crash != Crash::None);
            EXPECT_EQ(fs::exists(store.TempPath()), c.crash != Crash::None);
        }
        Log::Clear();
        // Opening the folder again also removes the stale temp file, and does so without a log
        // line, since an interrupted save is recovered as a matter of course.
        const FilePrefStore reopened(SaveDir());
        EXPECT_EQ(Describe(reopened.Entries()), Describe(c.expected));
        EXPECT_FALSE(fs::exists(reopened.TempPath()));
        EXPECT_TRUE(Log::Lines().empty());
    }
}

TEST_F(FilePrefStoreTest, FlushWritesOnlyWhenSomethingChanged) {
    FilePrefStore store(SaveDir());
    // A store that was never changed must not even create its folder.
    store.Flush();
    EXPECT_FALSE(fs::exists(SaveDir()));

    store.SetInt("wins", 1);
    store.Flush();
    // A save puts a new file in place of the old one, so an unchanged inode shows that nothing was
    // written, even if the content would have been the same.
    const ino_t firstSave = Inode(MainFile());
    ASSERT_NE(firstSave, 0u);
    store.Flush();
    store.SetInt("wins", 1);
    store.Flush();
    FilePrefStore(SaveDir()).Flush();  // loading is not a change
    EXPECT_EQ(Inode(MainFile()), firstSave);
    EXPECT_FALSE(fs::exists(BackupFile()));

    store.SetInt("wins", 2);
    store.Flush();
    EXPECT_NE(Inode(MainFile()), firstSave);
    // The backup has the inode of the first save: the old file itself became the backup instead of
    // being copied.
    EXPECT_EQ(Inode(BackupFile()), firstSave);
}

TEST_F(FilePrefStoreTest, FailedWriteIsLoggedOnceAndRetriedNextFrame) {
    using Step = std::function<void(const FilePrefStore&)>;
    // Each case blocks the save in its own way and later clears the way again. The folder at the
    // temp name has something inside, so it cannot simply be removed as an empty folder or
    // replaced by a rename.
    const struct {
        const char* name;
        Step block;
        Step unblock;
        std::errc error;
    } cases[] = {
        {"temp name taken by a folder",
         [](const FilePrefStore& s) { fs::create_directories(s.TempPath() / "inside"); },
         [](const FilePrefStore& s) { fs::remove_all(s.TempPath()); }, std::errc::is_a_directory},
        {"save folder is a file",
         [this](const FilePrefStore&) {
             fs::remove_all(SaveDir());
             WriteBytes(SaveDir(), "");
         },
         [this](const FilePrefStore&) { fs::remove(SaveDir()); }, std::errc::not_a_directory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(SaveDir());
        SaveState({{"wins", 2}});
        // Opened before the obstacle is put up, so the load succeeds and only the flush fails.
        FilePrefStore store(SaveDir());
        store.SetInt("wins", 3);
        c.block(store);
        // This is nullopt in the second case, where the main file went away together with its
        // folder.
        const std::optional<std::string> before = ReadBytes(MainFile());
        Log::Clear();

        EXPECT_NO_THROW(store.Flush());
        // The second flush fails in the same way and must stay silent; the store remains dirty, so
        // the change is not lost.
        EXPECT_NO_THROW(store.Flush());
        EXPECT_TRUE(store.IsDirty());
        EXPECT_EQ(ReadBytes(MainFile()), before);
        ASSERT_EQ(Log::Lines().size(), 1u);
        const std::string& line = Log::Lines()[0];
        EXPECT_NE(line.find(SaveDir().string()), std::string::npos) << line;
        EXPECT_NE(line.find(std::make_error_code(c.error).message()), std::string::npos) << line;

        c.unblock(store);
        // No setter is called again: the change still pending from before is what gets written. In
        // the second case the store also has to create its folder anew.
        store.Flush();
        EXPECT_FALSE(store.IsDirty());
        EXPECT_EQ(FilePrefStore(SaveDir()).GetInt("wins"), 3);
    }
}

}  // namespace

// A folder where the save or its backup should be is left alone with one line; the other file is
// used, and saving goes on (without the backup when the backup is the folder) without retrying a
// rename every frame.
TEST_F(FilePrefStoreTest, AFolderInPlaceOfTheSaveOrTheBackupIsLeftAloneWithOneLine) {
    const EntryMap saved = {{"wins", 2}};
    SaveState(saved);
    // The same entries are saved twice so that a backup exists when the main file is replaced by a
    // folder.
    SaveState(saved);
    fs::remove(MainFile());
    fs::create_directories(MainFile() / "inside");
    Log::Clear();
    {
        FilePrefStore store(SaveDir());
        EXPECT_EQ(Describe(store.Entries()), Describe(saved));
        ASSERT_EQ(Log::Lines().size(), 1u);
        EXPECT_NE(Log::Lines()[0].find(MainFile().string()), std::string::npos) << Log::Lines()[0];
    }
    EXPECT_TRUE(fs::is_directory(MainFile()));
    // Passing the backup's name as the file name reads it directly as a main file, which shows
    // that it is intact.
    EXPECT_EQ(Describe(FilePrefStore(SaveDir(), "prefs.json.bak").Entries()), Describe(saved));

    ResetSaveDir();
    SaveState(saved);
    fs::create_directories(BackupFile() / "inside");
    Log::Clear();
    FilePrefStore store(SaveDir());
    EXPECT_EQ(Describe(store.Entries()), Describe(saved));
    // With a readable main file, the folder at the backup's name goes unmentioned until a save
    // needs that name.
    EXPECT_TRUE(Log::Lines().empty());
    // Three saves in a row meet the same folder, yet only one line may be logged and each save
    // must still succeed.
    for (int wins = 3; wins <= 5; ++wins) {
        store.SetInt("wins", wins);
        store.Flush();
        EXPECT_FALSE(store.IsDirty());
    }
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find(BackupFile().string()), std::string::npos) << Log::Lines()[0];
    EXPECT_EQ(Describe(FilePrefStore(SaveDir()).Entries()), Describe({{"wins", 5}}));
}

// A save that decodes but is not a whole save (a key renamed by a flipped bit) gives way to a
// whole backup, is kept aside, and never becomes the backup.
TEST_F(FilePrefStoreTest, APartSaveGivesWayToAWholeBackupAndIsKeptAside) {
    // Tells the store which sets of entries count as complete. The flipped entries also number
    // two, but lack "wins", so they are only a part.
    auto whole = [](const EntryMap& e) {
        return e.size() == 2 && e.count("label") && e.count("wins") ? FilePrefStore::Shape::Whole
                                                                    : FilePrefStore::Shape::Part;
    };
    const EntryMap good = {{"label", std::string("ok")}, {"wins", 2}};
    const EntryMap flipped = {{"label", std::string("ok")}, {"wims", 3}};
    // Good entries end up in the backup, flipped ones in the main file.
    SaveState(good);
    SaveState(flipped);
    Log::Clear();
    {
        FilePrefStore store(SaveDir(), "prefs.json", whole);
        EXPECT_EQ(Describe(store.Entries()), Describe(good));
        ASSERT_EQ(Log::Lines().size(), 1u);
        EXPECT_NE(Log::Lines()[0].find("kept it as"), std::string::npos) << Log::Lines()[0];
        store.SetInt("wins", 4);
        // A save normally turns the main file into the backup. Here that would replace the good
        // backup with the partial save, so the check below expects the backup still to hold the
        // good entries.
        store.Flush();
    }
    ASSERT_EQ(KeptAside(SaveDir()).size(), 1u);
    EXPECT_EQ(Describe(FilePrefStore(SaveDir(), "prefs.json.bak").Entries()), Describe(good));

    // With no whole backup, the part is the best there is and is taken as it stands.
    ResetSaveDir();
    SaveState(flipped);
    Log::Clear();
    FilePrefStore alone(SaveDir(), "prefs.json", whole);
    EXPECT_EQ(Describe(alone.Entries()), Describe(flipped));
    EXPECT_TRUE(Log::Lines().empty());
    EXPECT_TRUE(KeptAside(SaveDir()).empty());
}

// Root searches every folder, so the case only shows for other users.
TEST_F(FilePrefStoreTest, AFolderWithoutSearchPermissionIsNamedOnceAndNothingAborts) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    SaveState({{"wins", 2}});
    // Read and write without the execute bit: the files inside can be neither opened nor created.
    fs::permissions(SaveDir(), fs::perms::owner_read | fs::perms::owner_write);
    Log::Clear();
    {
        FilePrefStore store(SaveDir());
        EXPECT_TRUE(store.Entries().empty());
        store.SetInt("wins", 3);
        store.Flush();
        store.Flush();
    }
    // Restored before the last check, which has to read the old save, and so that TearDown can
    // delete the folder.
    fs::permissions(SaveDir(), fs::perms::owner_all);
    EXPECT_EQ(Log::Lines().size(), 2u);  // what it cannot read, then what it cannot write
    EXPECT_EQ(Describe(FilePrefStore(SaveDir()).Entries()), Describe({{"wins", 2}}));
}

TEST_F(PrefStoreTest, AHoldKeepsFlushFromWritingUntilItEnds) {
    MemoryPrefStore store;
    {
        PrefStore::Hold hold(store);
        store.SetInt("wins", 1);
        // A flush under the hold writes nothing and keeps the store dirty, so the change is still
        // there for the flush after the block.
        store.Flush();
        EXPECT_EQ(store.FlushCount(), 0);
        EXPECT_TRUE(store.IsDirty());
    }
    store.Flush();
    EXPECT_EQ(store.FlushCount(), 1);
}

// A full disk fails the write at the temp file: the old save stays byte for byte, one line says
// so, and the save goes through once there is room.
TEST_F(FilePrefStoreTest, AFullDiskLeavesTheOldSaveWholeWithOneLine) {
    testing_support::FullDisk disk(SaveDir());
    SaveState({{"wins", 2}});
    const std::optional<std::string> before = ReadBytes(MainFile());
    FilePrefStore store(SaveDir());
    store.SetString("name", std::string(4096, 'k'));
    // Filled only after the load and the change, so the flush is the first step to meet the full
    // disk.
    disk.Fill();
    Log::Clear();
    store.Flush();
    store.Flush();
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(ReadBytes(MainFile()), before);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find(disk.Error().message()), std::string::npos) << Log::Lines()[0];

    disk.Free();
    // Succeeds without another setter call, because the failed flushes left the store dirty.
    store.Flush();
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(FilePrefStore(SaveDir()).GetString("name"), std::string(4096, 'k'));
}

// A symlink or a FIFO left at the temp name is replaced, never written through or waited on.
TEST_F(FilePrefStoreTest, WhatLiesAtTheTempNameIsReplacedNotWrittenThrough) {
    SaveState({{"wins", 2}});
    // Lies outside the save folder and is the target of the symlink; writing through the link
    // would change its content.
    const fs::path victim = root_ / "victim";
    WriteBytes(victim, "mine");
    FilePrefStore store(SaveDir());
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "fifo" : "symlink");
        // Opening a FIFO for writing normally blocks until a reader appears, so a store that
        // opened it would hang the test.
        if (fifo)
            ASSERT_EQ(::mkfifo(store.TempPath().c_str(), 0644), 0);
        else
            fs::create_symlink(victim, store.TempPath());
        // The value differs in each round (3, then 4), since setting the same one again would
        // leave nothing to save.
        store.SetInt("wins", fifo ? 4 : 3);
        store.Flush();
        EXPECT_FALSE(store.IsDirty());
        EXPECT_EQ(ReadBytes(victim), "mine");
        EXPECT_EQ(FilePrefStore(SaveDir()).GetInt("wins"), fifo ? 4 : 3);
    }
}

// The file carries a checksum of its entries: a changed digit that still decodes gives way to a
// whole backup and is kept aside; with nothing better it is loaded, and says so.
TEST_F(FilePrefStoreTest, AFileFailingItsChecksumGivesWayToAWholeBackup) {
    SaveState({{"wins", 2}});
    SaveState({{"wins", 3}});
    auto flipDigit = [this] {
        std::string text = ReadBytes(MainFile()).value_or("");
        const size_t digit = text.find("\"value\": 3");
        ASSERT_NE(digit, std::string::npos) << text;
        // The digit is the tenth character of the searched text, so it sits 9 places after the
        // start. The file stays valid JSON, and only its checksum no longer fits.
        text[digit + 9] = '7';
        WriteBytes(MainFile(), text);
    };
    flipDigit();
    Log::Clear();
    {
        const FilePrefStore store(SaveDir());
        // The backup still holds 2 from the first save, and is preferred to the 7 in the main
        // file.
        EXPECT_EQ(store.GetInt("wins"), 2);
        ASSERT_EQ(Log::Lines().size(), 1u);
        EXPECT_NE(Log::Lines()[0].find("checksum"), std::string::npos) << Log::Lines()[0];
        ASSERT_EQ(KeptAside(SaveDir()).size(), 1u);
        EXPECT_NE(ReadBytes(KeptAside(SaveDir())[0])->find("\"value\": 7"), std::string::npos);
    }

    ResetSaveDir();
    // A single save in an empty folder leaves no backup, so the altered file is the best there is:
    // it is loaded with 7 and stays where it is.
    SaveState({{"wins", 3}});
    flipDigit();
    Log::Clear();
    const FilePrefStore alone(SaveDir());
    EXPECT_EQ(alone.GetInt("wins"), 7);
    EXPECT_EQ(Log::Lines().size(), 1u);
    EXPECT_TRUE(KeptAside(SaveDir()).empty());
}

// A string far longer than any save holds is dropped at the load, with one line, instead of being
// written back at every save.
TEST_F(FilePrefStoreTest, AHugeStringEntryIsDroppedAtTheLoadWithOneLine) {
    fs::create_directories(SaveDir());
    // One byte over the limit, the smallest length that must be dropped.
    const std::string huge(FilePrefStore::kMaxStringBytes + 1, 'x');
    WriteBytes(MainFile(), WithEntries(R"({"wins": {"type": "int", "value": 2}, "junk": )"
                                       R"({"type": "string", "value": ")" +
                                       huge + "\"}}"));
    FilePrefStore store(SaveDir());
    // Unlike an entry of the wrong type, an oversized string costs only itself; the rest of the
    // file is loaded.
    EXPECT_EQ(Describe(store.Entries()), Describe({{"wins", 2}}));
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find("dropped 1"), std::string::npos) << Log::Lines()[0];
    // Makes the store dirty so that the flush really rewrites the file, this time without the long
    // string.
    store.SetInt("wins", 3);
    store.Flush();
    EXPECT_LT(fs::file_size(MainFile()), 1000u);
}
