#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/GameManager.h"
#include "core/GameStateFields.h"
#include "platform/FilePrefStore.h"
#include "support/GameHarness.h"
#include "support/ScratchPath.h"

using namespace testing_support;
namespace fs = std::filesystem;
using Crash = platform::FilePrefStore::CrashPoint;

namespace {

std::unique_ptr<platform::FilePrefStore> StoreIn(const fs::path& dir) {
    return std::make_unique<platform::FilePrefStore>(dir, "prefs.json",
                                                     GameStateFields::ShapeOfSave);
}

void ShapeOld(GameManager& gm) {
    gm.curStage = 2;
    gm.green = 100;
    gm.headArr[4] = 3;
}

void ShapeNew(GameManager& gm) {
    gm.curStage = 5;
    gm.green = 999;
    gm.headArr[4] = 7;
    gm.day = 9;
    gm.isPassword = 1;
}

// The stored fields a record shaped so and saved by the game's own routine reads back.
std::map<std::string, std::string> FieldsOf(void (*shape)(GameManager&)) {
    LoneRecord world;
    shape(*world.gm);
    return StoredFields(*world.gm);
}

}  // namespace

// The game dies at every frame of a save and at every write and rename of the file; the next
// start loads the old save or the new one, whole, never a mix.
TEST(SaveCrash, TheNextStartLoadsTheOldOrTheNewSaveWhole) {
    QuietLog quiet;
    const auto oldFields = FieldsOf(ShapeOld);
    const auto newFields = FieldsOf(ShapeNew);
    const fs::path dir = ScratchPath("savecrash");
    for (Crash crash : {Crash::PartialTemp, Crash::BeforeRename, Crash::AfterRename, Crash::None}) {
        for (int frame = 1; frame <= 14; ++frame) {
            SCOPED_TRACE(testing::Message() << "crash point " << static_cast<int>(crash)
                                            << " in frame " << frame << " of the save");
            fs::remove_all(dir);
            {
                LoneRecord world(StoreIn(dir));
                ShapeOld(*world.gm);
                world.gm->SaveData();
                RunFrames(world.engine, 14);
            }
            {
                LoneRecord world(StoreIn(dir));
                ShapeNew(*world.gm);
                world.gm->SaveData();
                RunFrames(world.engine, frame - 1);
                static_cast<platform::FilePrefStore&>(world.Store()).SimulateCrashAt(crash);
                RunFrames(world.engine, 1);
            }  // the game is gone: nothing more reaches the file
            LoneRecord next(StoreIn(dir));
            next.gm->LoadData();
            RunFrames(next.engine, 13);
            auto loaded = StoredFields(*next.gm);
            EXPECT_TRUE(loaded == oldFields || loaded == newFields);
            if (crash == Crash::None && frame >= 13) {
                EXPECT_EQ(loaded, newFields);
            }
        }
    }
    fs::remove_all(dir);
}
