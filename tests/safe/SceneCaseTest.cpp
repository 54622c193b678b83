/*
 * Plays the safe inside the crafting room: a code is dialled or an advert reward is taken, frames
 * are run, and the tests check the wheels, the sounds, the item grids and the saved values.
 * SafeScene puts the case and its code into the game state, then BeginSafe builds and opens the
 * safe. CheckPass and Reward both lead to the same opening, which clears the code, throws ten
 * items and stores those that fit. Most checks depend on elapsed time, so the waits within a test
 * add up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/SafeScreen.h"
#include "crafting/CraftScene.h"
#include "platform/Animator.h"
#include "platform/PrefStore.h"
#include "safe/PassNum.h"
#include "safe/SceneCase.h"

namespace craft_test {
namespace {

// The crafting room with the safe screen on its canvas, a case waiting and a known code.
struct SafeScene : CraftScene {
    // Null until BeginSafe has run.
    SceneCase* safe = nullptr;

    // The code is set before the scene starts, and Init keeps it unless it is 0, 0, 0, which
    // stands for no code yet.
    explicit SafeScene(std::vector<int> code = {3, 1, 4}) {
        gm->pass = code;
        gm->isCase = 1;
        gm->numCase = 12;
        gm->curStage = 5;
    }
    // The crafting screen is linked before Init and Open, since the safe rebuilds that screen once
    // the items are stored. The last frame lets the opened safe run once before a test touches it.
    void BeginSafe() {
        Begin();
        safe = content::BuildSafeScreen(engine, engine.Find("HomeCanvas"));
        safe->screenCraft = screen;
        safe->Init();
        safe->Open();
        Frames(1);
    }
    // Sets the wheels directly, without the turning that Next does. There may be no more digits
    // than wheels.
    void Dial(const std::vector<int>& digits) {
        for (size_t i = 0; i < digits.size(); ++i) safe->passArr[i]->Select(digits[i]);
    }
    // A zero is an empty cell, so this counts the occupied ones.
    int Stored(const std::vector<int>& grid) const {
        return static_cast<int>(
            std::count_if(grid.begin(), grid.end(), [](int c) { return c != 0; }));
    }
    int AllStored() const {
        return Stored(gm->headArr) + Stored(gm->bodyArr) + Stored(gm->weaponArr);
    }
};

TEST(SceneCase, ADrawnCodeNeverHoldsANineAndIsNever000) {
    for (uint32_t seed = 0; seed < 300; ++seed) {
        SafeScene s({0, 0, 0});
        // Seeded after the scene is constructed and before BeginSafe draws the code, so each round
        // draws from its own seed.
        platform::Random::Seed(seed);
        s.BeginSafe();
        ASSERT_EQ(s.gm->pass.size(), 3u);
        for (int digit : s.gm->pass) ASSERT_TRUE(digit >= 0 && digit <= 8) << seed;
        ASSERT_NE(s.gm->pass, (std::vector<int>{0, 0, 0})) << seed;
    }
}

TEST(SceneCase, AStoredCodeStaysAndTheWheelsStartAtZero) {
    // The zero in the middle matters: a code counts as missing only when all three digits are
    // zero.
    SafeScene s({8, 0, 2});
    s.BeginSafe();
    EXPECT_EQ(s.gm->pass, (std::vector<int>{8, 0, 2}));
    for (auto& wheel : s.safe->passArr) EXPECT_EQ(wheel->num, 0);
    EXPECT_EQ(s.safe->passArr[0]->img->sprite->path, "UI/Pass/Pass0000");
}

TEST(SceneCase, AWheelTurnsOnToNineAndRoundToZero) {
    SafeScene s;
    s.BeginSafe();
    for (int i = 0; i < 9; ++i) {
        s.safe->passArr[1]->Next();
        s.Frames(1);
    }
    EXPECT_EQ(s.safe->passArr[1]->img->sprite->path, "UI/Pass/Pass0009");
    s.safe->passArr[1]->Next();
    s.Frames(1);
    EXPECT_EQ(s.safe->passArr[1]->num, 0);
    // Nine turns up to 9 and one more back to 0: the wrap sounds like any other turn.
    EXPECT_EQ(s.sounds->Count(20), 10);
}

TEST(SceneCase, AWrongCodeSoundsAndShakesTheWheelsBackToTheirPlace) {
    SafeScene s;
    s.BeginSafe();
    platform::Transform& wheels = s.safe->buttonsObj->transform;
    const platform::Vec3 rest = wheels.localPosition;
    s.Dial({3, 1, 5});
    s.safe->CheckPass();
    // The widest swing is gathered frame by frame, because a single sample could catch the wheels
    // passing through their resting place.
    float widest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        s.Frames(1);
        widest = std::max(widest, std::abs(wheels.localPosition.x - rest.x));
        EXPECT_EQ(wheels.localPosition.y, rest.y);
    }
    EXPECT_GT(widest, 10.0f) << "a shake a player sees";
    s.Seconds(3);
    EXPECT_EQ(wheels.localPosition, rest);
    EXPECT_EQ(s.sounds->Count(40), 1);
    EXPECT_EQ(s.gm->isCase, 1);
    EXPECT_FALSE(s.safe->isUnlock);
    EXPECT_TRUE(s.safe->buttonsObj->ActiveSelf());
}

TEST(SceneCase, TheRightCodeOpensFallsAndStoresTenItemsThenSaves) {
    SafeScene s;
    s.BeginSafe();
    s.Dial({3, 1, 4});
    s.safe->CheckPass();
    EXPECT_EQ(s.gm->isCase, 0) << "at once";
    EXPECT_EQ(s.gm->numCase, 0);
    EXPECT_FALSE(s.safe->isBackAvaliable);
    EXPECT_FALSE(s.safe->buttonsObj->ActiveSelf());
    // The waits add up from CheckPass: the code is still there at 0.45 s and gone at 0.55 s, the
    // items are stored by 1.55 s and the save is checked at 2.05 s.
    s.Seconds(0.45f);
    EXPECT_EQ(s.gm->pass, (std::vector<int>{3, 1, 4})) << "until the safe is in the middle";
    s.Seconds(0.1f);
    EXPECT_EQ(s.gm->pass, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(s.sounds->Count(21), 1);
    EXPECT_EQ(s.AllStored(), 0) << "the door is still opening";
    s.Seconds(1.0f);
    EXPECT_TRUE(s.safe->isBackAvaliable);
    EXPECT_EQ(s.safe->arr.size(), 10u);
    EXPECT_EQ(s.safe->transform().Children().back()->gameObject->name, "BtnCaseBack")
        << "the close button is drawn over the thrown items";
    EXPECT_EQ(s.AllStored(), 10);
    EXPECT_EQ(s.screen->id_headArr, s.gm->headArr) << "the crafting screen was rebuilt";
    s.Seconds(0.5f);
    EXPECT_EQ(s.engine.prefs->GetInt("isCase", -1), 0) << "saved after the items were stored";
    EXPECT_EQ(s.engine.prefs->GetInt("pass0", -1), 0);
}

TEST(SceneCase, TheAdvertTurnsTheWheelsToTheCodeInTwoSeconds) {
    SafeScene s({5, 2, 7});
    s.BeginSafe();
    s.safe->Reward();
    EXPECT_EQ(s.gm->isCase, 0);
    EXPECT_FALSE(s.safe->isBackAvaliable);
    auto digits = [&s] {
        return std::vector<int>{s.safe->passArr[0]->num, s.safe->passArr[1]->num,
                                s.safe->passArr[2]->num};
    };
    EXPECT_EQ(digits(), (std::vector<int>{0, 0, 0}));
    // A wheel is set every half second, and the extra 0.02 s puts each check just past its moment:
    // 0.52, 1.02, 1.52 and 2.02 s.
    s.Seconds(0.52f);
    EXPECT_EQ(digits(), (std::vector<int>{5, 0, 0}));
    s.Seconds(0.5f);
    EXPECT_EQ(digits(), (std::vector<int>{5, 2, 0}));
    s.Seconds(0.5f);
    EXPECT_EQ(digits(), (std::vector<int>{5, 2, 7}));
    EXPECT_TRUE(s.safe->buttonsObj->ActiveSelf());
    s.Seconds(0.5f);
    EXPECT_FALSE(s.safe->buttonsObj->ActiveSelf()) << "two seconds in, the safe moves";
    // One sound for each wheel, not for each digit passed, which would make 5 + 2 + 7 = 14.
    EXPECT_EQ(s.sounds->Count(20), 3);
    // This brings the total to 3.62 s: two seconds for the wheels, then the opening, which has
    // stored its items within 1.55 s.
    s.Seconds(1.6f);
    EXPECT_EQ(s.AllStored(), 10);
}

TEST(SceneCase, TheAdvertAfterTheCodeGivesNothing) {
    SafeScene s;
    s.BeginSafe();
    s.Dial({3, 1, 4});
    s.safe->CheckPass();
    // Long enough for the first opening to finish, so the later calls meet a safe that is already
    // empty.
    s.Seconds(2);
    s.safe->Reward();
    s.safe->CheckPass();
    s.Seconds(3);
    EXPECT_EQ(s.AllStored(), 10);
    EXPECT_EQ(s.sounds->Count(21), 1);
}

TEST(SceneCase, AFullHeadGridKeepsWhatFitsAndTheRestIsLost) {
    SafeScene s;
    s.gm->typeArr.assign(18, 0);  // every thrown item is a head item
    s.gm->headArr.assign(20, 1);
    // Eighteen cells are taken and two are free, so two of the ten items are stored and eight are
    // lost.
    s.gm->headArr[4] = s.gm->headArr[11] = 0;
    s.BeginSafe();
    s.Dial({3, 1, 4});
    s.safe->CheckPass();
    s.Seconds(2);
    EXPECT_EQ(s.Stored(s.gm->headArr), 20);
    EXPECT_EQ(s.safe->arr.size(), 10u) << "all ten still fly out";
    EXPECT_EQ(s.Stored(s.gm->bodyArr) + s.Stored(s.gm->weaponArr), 0);
}

// The crafting screen open with work in its copies while the safe stores items: the work is kept
// and the items land in the cells it left empty, nothing doubled.
TEST(SceneCase, ItemsStoredWhileTheCraftScreenIsOpenKeepItsWork) {
    SafeScene s;
    s.gm->typeArr.assign(18, 0);
    s.gm->headArr = Grid({2, 2, 5});
    s.gm->headID = 6;
    s.BeginSafe();
    s.safe->gameObject->SetActive(false);
    s.screen->Open("head");
    s.Seconds(0.35f);
    // Dropping cell 1 on cell 0 merges the two 2s into a 3 and empties cell 1, in the screen's
    // copy of the grid.
    s.DragCell(1, s.PlaceWorld(0));
    ASSERT_EQ(s.screen->id_headArr, Grid({3, 0, 5}));
    s.safe->Open();
    s.safe->Reward();
    // Covers the two seconds of turning wheels as well as the opening and the storing.
    s.Seconds(4);
    EXPECT_EQ(s.gm->headArr[0], 3);
    EXPECT_EQ(s.gm->headArr[2], 5);
    // Had the old grid of 2, 2, 5 come back, there would be thirteen.
    EXPECT_EQ(s.Stored(s.gm->headArr), 12) << "two items and ten from the safe";
    EXPECT_EQ(s.screen->id_headArr, s.gm->headArr);
}

}  // namespace
}  // namespace craft_test
