/*
 * Tests the craft screen: first its sort rule as a plain function from grid to grid, then the live
 * screen in a CraftScene. The game manager holds the saved grids and kind IDs, while the open
 * screen edits working copies that go back when it closes or is destroyed; the IDs are raised at
 * once. Grids are mostly set before Begin, then a test taps, drags or sorts and compares copies,
 * saved grids and pictures. An ID rises to one above a new best level, so a best of 5 gives 6.
 */
#include <gtest/gtest.h>

#include "crafting/ScreenCraft.h"
#include "platform/Image.h"
#include "platform/Tween.h"
#include "crafting/CraftScene.h"

namespace craft_test {
namespace {

// In both lists -1 is a box, 0 an empty place and 1 to 20 the level of an item.
struct SortCase {
    const char* name;
    std::vector<int> codes;
    std::vector<int> sorted;
};

// The test log names a case instead of dumping its bytes.
void PrintTo(const SortCase& c, std::ostream* os) {
    *os << c.name;
}

class SortRule : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortRule, MergesEveryPairThenCompactsBestFirstBoxesLast) {
    EXPECT_EQ(ScreenCraft::Sorted(Grid(GetParam().codes)), Grid(GetParam().sorted));
}

// Two equal levels merge into one item a level higher, and the result can merge again: 1, 2, 1, 0,
// 3 turns its 1s into a 2, the two 2s into a 3 and the two 3s into a 4. Level 20 is the top, so
// two 19s give a 20 but two 20s stay apart. Boxes never merge and end up behind the items.
INSTANTIATE_TEST_SUITE_P(
    Grids, SortRule,
    ::testing::Values(SortCase{"FourOnesMakeAThree", {1, 1, 1, 1}, {3}},
                      SortCase{"PairsAndABox", {2, -1, 5, 0, 2}, {5, 3, -1}},
                      SortCase{"TopLevelNeverMerges", {20, 20}, {20, 20}},
                      SortCase{"NineteensMakeATwenty", {19, 0, 19}, {20}},
                      SortCase{"ChainsUpward", {1, 2, 1, 0, 3}, {4}},
                      SortCase{"BoxesKeepTheirCount", {-1, 0, -1, 4, 0, -1}, {4, -1, -1, -1}},
                      SortCase{"EqualLevelsKeepOrder", {3, 7, 0, 5}, {7, 5, 3}},
                      SortCase{"Empty", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct PageCase {
    const char* page;
    const char* title;
    const char* head;
    const char* body;
    const char* weapon;
};

void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.page;
}

class Pages : public ::testing::TestWithParam<PageCase> {};

TEST_P(Pages, OpenShowsTheTitleFieldAndButtonPictures) {
    CraftScene s;
    s.Begin();
    s.screen->Open(GetParam().page);
    s.Frames(1);
    EXPECT_EQ(s.screen->nameTxt->text, GetParam().title);
    EXPECT_EQ(s.screen->btnHeadImg->sprite->path, GetParam().head);
    EXPECT_EQ(s.screen->btnArmorImg->sprite->path, GetParam().body);
    EXPECT_EQ(s.screen->btnWeaponImg->sprite->path, GetParam().weapon);
    std::string page = GetParam().page;
    EXPECT_EQ(s.screen->headField->ActiveSelf(), page == "head");
    EXPECT_EQ(s.screen->bodyField->ActiveSelf(), page == "body");
    EXPECT_EQ(s.screen->weaponField->ActiveSelf(), page == "weapon");
    EXPECT_TRUE(s.screen->gameObject->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Kinds, Pages,
                         ::testing::Values(PageCase{"head", "Headdress", "UI/BtnHeadOn",
                                                    "UI/BtnBodyOff", "UI/BtnWeaponOff"},
                                           PageCase{"body", "Body Armor", "UI/BtnHeadOff",
                                                    "UI/BtnBodyOn", "UI/BtnWeaponOff"},
                                           PageCase{"weapon", "Melee Weapon", "UI/BtnHeadOff",
                                                    "UI/BtnBodyOff", "UI/BtnWeaponOn"}),
                         [](const auto& info) { return std::string(info.param.page); });

TEST(ScreenCraft, OpeningTheOpenPageChangesNothingAndDoesNotClick) {
    CraftScene s;
    s.Begin();
    s.Open("body");
    int clicks = s.sounds->Count(24);
    s.gm->localstate = "Dialog";
    s.Open("body");
    EXPECT_EQ(s.sounds->Count(24), clicks);
    EXPECT_EQ(s.gm->localstate, "Dialog");
}

TEST(ScreenCraft, CloseWritesTheWorkingCopiesBackAndClearsTheType) {
    CraftScene s;
    s.gm->headArr = Grid({2, 2});
    s.gm->headID = 3;
    s.Begin();
    s.Open();
    // Dropping the 2 from place 0 on the 2 in place 1 merges them into a 3 there, so the working
    // copy reads 0, 3 while the saved grid still reads 2, 2.
    s.DragCell(0, s.PlaceWorld(1));
    EXPECT_EQ(s.gm->headArr, Grid({2, 2})) << "changes live in the copy until the screen closes";
    s.screen->Close();
    s.Frames(1);
    EXPECT_EQ(s.gm->headArr, Grid({0, 3}));
    EXPECT_EQ(s.screen->type, "");
    EXPECT_FALSE(s.screen->gameObject->ActiveSelf());
}

TEST(ScreenCraft, FirstBoxOfANewPlayerLightsTheMarkersAndTheHandTaps) {
    CraftScene s;
    s.gm->headArr = Grid({-1});
    platform::GameObject* common = s.engine.CreateObject("HomeMarker");
    s.Begin();
    s.screen->indicCommon = common;
    s.screen->Open("head");
    EXPECT_TRUE(s.Shown(s.screen->indicHead));
    EXPECT_TRUE(common->ActiveSelf());
    EXPECT_FALSE(s.Shown(s.screen->indicBody));
    ASSERT_TRUE(s.screen->isHand);
    platform::Vec3 p1 = s.screen->cellPositionsArr[0];
    EXPECT_FLOAT_EQ(s.screen->handTime, 0.2f);
    // The hand moves from the box at place 0 to a point 30 off on both axes and back, 0.2 s a leg,
    // so it is out at 0.2 s and home at 0.4 s.
    EXPECT_FLOAT_EQ(s.screen->pos_2_x, p1.x + 30);
    EXPECT_FLOAT_EQ(s.screen->pos_2_y, p1.y - 30);
    s.Seconds(0.2f);
    platform::Vec3 at = s.screen->hand->transform.localPosition;
    EXPECT_NEAR(at.x, p1.x + 30, 1.5f);
    EXPECT_NEAR(at.y, p1.y - 30, 1.5f);
    s.Seconds(0.2f);
    at = s.screen->hand->transform.localPosition;
    EXPECT_NEAR(at.x, p1.x, 1.5f) << "the hand is back on the box after two legs";
}

TEST(ScreenCraft, HandGoesBetweenTheFirstPairWhileTheKindIsNew) {
    CraftScene s;
    // The only pair is the two 1s at places 3 and 7. With 0.7 s a leg the hand is at place 7 after
    // 0.7 s, at 3 after 1.4 s and at 7 again after 2.1 s.
    s.gm->headArr = Grid({0, 0, 0, 1, 0, 0, 0, 1});
    s.gm->headID = 2;
    s.Begin();
    s.screen->Open("head");
    ASSERT_TRUE(s.screen->isHand);
    EXPECT_FLOAT_EQ(s.screen->handTime, 0.7f);
    platform::Vec3 p3 = s.screen->cellPositionsArr[3];
    platform::Vec3 p7 = s.screen->cellPositionsArr[7];
    EXPECT_FLOAT_EQ(s.screen->pos_1_y, p3.y);
    EXPECT_FLOAT_EQ(s.screen->pos_2_y, p7.y);
    s.Seconds(0.7f);
    EXPECT_NEAR(s.screen->hand->transform.localPosition.y, p7.y, 1.5f);
    s.Seconds(0.7f);
    EXPECT_NEAR(s.screen->hand->transform.localPosition.y, p3.y, 1.5f);
    s.Seconds(0.7f);
    EXPECT_NEAR(s.screen->hand->transform.localPosition.y, p7.y, 1.5f) << "and on again";
}

TEST(ScreenCraft, NoHandOnceEveryKindReachedLevelThree) {
    CraftScene s;
    s.gm->headArr = Grid({-1, 1, 1});
    s.gm->bodyArr = Grid({-1, 2, 2});
    // An ID of 4 stands for a best of 3. The head and body grids hold both a box and a pair,
    // either of which brings out the hand in the tests above, so it is the IDs that keep it away
    // here.
    s.gm->headID = s.gm->bodyID = s.gm->weaponID = 4;
    s.Begin();
    for (const char* page : {"head", "body", "weapon"}) {
        s.Open(page);
        EXPECT_FALSE(s.screen->isHand) << page;
        EXPECT_FALSE(s.screen->hand->ActiveSelf()) << page;
    }
    EXPECT_TRUE(s.Shown(s.screen->indicHead)) << "the markers still show";
}

TEST(ScreenCraft, BoxOnTheBodyPageOpensToANewBestAtOnce) {
    CraftScene s;
    s.gm->typeArr.assign(18, 0);
    s.gm->curStage = 12;  // every box holds a level-6 item
    s.gm->bodyArr = Grid({-1});
    // This ID means a best of 3, so the level 6 from the box is a new best: the ID goes to 7 and
    // the dialog gets its heading.
    s.gm->bodyID = 4;
    s.Begin();
    s.Open("body");
    s.TapPlace(0);
    EXPECT_EQ(s.Working("body")[0], 6);
    EXPECT_EQ(s.gm->bodyID, 7) << "the kind ID is written at once";
    EXPECT_EQ(s.gm->bodyArr[0], -1) << "the grid itself only at Close";
    EXPECT_EQ(s.HeroClip(), "Player_DemoCraft") << "the hero dances";
    ASSERT_TRUE(s.DialogShown());
    EXPECT_EQ(s.DialogText(&ItemDialod::nameTxt), "New Item");
    EXPECT_EQ(s.Dialog()->icon->sprite->path, "UI/Cells/Body0006");
    EXPECT_EQ(s.sounds->Count(34), 1) << "the box opens";
    EXPECT_EQ(s.sounds->Count(37), 1) << "the new item";
    EXPECT_EQ(s.CellSprite("body", 0), "UI/Cells/Body0006");
    EXPECT_EQ(s.gm->localstate, "Dialog");
}

TEST(ScreenCraft, SafeItemsWhileClosedRaiseOnlyTheirKindAndShowTheItem) {
    CraftScene s;
    s.gm->weaponID = 3;
    s.Begin();
    // Filling the saved grid after Begin stands for items gained while the screen is closed.
    // Restore takes them into the working copy and, with a best of 5, raises the weapon ID from 3
    // to 6.
    s.gm->weaponArr = Grid({2, 5});
    s.screen->Restore();
    s.Frames(1);
    EXPECT_EQ(s.gm->weaponID, 6);
    EXPECT_EQ(s.gm->headID, 1);
    EXPECT_EQ(s.gm->bodyID, 1);
    ASSERT_TRUE(s.DialogShown());
    EXPECT_EQ(s.Dialog()->icon->sprite->path, "UI/Cells/Weapon0005");
    EXPECT_EQ(s.Working("weapon"), Grid({2, 5}));
    EXPECT_NE(s.CellAt("weapon", 1), nullptr);
}

TEST(ScreenCraft, SortButtonSortsOnceForADoubleTapAndShowsTheNewBest) {
    CraftScene s;
    s.gm->headArr = Grid({1, -1, 1, 0, 2});
    s.gm->headID = 3;
    s.Begin();
    s.Open("head");
    platform::GameObject* sort = s.engine.Find("BtnSort");
    ASSERT_NE(sort, nullptr);
    s.engine.pointer->Tap(sort);
    s.Frames(1);
    // The screen sorts its working copy, so this change to the saved grid must not show in the
    // result.
    s.gm->headArr = Grid({1, 1});
    s.engine.pointer->Tap(sort);
    s.Frames(1);
    // Sound 41 marks a sort, so a count of 1 shows that the second tap, a frame after the first,
    // was dropped.
    EXPECT_EQ(s.sounds->Count(41), 1);
    EXPECT_EQ(s.Working("head"), Grid({3, -1}));
    EXPECT_EQ(s.gm->headID, 4);
    EXPECT_EQ(s.CellSprite("head", 0), "UI/Cells/Head0003");
    EXPECT_EQ(s.CellSprite("head", 1), "UI/Cells/Box");
    EXPECT_EQ(s.CellAt("head", 2), nullptr);
    s.Seconds(0.5f);
    s.engine.pointer->Tap(sort);
    s.Frames(1);
    EXPECT_EQ(s.sounds->Count(41), 2) << "half a second later it sorts again";
}

TEST(ScreenCraft, KindIdsNeverFallWhenTheBestItemGoes) {
    CraftScene s;
    s.gm->headArr = Grid({5});
    // The best of 5 alone would give an ID of 6, so the higher 9 must survive the load, and no
    // dialog opens.
    s.gm->headID = 9;
    s.Begin();
    EXPECT_EQ(s.gm->headID, 9);
    EXPECT_FALSE(s.Dialog()->gameObject->ActiveSelf());
}

// Codes the load clamp lets through (any of -1 ... 20, boxes and top items anywhere) build and
// play like any other grid.
TEST(ScreenCraft, CopesWithEveryCodeTheLoadClampLeaves) {
    CraftScene s;
    s.gm->headArr = Grid({20, -1, 20, 19, 19, -1, 0, 1});
    s.gm->headID = 1;
    s.Begin();
    EXPECT_EQ(s.gm->headID, 21);
    s.Open("head");
    // Cells take no taps while the dialog is up, so it is closed before the drags.
    s.Dialog()->Close();
    s.DragCell(0, s.PlaceWorld(2));
    EXPECT_EQ(s.Working("head")[0], 20) << "two top items never merge";
    s.DragCell(3, s.PlaceWorld(4));
    EXPECT_EQ(s.Working("head"), Grid({20, -1, 20, 0, 20, -1, 0, 1}));
    EXPECT_EQ(s.CellSprite("head", 4), "UI/Cells/Head0020");
}

// The home scene goes away with the screen open and a drag under way: the copies were not touched
// by the drag, they are kept as a close keeps them, and the next drag can start.
TEST(ScreenCraft, SceneChangeMidDragKeepsTheWorkAndFreesTheDrag) {
    CraftScene s;
    s.gm->typeArr.assign(18, 0);
    s.gm->curStage = 8;
    s.gm->headArr = Grid({-1, 3, 3});
    s.gm->headID = 4;
    s.Begin();
    s.Open("head");
    s.TapPlace(0);
    ASSERT_EQ(s.Working("head"), Grid({2, 3, 3}));
    s.Dialog()->Close();
    platform::Input& input = *s.engine.input;
    // A press and a move without a release leave the 3 from place 1 held over place 2. A drop
    // there would merge the pair into a 4, so the two 3s found after the destroy show that the
    // drag was abandoned.
    input.PointerDown(s.Screen(s.PlaceWorld(1)));
    s.Frames(1);
    input.PointerMove(s.Screen(s.PlaceWorld(2)));
    s.Frames(1);
    ASSERT_TRUE(s.gm->isTouch);
    s.engine.Destroy(s.screen->gameObject);
    s.Frames(1);
    EXPECT_EQ(s.gm->headArr, Grid({2, 3, 3})) << "the opened box is kept, no item doubled";
    EXPECT_FALSE(s.gm->isTouch);
}

}  // namespace
}  // namespace craft_test
