/*
 * Checks how the game's record is saved, loaded, reset and repaired. Both save and load work in
 * groups spread over frames, so the tests count frames as well as compare values, and must run
 * enough of them before reading a result. Some tests boot the whole game through its loader;
 * others keep a lone record in an engine and call SaveData, LoadData or Reset_Data by hand. What a
 * store should hold is built from ResetSave, and records are compared as text through
 * StoredFields.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/GameStateFields.h"
#include "core/SceneFlow.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Slider.h"
#include "support/GameHarness.h"

using namespace testing_support;
using platform::Log;
using platform::MemoryPrefStore;
using platform::PrefStore;

namespace {

// Gives -1 while the scene has no bar, so a wait for a given value simply goes on until the bar is
// there.
float LoadingBar(platform::Engine& engine) {
    platform::GameObject* bar = engine.Find("LoadingBar");
    return bar ? bar->GetComponent<platform::Slider>()->Value() : -1.0f;
}

// A record where every stored field differs from its default, and so do the run-only ones.
void ShapeEveryField(GameManager& gm) {
    gm.soundVolume = 0.25f;
    gm.musVolume = 0.75f;
    gm.curStage = 3;
    gm.curLevel = 2;
    gm.maxLevel = 17;
    // One above the best item of each grid below, as the home's crafting screen keeps them.
    gm.headID = 5;
    gm.bodyID = 7;
    gm.weaponID = 21;
    // The three grids differ from each other and from cell to cell, so a mixed-up grid or index
    // shows: cell 1 holds 0, 3 and 19. Between them they reach both ends of the range, -1 in
    // headArr and 20 in weaponArr.
    for (int i = 0; i < 20; ++i) {
        gm.headArr[i] = i % 5 - 1;
        gm.bodyArr[i] = (i * 3) % 7;
        gm.weaponArr[i] = 20 - i;
    }
    gm.green = 12345;
    gm.upgrade = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    gm.pass = {3, 1, 4};
    gm.numCase = 7;
    gm.isCase = 1;
    gm.isCat = 1;
    gm.isPistol = 1;
    gm.isFlame = 1;
    gm.isGrenade = 1;
    gm.isCoffeeMachine = 1;
    gm.isFinal = 1;
    gm.day = 9;
    gm.isPassword = 1;
    gm.language = "XX";
    gm.isCoffee = true;
    gm.isFromBattle = true;
    gm.adsCount = 4;
    gm.coffeeMaxTime = 5;
}

}  // namespace

TEST(GameManager, FirstLaunchWritesAll94EntriesThirteenFramesAfterInitData) {
    PrefStore::EntryMap expected = ResetSave();
    ASSERT_EQ(expected.size(), 94u);
    BootedGame game;
    // Init_Data runs with the second loading step, in the frame that leaves the bar at 0.4.
    ASSERT_TRUE(RunUntil(game.engine, [&] { return LoadingBar(game.engine) == 0.4f; }));
    const PrefStore::EntryMap& entries = game.Store().Entries();
    ASSERT_EQ(entries.size(), 1u) << "the label goes first, alone";
    EXPECT_EQ(game.Store().GetString("saveLabel"), "SAO3_14");
    // Frame 1 is the one RunUntil stopped on, with the label already written. Frames 2 to 12 must
    // leave the store incomplete, and the thirteenth, run after the loop, fills it.
    for (int frame = 2; frame <= 12; ++frame) {
        RunFrames(game.engine, 1);
        EXPECT_LT(entries.size(), 94u) << "frame " << frame;
    }
    RunFrames(game.engine, 1);
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(game.Store().GetInt("day"), 1);
    EXPECT_EQ(game.Store().GetInt("upgrade7"), 4);
    EXPECT_EQ(game.Store().GetInt("upgrade8"), 6);
    EXPECT_EQ(game.Store().GetInt("upgrade9"), 8);
    EXPECT_TRUE(game.Store().HasKey("headArr19"));
    EXPECT_FALSE(game.Store().HasKey("headArr20"));
}

TEST(GameManager, StoreWithoutOurLabelIsOverwrittenFromTheResetValues) {
    struct Case {
        const char* what;
        std::function<void(PrefStore&)> label;
    };
    const Case cases[] = {
        {"no label", [](PrefStore&) {}},
        {"an older label", [](PrefStore& s) { s.SetString("saveLabel", "SAO3_13"); }},
        {"an empty label", [](PrefStore& s) { s.SetString("saveLabel", ""); }},
        {"a label that is a number", [](PrefStore& s) { s.SetInt("saveLabel", 314); }},
    };
    for (const Case& c : cases) {
        auto store = std::make_unique<MemoryPrefStore>();
        c.label(*store);
        // Values under the keys a real save uses. If such a store were accepted, curStage would
        // load as 7 and not as 0.
        store->SetInt("curStage", 7);
        store->SetInt("green", 999);
        store->SetInt("upgrade7", 20);
        store->SetInt("day", 42);
        store->SetFloat("musVolume", 0.1f);
        BootedGame game(std::move(store));
        ASSERT_TRUE(game.RunUntilScene("Intro")) << c.what;
        EXPECT_EQ(GameManager::instance->curStage, 0) << c.what;
        for (const auto& [key, value] : ResetSave()) {
            auto found = game.Store().Entries().find(key);
            ASSERT_NE(found, game.Store().Entries().end()) << c.what << ": " << key;
            EXPECT_EQ(found->second, value) << c.what << ": " << key;
        }
    }
}

TEST(GameManager, FullSaveLoadsBackEveryStoredFieldWhileRunOnlyFieldsStartAfresh) {
    std::map<std::string, std::string> saved;
    auto store = SavedStore([&](GameManager& gm) {
        ShapeEveryField(gm);
        // Taken inside the callback, from the very record that is being shaped for the store.
        saved = StoredFields(gm);
    });
    EXPECT_EQ(store->Entries().size(), 94u) << "nothing but the 94 entries is stored";

    BootedGame game(std::move(store));
    // The shaped record had XX as its language, so RU below can only have come from the device.
    game.engine.services->device.SetLanguage("uk");
    ASSERT_TRUE(game.RunUntilScene("Home"));
    const GameManager& gm = *GameManager::instance;
    EXPECT_EQ(StoredFields(gm), saved);
    EXPECT_EQ(gm.language, "RU");
    EXPECT_FALSE(gm.isCoffee);
    EXPECT_FALSE(gm.isFromBattle);
    EXPECT_EQ(gm.adsCount, 0);
    EXPECT_EQ(gm.coffeeMaxTime, 60);
}

// A save cut short after its label: what is missing loads as the defaults of the load, which
// leaves the game silent.
TEST(GameManager, SaveCutShortAfterItsLabelLoadsTheMissingDefaults) {
    {
        auto store = std::make_unique<MemoryPrefStore>();
        store->SetString("saveLabel", "SAO3_14");
        LoneRecord world(std::move(store));
        // Values unlike the defaults are set first. A load that passed over missing keys would
        // leave the day at 5 and headID at 3.
        world.gm->day = 5;
        world.gm->headID = 3;
        world.gm->green = 9;
        world.gm->upgrade[8] = 2;
        world.gm->LoadData();
        RunFrames(world.engine, 13);
        EXPECT_EQ(world.gm->soundVolume, 0.0f);
        EXPECT_EQ(world.gm->musVolume, 0.0f);
        EXPECT_EQ(world.gm->day, 1);
        EXPECT_EQ(world.gm->headID, 1);
        EXPECT_EQ(world.gm->green, 0);
        // A missing key does not load as its reset value: upgrade8 is 6 in a fresh save but 0
        // here.
        EXPECT_EQ(world.gm->upgrade[8], 0);
        EXPECT_EQ(world.Store().Entries().size(), 1u) << "a load writes nothing";
    }

    auto cut = std::make_unique<MemoryPrefStore>();
    cut->SetString("saveLabel", "SAO3_14");
    BootedGame game(std::move(cut));
    ASSERT_TRUE(game.RunUntilScene("Intro"));
    RunFrames(game.engine, 60);
    SoundManager& sm = *SoundManager::instance;
    // The music does play, so the silence comes from the volumes that were loaded and not from a
    // stopped source.
    EXPECT_TRUE(sm.musicSource->IsPlaying());
    EXPECT_EQ(sm.musicSource->Volume(), 0.0f);
    EXPECT_EQ(sm.channel_1->Volume(), 0.0f);
    EXPECT_EQ(sm.channel_cat->Volume(), 0.0f);
}

TEST(GameManager, LanguageFollowsTheDevice) {
    struct Case {
        const char* device;
        const char* language;
    };
    // Three device languages give Russian; another language, or none at all, gives English.
    for (Case c : {Case{"ru", "RU"}, Case{"uk", "RU"}, Case{"be", "RU"}, Case{"en", "EN"},
                   Case{"de", "EN"}, Case{"", "EN"}}) {
        platform::Engine engine;
        // Set before the first frame, because the start-up is what reads it.
        engine.services->device.SetLanguage(c.device);
        platform::GameObject* record = engine.CreateObject("GameManager");
        auto* gm = record->AddComponent<GameManager>();
        record->AddComponent<SceneFlow>();  // the start-up sets the record's language
        RunFrames(engine, 1);
        EXPECT_EQ(gm->language, c.language) << c.device;
    }
}

// The load mirrors the save: one group a frame from the frame LoadData is called in, the grids
// one at a time, and the routine ends one wait after the twelfth.
TEST(GameManager, LoadFillsOneGroupAtTheEndOfEachOfTwelveFrames) {
    std::map<std::string, std::string> saved;
    auto store = SavedStore([&](GameManager& gm) {
        ShapeEveryField(gm);
        saved = StoredFields(gm);
    });
    LoneRecord world(std::move(store));
    std::map<std::string, std::string> fresh = StoredFields(*world.gm);
    // The field that arrives at the end of each frame; all differ from their defaults.
    const std::vector<std::string> arrivals = {"musVolume", "maxLevel",  "weaponID",  "headArr",
                                               "bodyArr",   "weaponArr", "green",     "upgrade",
                                               "pass",      "numCase",   "isGrenade", "day"};
    // If a field had the same value before and after the load, its arrival could not be seen.
    for (const std::string& field : arrivals) ASSERT_NE(fresh[field], saved[field]) << field;
    world.gm->LoadData();
    for (size_t frame = 0; frame < arrivals.size(); ++frame) {
        RunFrames(world.engine, 1);
        std::map<std::string, std::string> now = StoredFields(*world.gm);
        EXPECT_EQ(now[arrivals[frame]], saved[arrivals[frame]]) << "frame " << frame + 1;
        // The next group's field must still be as it was, which pins each arrival to one frame and
        // not just to some frame up to it. The last group has no next one.
        if (frame + 1 < arrivals.size()) {
            EXPECT_EQ(now[arrivals[frame + 1]], fresh[arrivals[frame + 1]])
                << "frame " << frame + 1;
        }
    }
    EXPECT_EQ(StoredFields(*world.gm), saved);
    EXPECT_TRUE(world.gm->IsRoutineRunning("LoadData"));
    RunFrames(world.engine, 1);
    EXPECT_FALSE(world.gm->IsRoutineRunning("LoadData"));
}

TEST(GameManager, EachSaveStepWritesTheValueCurrentWhenItRuns) {
    struct Case {
        const char* key;
        int framesBeforeChange;  // the step writing the key runs in frame (its step number)
        std::function<void(GameManager&)> change;
        PrefStore::Value stored;
    };
    // Each key comes twice, changed just before its step and just after it. The day is written in
    // frame 13: a change after 12 frames is stored as 30, while one after 13 frames comes too late
    // and leaves 1.
    const Case cases[] = {
        {"soundVolume", 1, [](GameManager& g) { g.soundVolume = 0.9f; }, 0.9f},
        {"soundVolume", 2, [](GameManager& g) { g.soundVolume = 0.9f; }, 0.5f},
        {"curStage", 2, [](GameManager& g) { g.curStage = 5; }, 5},
        {"curStage", 3, [](GameManager& g) { g.curStage = 5; }, 0},
        {"headArr19", 4, [](GameManager& g) { g.headArr[19] = 3; }, 3},
        {"headArr19", 5, [](GameManager& g) { g.headArr[19] = 3; }, 0},
        {"green", 7, [](GameManager& g) { g.green = 777; }, 777},
        {"green", 8, [](GameManager& g) { g.green = 777; }, 0},
        {"day", 12, [](GameManager& g) { g.day = 30; }, 30},
        {"day", 13, [](GameManager& g) { g.day = 30; }, 1},
    };
    for (const Case& c : cases) {
        LoneRecord world;
        world.gm->SaveData();
        RunFrames(world.engine, c.framesBeforeChange);
        c.change(*world.gm);
        // Both runs add up to 14 frames in every case, one past the last step, so the save is
        // complete whenever the change was made.
        RunFrames(world.engine, 14 - c.framesBeforeChange);
        ASSERT_TRUE(world.Store().HasKey(c.key)) << c.key;
        EXPECT_EQ(world.Store().Entries().at(c.key), c.stored)
            << c.key << " changed after " << c.framesBeforeChange << " frames";
    }
}

TEST(GameManager, ResetKeepsVolumesSafeDigitsCoffeeMachineAndRunOnlyFields) {
    LoneRecord world;
    GameManager& gm = *world.gm;
    ShapeEveryField(gm);
    gm.soundVolume = 0.2f;
    gm.musVolume = 0.9f;
    gm.pass = {7, 0, 3};
    gm.Reset_Data();
    RunFrames(world.engine, 14);

    // Starts from the reset values and replaces only what a reset keeps. Comparing the whole store
    // then also proves that the rest went back, such as curStage from 3 to 0.
    PrefStore::EntryMap expected = ResetSave();
    expected["soundVolume"] = 0.2f;
    expected["musVolume"] = 0.9f;
    expected["pass0"] = 7;
    expected["pass1"] = 0;
    expected["pass2"] = 3;
    expected["isCoffeeMachine"] = 1;
    expected["isPassword"] = 1;
    EXPECT_EQ(world.Store().Entries(), expected);
    // These fields are never stored, so they are read from the record itself.
    EXPECT_EQ(gm.language, "XX");
    EXPECT_TRUE(gm.isCoffee);
    EXPECT_TRUE(gm.isFromBattle);
    EXPECT_EQ(gm.adsCount, 4);
    EXPECT_EQ(gm.coffeeMaxTime, 5);
}

TEST(GameManager, OutOfRangeSavedValuesAreBroughtIntoRangeWithOneLogLine) {
    struct Override {
        const char* key;
        PrefStore::Value value;
    };
    struct Case {
        // Stored keys and field names differ for arrays: headArr3 is the entry in the store,
        // headArr[3] the field read back, and the loaded value is compared as text.
        std::vector<Override> stored;
        const char* field;
        const char* loaded;
        bool logged;
    };
    // Most limits are tried from both sides: curStage 25 is brought down to 20 and logged, while
    // 20 itself loads without a word. The day has a lowest value of 1 but keeps even the largest
    // int. Two bad entries in one save still make one line, which must name both.
    const Case cases[] = {
        {{{"curStage", 25}}, "curStage", "20", true},
        {{{"curStage", 20}}, "curStage", "20", false},
        {{{"headArr3", -5}}, "headArr[3]", "-1", true},
        {{{"headArr3", -1}}, "headArr[3]", "-1", false},
        {{{"weaponArr19", 20}}, "weaponArr[19]", "20", false},
        {{{"pass1", 12}}, "pass[1]", "9", true},
        {{{"pass1", 9}}, "pass[1]", "9", false},
        {{{"musVolume", 3.0f}}, "musVolume", "1", true},
        {{{"musVolume", 1.0f}}, "musVolume", "1", false},
        {{{"soundVolume", 0.0f}}, "soundVolume", "0", false},
        {{{"curStage", 25}, {"pass1", 12}}, "pass[1]", "9", true},
        {{{"day", -5}}, "day", "1", true},
        {{{"day", 2147483647}}, "day", "2147483647", false},
    };
    QuietLog quiet;
    for (const Case& c : cases) {
        // Begins with a complete save, so that the entries replaced below are the only ones that
        // can be out of range.
        auto store = SavedStore();
        std::string what;
        for (const Override& o : c.stored) {
            // The store keeps the type of each entry, so an int and a float must each go in
            // through their own setter.
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, int>) store->SetInt(o.key, v);
                    if constexpr (std::is_same_v<T, float>) store->SetFloat(o.key, v);
                },
                o.value);
            what += std::string(o.key) + " ";
        }
        LoneRecord world(std::move(store));
        // Drops whatever was logged while the record was made, as the lines are counted exactly
        // below.
        Log::Clear();
        world.gm->LoadData();
        // Twelve frames for the groups and one more for the routine to end.
        RunFrames(world.engine, 13);
        EXPECT_EQ(GameStateFields::Get(*world.gm, c.field), c.loaded) << what;
        ASSERT_EQ(Log::Lines().size(), c.logged ? 1u : 0u) << what;
        if (!c.logged) continue;
        for (const Override& o : c.stored)
            EXPECT_NE(Log::Lines()[0].find(o.key), std::string::npos) << Log::Lines()[0];
    }
}

// Saves asked for faster than one takes (every 10 frames; a save takes 13) still reach the store:
// one is written at least every two saves' length, and the last asked for is the one kept.
TEST(GameManager, SavesAskedForEveryTenFramesStillReachTheStore) {
    QuietLog quiet;
    LoneRecord world;
    // The flush count, which belongs to the memory store and not to the general interface, is how
    // the test sees that a save was written.
    auto* store = dynamic_cast<MemoryPrefStore*>(&world.Store());
    ASSERT_NE(store, nullptr);
    const int saveFrames = GameStateFields::kSaveSteps + 1;
    int flushes = store->FlushCount();
    int lastWrite = 0;
    int longestGap = 0;
    for (int frame = 1; frame <= 1000; ++frame) {
        // Asks in frames 10, 20 and so on up to 1000, a hundred times, each with its own frame
        // number as the money, so the value kept tells which request it came from.
        if (frame % 10 == 0) {
            world.gm->green = frame;
            world.gm->SaveData();
        }
        RunFrames(world.engine, 1);
        if (store->FlushCount() == flushes) continue;
        flushes = store->FlushCount();
        longestGap = std::max(longestGap, frame - lastWrite);
        lastWrite = frame;
    }
    // The stretch after the last write counts as a gap too. Without it, a store that was no longer
    // written halfway through would still pass on its early, short gaps.
    EXPECT_LE(std::max(longestGap, 1000 - lastWrite), 2 * saveFrames);
    // The last request falls in frame 1000 itself, so time is given for two whole saves, one after
    // the other, before its value is looked for.
    RunFrames(world.engine, 2 * saveFrames);
    EXPECT_EQ(store->GetInt("green"), 1000);
}
