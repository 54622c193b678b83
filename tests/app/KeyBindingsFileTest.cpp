#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/KeyBindingsFile.h"
#include "app/Settings.h"
#include "app/WindowPlacement.h"
#include "platform/Log.h"
#include "support/ScratchPath.h"

namespace {
namespace fs = std::filesystem;
}  // namespace

// What the file says goes over the defaults only where it names a plain key for a known one.
TEST(KeyBindingsFile, OnlySensibleKeysComeFromTheFile) {
    struct Case {
        const char* keys;
        const char* first;  // the first attack's key read
    } cases[] = {
        {R"({"1": "Q"})", "Q"},
        {R"({"1": 5})", "1"},
        {R"({"1": "Up"})", "1"},
        {R"({"1": ""})", "1"},
        {R"({"1": "an absurdly long name for any key at all"})", "1"},
        {R"("Q")", "1"},
        {R"({"jump": "Q", "2": "Q"})", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        platform::KeyBindings keys;
        key_bindings_file::Read(nlohmann::json::parse(std::string(R"({"keys": )") + c.keys + "}"),
                                keys);
        EXPECT_EQ(keys.KeyOf("1"), c.first);
    }
}

// Saved keys come back with the settings, and the file's other keys stay as they were.
TEST(KeyBindingsFile, SavedKeysComeBackWithTheSettings) {
    platform::Log::SetEcho(false);
    fs::path dir = testing_support::ScratchPath("key-bindings");
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "settings.json") << R"({"adMode": "never"})";
    WindowPlacement placed;
    placed.width = 1000;
    ASSERT_TRUE(placed.Save(dir));
    platform::KeyBindings keys;
    keys.Bind("6", "F");
    keys.Bind("escape", "P");
    ASSERT_TRUE(key_bindings_file::Save(dir, keys));

    Settings settings = Settings::Load(dir);
    EXPECT_EQ(settings.keys.KeyOf("6"), "F");
    EXPECT_EQ(settings.keys.KeyOf("escape"), "P");
    EXPECT_EQ(settings.keys.KeyOf("1"), "1");
    EXPECT_EQ(settings.adMode, "never");
    EXPECT_EQ(WindowPlacement::Load(dir).width, 1000);
    fs::remove_all(dir);
    platform::Log::SetEcho(true);
}
