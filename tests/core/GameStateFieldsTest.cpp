#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "core/GameManager.h"
#include "core/GameStateFields.h"
#include "core/Saturating.h"
#include "platform/Log.h"
#include "support/GameHarness.h"

using namespace testing_support;
using platform::Log;

// A value set through the QA driver obeys the same range as a loaded one, with a log line.
TEST(GameStateFields, SetBringsOutOfRangeValuesIntoRangeByTheLoadsRule) {
    struct Case {
        const char* field;
        const char* value;
        const char* after;
        bool logged;
    };
    const Case cases[] = {
        {"curStage", "40", "20", true},
        {"curStage", "-3", "0", true},
        {"curStage", "7", "7", false},
        {"headArr[3]", "-5", "-1", true},
        {"headArr", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,99",
         "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,20", true},
        {"pass[2]", "12", "9", true},
        {"musVolume", "3", "1", true},
        {"soundVolume", "0.25", "0.25", false},
        {"maxLevel", "101", "100", true},
        {"day", "-4", "1", true},
        {"day", "2147483647", "2147483647", false},
        {"adsCount", "-1", "0", true},
        {"curLevel", "5", "5", false},
        {"curLevel", "6", "5", true},
    };
    QuietLog quiet;
    LoneRecord world;
    for (const Case& c : cases) {
        Log::Clear();
        EXPECT_EQ(GameStateFields::Set(*world.gm, c.field, c.value), std::nullopt) << c.field;
        EXPECT_EQ(GameStateFields::Get(*world.gm, c.field), c.after) << c.field << " " << c.value;
        EXPECT_EQ(Log::Lines().size(), c.logged ? 1u : 0u) << c.field << " " << c.value;
    }
}

// The reset values of the table are the ones a new record starts from, and each reset gives back
// only its own fields.
TEST(GameStateFields, ResetsGiveBackTheirOwnFields) {
    LoneRecord world;
    GameManager& gm = *world.gm;
    gm.curStage = 5;
    gm.pass = {1, 2, 3};
    gm.language = "XX";
    gm.Reset_vars();
    EXPECT_EQ(gm.curStage, 0);
    EXPECT_EQ(gm.pass, (std::vector<int>{1, 2, 3}));
    gm.Init_vars();
    EXPECT_EQ(gm.pass, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(gm.language, "XX");
    EXPECT_EQ(GameManager().language, "EN");
    EXPECT_EQ(GameManager().upgrade, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 4, 6, 8}));
}

// Money and counters stop at the int limit; a negative or wrapped balance loads as none.
TEST(GameStateFields, MoneyStopsAtTheLimitAndLoadsNeverNegative) {
    EXPECT_EQ(SaturatingAdd(INT_MAX - 3, 10), INT_MAX);
    EXPECT_EQ(SaturatingAdd(INT_MIN + 3, -10), INT_MIN);
    EXPECT_EQ(SaturatingAdd(5, 10), 15);
    QuietLog quiet;
    auto store = SavedStore([](GameManager& gm) { gm.green = -5; });
    LoneRecord world(std::move(store));
    world.gm->LoadData();
    RunFrames(world.engine, 13);
    EXPECT_EQ(world.gm->green, 0);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find("green=-5"), std::string::npos) << Log::Lines()[0];
}

// A store is a whole save of this game only with every stored key, each of its type, no other
// key and this game's label; a flipped bit in any key makes it a part.
TEST(GameStateFields, AWholeSaveHasEveryKeyOfItsTypeAndNoOther) {
    using Entries = platform::PrefStore::EntryMap;
    struct Case {
        const char* what;
        std::function<void(Entries&)> damage;
        bool whole;
    };
    const Case cases[] = {
        {"as saved", [](Entries&) {}, true},
        {"a key missing", [](Entries& e) { e.erase("green"); }, false},
        {"an element missing", [](Entries& e) { e.erase("headArr19"); }, false},
        {"a key renamed",
         [](Entries& e) {
             e["gseen"] = e["green"];
             e.erase("green");
         },
         false},
        {"an unknown key", [](Entries& e) { e["greens"] = 1; }, false},
        {"the label key renamed",
         [](Entries& e) {
             e["saveLabem"] = e["saveLabel"];
             e.erase("saveLabel");
         },
         false},
        {"another label", [](Entries& e) { e["saveLabel"] = std::string("SAO3_15"); }, false},
        {"a float as an int", [](Entries& e) { e["musVolume"] = 1; }, false},
        {"an int as a string", [](Entries& e) { e["day"] = std::string("1"); }, false},
    };
    for (const Case& c : cases) {
        Entries entries = ResetSave();
        c.damage(entries);
        EXPECT_EQ(GameStateFields::IsWholeSave(entries), c.whole) << c.what;
    }
}

// A kept field reads and writes its owner's value while the owner has it attached, its reset
// value otherwise; a set without an owner is refused, and an owner that goes only lets go of the
// field when it is still the one attached (a newer owner keeps it).
TEST(GameStateFields, KeptFieldsFollowTheirOwnerWhileItLives) {
    GameManager gm;
    EXPECT_EQ(GameStateFields::Get(gm, "camPosX"), "0");
    EXPECT_TRUE(GameStateFields::Set(gm, "camPosX", "4").has_value()) << "no battle to keep it";

    float older = 7;
    GameStateFields::Attach("camPosX", &older);
    EXPECT_EQ(older, 0) << "an attached field starts at its reset value";
    EXPECT_EQ(GameStateFields::Set(gm, "camPosX", "4"), std::nullopt);
    EXPECT_EQ(older, 4);
    EXPECT_EQ(GameStateFields::Get(gm, "camPosX"), "4");

    float newer = 0;
    GameStateFields::Attach("camPosX", &newer);
    GameStateFields::Detach("camPosX", &older);
    EXPECT_EQ(GameStateFields::Set(gm, "camPosX", "2.5"), std::nullopt);
    EXPECT_EQ(newer, 2.5f);
    EXPECT_EQ(older, 4);

    GameStateFields::Detach("camPosX", &newer);
    EXPECT_EQ(GameStateFields::Get(gm, "camPosX"), "0");
}
