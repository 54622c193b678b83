#include <cmath>
#include <map>

#include "cutscenes/AccumClose.h"
#include "cutscenes/AccumField.h"
#include "cutscenes/BtnAccum.h"
#include "cutscenes/CutsceneFixture.h"
#include "cutscenes/Vint.h"

namespace {

// One rotation that lays each wired tile along the wire.
const std::map<int, int> kSolution = {{3, 0},  {4, 3},  {8, 0},  {9, 6},  {10, 3},
                                      {13, 0}, {14, 9}, {15, 9}, {16, 9}, {17, 3},
                                      {18, 9}, {19, 3}, {22, 9}, {23, 3}, {24, 6}};

std::string Tile(int i) {
    return "Tile_" + std::to_string(i);
}
std::string Screw(int i) {
    return "Screw_" + std::to_string(i);
}

// The final cutscene with its puzzle on screen, the cover still closed.
struct PuzzleFixture : cutscene_test::CutsceneFixture {
    PuzzleFixture() : CutsceneFixture("Final") { EXPECT_TRUE(WaitUntilShown("Game")); }

    AccumClose& Cover() { return Get<AccumClose>("Cover"); }
    AccumField& Field() { return Get<AccumField>("Grid"); }
    BtnAccum& Btn(int i) { return Get<BtnAccum>(Tile(i)); }

    void OpenCover() {
        for (int i = 0; i < 4; ++i) Tap(Screw(i));
        EXPECT_TRUE(WaitUntilShown(Tile(0), 1));
        Seconds(0.4f);  // the deal's turns are over
    }
    // Lays the wire as a deal could have, except that `tapped` is left one tap short.
    void LayWireBut(int tapped, int finalState) {
        for (auto [index, state] : kSolution) Btn(index).Move(state);
        Btn(tapped).Move((finalState + 9) % 12);
        Seconds(0.4f);
    }
    float Angle(int i) { return Find(Tile(i))->transform.Rotation(); }
    // How far an angle is from another, whole turns left out.
    static float Off(float angle, float wanted) { return std::remainder(angle - wanted, 360.0f); }
    static float AngleOf(int state) { return -90.0f * (state / 3); }
};

}  // namespace

TEST(AccumClose, StaysShutWhileAnyScrewIsIn) {
    PuzzleFixture f;
    for (int i = 0; i < 3; ++i) f.Tap(Screw(i));
    f.Seconds(1);
    f.Tap(Screw(0));  // an open screw takes no second tap
    f.Seconds(1);
    EXPECT_FALSE(f.Cover().isOpen);
    EXPECT_FALSE(f.Shown(Tile(0)));
    f.Tap(Screw(3));
    f.Seconds(0.55f);
    EXPECT_TRUE(f.Cover().isOpen);
    EXPECT_TRUE(f.Shown(Tile(0)));
}

// A screw counts as out from its tap: the first unscrewing to end opens the cover while the later
// ones still turn.
TEST(AccumClose, OpensWhenTheFirstUnscrewingEndsOnceEveryScrewIsTapped) {
    PuzzleFixture f;
    for (int i = 0; i < 4; ++i) f.Tap(Screw(i));
    ASSERT_TRUE(f.RunUntil([&] { return f.Cover().isOpen; }, 1));
    EXPECT_TRUE(f.Get<platform::Animator>(Screw(0)).Finished());
    EXPECT_FALSE(f.Get<platform::Animator>(Screw(3)).Finished());
    for (int i = 0; i < 25; ++i) EXPECT_TRUE(f.Shown(Tile(i))) << i;
}

// Whether taps come one turn apart or in the middle of each other's turns.
TEST(BtnAccum, FourTapsBringATileBack) {
    for (float gap : {0.4f, 0.05f}) {
        SCOPED_TRACE(gap);
        PuzzleFixture f;
        f.OpenCover();
        int start = f.Btn(0).state;
        float startAngle = f.Angle(0);
        EXPECT_NEAR(PuzzleFixture::Off(startAngle, PuzzleFixture::AngleOf(start)), 0, 0.01);
        for (int tap = 1; tap <= 4; ++tap) {
            f.Tap(Tile(0));
            EXPECT_EQ(f.Btn(0).state, (start + 3 * tap) % 12);
            f.Seconds(gap);
        }
        f.Seconds(0.4f);
        EXPECT_NEAR(PuzzleFixture::Off(f.Angle(0), startAngle), 0, 0.01);
        EXPECT_FALSE(f.Field().isSolved);
    }
}

TEST(AccumField, AGridDealtSolvedStillNeedsATap) {
    PuzzleFixture f;
    f.OpenCover();
    for (auto [index, state] : kSolution) f.Btn(index).Move(state);
    f.Seconds(1);
    EXPECT_FALSE(f.Field().isSolved);
    f.Tap(Tile(0));  // a tile off the wire
    EXPECT_TRUE(f.Field().isSolved);
    for (int i = 0; i < 25; ++i) EXPECT_FALSE(f.Btn(i).isAvaliable) << i;
}

TEST(AccumField, TheStraightTile16CountsInStatesThreeAndNine) {
    const std::pair<int, bool> cases[] = {{0, false}, {3, true}, {6, false}, {9, true}};
    for (auto [state, solved] : cases) {
        SCOPED_TRACE(state);
        PuzzleFixture f;
        f.OpenCover();
        f.LayWireBut(16, state);
        f.Tap(Tile(16));
        EXPECT_EQ(f.Btn(16).state, state);
        EXPECT_EQ(f.Field().isSolved, solved);
    }
}

// A tap on a blocked tile does nothing at all, so it cannot stop the solving tap's turn half way.
TEST(BtnAccum, ABlockedTileKeepsItsLastTurn) {
    PuzzleFixture f;
    f.OpenCover();
    f.LayWireBut(4, 3);
    f.Tap(Tile(4));
    ASSERT_TRUE(f.Field().isSolved);
    f.Tap(Tile(4));
    f.Tap(Tile(4));
    f.Seconds(0.4f);
    EXPECT_EQ(f.Btn(4).state, 3);
    EXPECT_NEAR(PuzzleFixture::Off(f.Angle(4), PuzzleFixture::AngleOf(3)), 0, 0.01);
}
