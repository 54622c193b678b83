#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "core/GameManager.h"
#include "core/GameStateFields.h"
#include "platform/FilePrefStore.h"
#include "support/GameHarness.h"
#include "support/ScratchPath.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

std::unique_ptr<platform::FilePrefStore> StoreIn(const fs::path& dir) {
    return std::make_unique<platform::FilePrefStore>(dir, "prefs.json",
                                                     GameStateFields::ShapeOfSave);
}

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Relabel(const fs::path& path, const std::string& label) {
    std::string text = Bytes(path);
    text.replace(text.find(GameManager::kSaveLabel), std::string(GameManager::kSaveLabel).size(),
                 label);
    std::ofstream(path, std::ios::binary) << text;
}

// Starts the game on the folder as the loader does and gives the stage it reached.
int StartAndReadStage(const fs::path& dir) {
    LoneRecord world(StoreIn(dir));
    world.gm->Init_Data();
    RunFrames(world.engine, 14);
    return world.gm->curStage;
}

}  // namespace

// A save under another label, or one whose label lost a character, is none of this game's: the
// game does not start afresh over it. It is kept aside with one line, a good backup is loaded
// instead, and a file that was not loaded never becomes the backup, however often the game starts.
TEST(SaveLabel, ASaveUnderAnotherLabelIsKeptAsideAndNeverRotatedOut) {
    QuietLog quiet;
    const struct {
        const char* label;
        bool backupToo;
        int stage;  // what the next starts load
    } cases[] = {
        {"SAO3_13", true, 0},
        {"SAO3_1", true, 0},
        {"SAO3_13", false, 8},
        {"SAO3_1", false, 8},
    };
    const fs::path dir = ScratchPath("savelabel");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.label << (c.backupToo ? " in both files" : ""));
        fs::remove_all(dir);
        for (int stage : {8, 9}) {
            LoneRecord world(StoreIn(dir));
            world.gm->curStage = stage;
            world.gm->SaveData();
            RunFrames(world.engine, 14);
        }
        Relabel(dir / "prefs.json", c.label);
        if (c.backupToo) Relabel(dir / "prefs.json.bak", c.label);
        platform::Log::Clear();

        EXPECT_EQ(StartAndReadStage(dir), c.stage);
        EXPECT_EQ(platform::Log::Lines().size(), c.backupToo ? 2u : 1u);
        for (const std::string& line : platform::Log::Lines())
            EXPECT_NE(line.find("is not a save of this game"), std::string::npos) << line;
        EXPECT_EQ(StartAndReadStage(dir), c.stage);

        int keptStage9 = 0;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().string().find(".corrupt-") == std::string::npos) continue;
            const std::string kept = Bytes(entry.path());
            EXPECT_NE(kept.find(c.label), std::string::npos);
            keptStage9 += kept.find(R"("curStage": {)"
                                    "\n"
                                    R"(      "type": "int",)"
                                    "\n"
                                    R"(      "value": 9)") != std::string::npos;
        }
        EXPECT_EQ(keptStage9, 1);
    }
    fs::remove_all(dir);
}
