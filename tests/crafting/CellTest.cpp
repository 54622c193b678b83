/*
 * Checks how crafting cells answer a finger: where a dragged item lands, what merges, what the bin
 * takes and when a touch is only a tap. A test puts codes in the game state, lets CraftScene build
 * the screen from them, then steps frames while the pointer presses, moves and lifts. The outcome
 * is read from the screen's working grid, its table of cells, the item dialog and the log of
 * sounds. Codes must be set before Begin, which is when the screen takes them over.
 */
#include <gtest/gtest.h>

#include "crafting/Cell.h"
#include "crafting/CraftScene.h"

namespace craft_test {
namespace {

// Where the dragged item of place 0 is let go, in local units of the grid from a place.
struct Drop {
    const char* name;
    std::vector<int> grid;  // head codes before; the item dragged is at place 0
    // A negative place means the bin, and dx and dy are then ignored.
    int place;              // dropped near this place...
    float dx, dy;           // ...at this offset
    std::vector<int> after;
    int sound;  // the sound of the drop
};

// The test log names a case instead of dumping its bytes.
void PrintTo(const Drop& c, std::ostream* os) {
    *os << c.name;
}

class DropRule : public ::testing::TestWithParam<Drop> {};

// Drags the item of place 0 through the engine's input, then checks the codes, the expected sound
// and the cell objects, which must agree.
TEST_P(DropRule, DropPositionDecidesMoveMergeBinOrReturn) {
    const Drop& d = GetParam();
    CraftScene s;
    s.gm->headArr = Grid(d.grid);
    // Levels end at 20, so 21 stays above anything a case can make, even the 20 merged from two
    // 19s.
    s.gm->headID = 21;  // no new best to interrupt
    s.Begin();
    s.Open("head");
    platform::Vec3 to = d.place < 0 ? s.engine.Find("Trash")->transform.Position()
                                    : s.NearPlace(d.place, d.dx, d.dy);
    s.DragCell(0, to);
    EXPECT_EQ(s.Working("head"), Grid(d.after));
    EXPECT_EQ(s.sounds->Count(d.sound), 1) << "slot " << d.sound;
    EXPECT_FALSE(s.gm->isTouch);
    // The cell table must mirror the codes: a cell exactly where the code is not 0, knowing its
    // own place and code and resting on that place. A cell left at the drop point fails here even
    // when the codes are right.
    for (int i = 0; i < ScreenCraft::kCells; ++i) {
        Cell* cell = s.CellAt("head", i);
        ASSERT_EQ(cell != nullptr, s.Working("head")[i] != 0) << "cell table at " << i;
        if (!cell) continue;
        EXPECT_EQ(cell->index_, i);
        EXPECT_EQ(cell->id, s.Working("head")[i]);
        EXPECT_EQ(cell->transform().localPosition, s.screen->cellPositionsArr[i]) << i;
    }
}

constexpr int kMerge = 16;
constexpr int kPut = 18;
constexpr int kBin = 38;

// The bin cases turn on the best level in the grid. With {3, 7} the 3 is below 7 and goes; with
// {7, 3} the 7 is the best and comes back. Equal bests stay, and a box (-1) is no better item, so
// the 3 beside it stays too. A refused drop plays the same sound as a plain put-down.
INSTANTIATE_TEST_SUITE_P(
    Cases, DropRule,
    ::testing::Values(Drop{"MoveToEmpty", {3}, 6, 20, -10, {0, 0, 0, 0, 0, 0, 3}, kPut},
                      Drop{"MergeEqual", {3, 0, 0, 3}, 3, -30, 25, {0, 0, 0, 4}, kMerge},
                      Drop{"NineteensMakeATwenty", {19, 0, 19}, 2, 0, 0, {0, 0, 20}, kMerge},
                      Drop{"OntoABoxReturns", {4, -1}, 1, 0, 0, {4, -1}, kPut},
                      Drop{"OntoAnotherLevelReturns", {4, 5}, 1, 0, 0, {4, 5}, kPut},
                      Drop{"TopLevelsNeverMerge", {20, 20}, 1, 0, 0, {20, 20}, kPut},
                      Drop{"BetweenTwoPlacesTheLowerWins", {3}, 5, 48, 0, {0, 0, 0, 0, 0, 3}, kPut},
                      Drop{"NearNoPlaceReturns", {3}, 0, 60, 55, {3}, kPut},
                      Drop{"NearerItsOwnPlaceStays", {3}, 0, 45, 0, {3}, kPut},
                      Drop{"LesserItemIntoTheBin", {3, 7}, -1, 0, 0, {0, 7}, kBin},
                      Drop{"BestItemComesBackFromTheBin", {7, 3}, -1, 0, 0, {7, 3}, kPut},
                      Drop{"LastItemComesBackFromTheBin", {3}, -1, 0, 0, {3}, kPut},
                      Drop{"EqualBestsBothStay", {7, 7}, -1, 0, 0, {7, 7}, kPut},
                      Drop{"ABoxCountsForTheBin", {3, -1}, -1, 0, 0, {3, -1}, kPut}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cell, ReleaseByItsPlaceOpensTheDialogAsAKnownItem) {
    CraftScene s;
    s.OpenHead({0, 7}, 8);
    // An offset of (6, -5) still counts as a tap. A release 45 units off, as in
    // NearerItsOwnPlaceStays, is already a drop and plays slot 18.
    s.Drag(s.PlaceWorld(1), s.NearPlace(1, 6, -5));
    ASSERT_TRUE(s.DialogShown());
    // Level 7 is below the ID 8, so the item is known: the name stays empty and slot 37 is not
    // played.
    EXPECT_EQ(s.DialogText(&ItemDialod::nameTxt), "");
    EXPECT_EQ(s.Dialog()->icon->sprite->path, "UI/Cells/Head0007");
    EXPECT_EQ(s.sounds->Count(37), 0);
    EXPECT_EQ(s.sounds->Count(18), 0) << "a tap makes no drop sound";
    EXPECT_EQ(s.sounds->Count(17), 1) << "only the pick-up";
    EXPECT_EQ(s.CellAt("head", 1)->transform().localPosition, s.screen->cellPositionsArr[1]);
}

TEST(Cell, MergeToANewBestOpensTheDialogTwiceAndDances) {
    CraftScene s;
    // ID 5 stands one above the best level, 4. The merge makes a 5, which reaches the ID, so the
    // item is new and the ID moves on to 6.
    s.OpenHead({4, 4}, 5);
    s.DragCell(1, s.PlaceWorld(0));
    EXPECT_EQ(s.Working("head"), Grid({5}));
    EXPECT_EQ(s.gm->headID, 6);
    EXPECT_EQ(s.sounds->Count(37), 2) << "the cell and then the check each open it";
    EXPECT_EQ(s.DialogText(&ItemDialod::nameTxt), "New Item");
    EXPECT_EQ(s.HeroClip(), "Player_DemoCraft");
    EXPECT_EQ(s.CellSprite("head", 0), "UI/Cells/Head0005");
}

TEST(Cell, NothingWhileTheDialogIsOpenNotEvenASound) {
    CraftScene s;
    // The box would open and the 2 would move if a touch got through, so unchanged codes and an
    // unchanged play count show that both were ignored.
    s.OpenHead({-1, 2}, 3);
    s.TapPlace(1);
    ASSERT_TRUE(s.DialogShown());
    int heard = static_cast<int>(s.sounds->plays.size());
    s.TapPlace(0);
    s.DragCell(1, s.PlaceWorld(5));
    EXPECT_EQ(s.Working("head"), Grid({-1, 2}));
    EXPECT_EQ(static_cast<int>(s.sounds->plays.size()), heard);
}

TEST(Cell, ASecondTouchDuringADragOnlyClicks) {
    CraftScene s;
    s.OpenHead({2, 0, 5}, 6);
    platform::Input& input = *s.engine.input;
    input.PointerDown(s.Screen(s.PlaceWorld(0)));
    s.Frames(1);
    Cell* first = s.CellAt("head", 0);
    ASSERT_TRUE(first->isMoved);
    // This tap goes straight to the pointer router, so the input's own finger stays down on the
    // first item.
    s.engine.pointer->Tap(s.CellAt("head", 2)->gameObject);
    s.Frames(1);
    EXPECT_EQ(s.sounds->Count(17), 2);
    EXPECT_FALSE(s.CellAt("head", 2)->isMoved);
    input.PointerMove(s.Screen(s.PlaceWorld(1)));
    s.Frames(1);
    input.PointerUp(s.Screen(s.PlaceWorld(1)));
    s.Frames(1);
    EXPECT_EQ(s.Working("head"), Grid({0, 2, 5}));
}

// A quick tap on one item and a press on another land in the same frame: the tap is served in
// this frame and the second touch starts its drag in the next, so neither takes the other's
// place.
TEST(Cell, TwoTouchesInOneFrameAreServedOneAfterTheOther) {
    CraftScene s;
    s.OpenHead({2, 0, 5}, 6);
    platform::Input& input = *s.engine.input;
    input.PointerDown(s.Screen(s.PlaceWorld(0)));
    input.PointerUp(s.Screen(s.PlaceWorld(0)));
    input.PointerDown(s.Screen(s.PlaceWorld(2)));
    s.Frames(1);
    EXPECT_TRUE(s.DialogShown()) << "the tap on place 0";
    EXPECT_EQ(s.Dialog()->icon->sprite->path, "UI/Cells/Head0002");
    // The dialog has to go before the next frame: cells ignore touches while it is shown, and the
    // waiting press would start no drag.
    s.Dialog()->Close();
    s.Frames(1);
    EXPECT_TRUE(s.CellAt("head", 2)->isMoved) << "the second touch, a frame later";
    input.PointerMove(s.Screen(s.PlaceWorld(1)));
    input.PointerUp(s.Screen(s.PlaceWorld(1)));
    s.Frames(1);
    EXPECT_EQ(s.Working("head"), Grid({2, 5}));
}

// Finger 1 drags the item on place 0 while finger 2 touches, wanders and lifts elsewhere: the
// item follows finger 1 only and drops where finger 1 lifts; finger 2's press only clicks.
TEST(Cell, ADragKeepsToItsOwnFinger) {
    CraftScene s;
    s.OpenHead({2, 0, 5}, 6);
    platform::Input& input = *s.engine.input;
    input.PointerDown(1, s.Screen(s.PlaceWorld(0)));
    s.Frames(1);
    Cell* dragged = s.CellAt("head", 0);
    ASSERT_TRUE(dragged->isMoved);
    input.PointerDown(2, s.Screen(s.PlaceWorld(2)));
    // Finger 1 is on place 1 before finger 2 wanders to place 8, so the place where the item ends
    // tells which finger it obeyed.
    input.PointerMove(1, s.Screen(s.PlaceWorld(1)));
    s.Frames(1);
    EXPECT_FALSE(s.CellAt("head", 2)->isMoved);
    input.PointerMove(2, s.Screen(s.PlaceWorld(8)));
    input.PointerUp(2, s.Screen(s.PlaceWorld(8)));
    s.Frames(1);
    EXPECT_TRUE(dragged->isMoved) << "the other finger's lift";
    input.PointerUp(1, s.Screen(s.PlaceWorld(1)));
    s.Frames(1);
    EXPECT_EQ(s.Working("head"), Grid({0, 2, 5}));
}

TEST(Cell, ClosingTheScreenMidDragPutsTheCellBack) {
    CraftScene s;
    s.OpenHead({2}, 3);
    s.engine.input->PointerDown(s.Screen(s.PlaceWorld(0)));
    s.Frames(1);
    s.engine.input->PointerMove(s.Screen(s.PlaceWorld(8)));
    s.Frames(1);
    // Closing with the finger still down has to end the drag: the touch flag clears and the stored
    // grid keeps the 2 on place 0.
    s.screen->Close();
    s.Frames(1);
    EXPECT_FALSE(s.gm->isTouch);
    EXPECT_EQ(s.gm->headArr, Grid({2}));
    s.engine.input->PointerUp(s.Screen(s.PlaceWorld(8)));
    s.Frames(1);
    s.Open("head");
    EXPECT_EQ(s.CellAt("head", 0)->transform().localPosition, s.screen->cellPositionsArr[0]);
    s.DragCell(0, s.PlaceWorld(8));
    EXPECT_EQ(s.Working("head")[8], 2) << "the next drag works";
}

TEST(Cell, PicturePathsShowTheLevelInFourDigits) {
    CraftScene s;
    s.gm->headArr = Grid({7, -1});
    s.gm->weaponArr = Grid({12});
    s.gm->bodyArr = Grid({20});
    s.gm->headID = s.gm->bodyID = s.gm->weaponID = 21;
    s.Begin();
    EXPECT_EQ(s.CellSprite("head", 0), "UI/Cells/Head0007");
    EXPECT_EQ(s.CellSprite("head", 1), "UI/Cells/Box");
    EXPECT_EQ(s.CellSprite("weapon", 0), "UI/Cells/Weapon0012");
    EXPECT_EQ(s.CellSprite("body", 0), "UI/Cells/Body0020");
}

}  // namespace
}  // namespace craft_test
