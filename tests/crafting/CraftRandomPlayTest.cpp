/*
 * Plays the crafting screen at random and checks the books after each action. RandomPlay fills the
 * grids and opens a page; a step then records the state, does one action and compares the result
 * with the record. The comparison weighs items rather than tracking them, so it needs to know only
 * what was opened, binned or added. The random choices come from the seed, so a failing run can be
 * repeated from its seed and action number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include "crafting/CraftScene.h"

// Thousands of random taps and drags, page switches, sorts, closes and safe rebuilds on a seeded
// stream. After every action each grid holds only the codes 0, -1 and 1 ... 20, its cells match
// its codes, the kind IDs have not fallen, and the grid's items changed only by the rules: a box
// opened into one item, a lesser item binned, two equal items merged into the next level (which
// keeps the sum of 2^(level-1)), a move, or a sort (which merges and moves only).
namespace craft_test {
namespace {

// The order is shared by the ID lists, before_ and added_, where index 0 is head, 1 body and 2
// weapon.
constexpr const char* kKinds[] = {"head", "body", "weapon"};

struct Tally {
    int boxes = 0;
    int64_t weight = 0;  // the sum of 2^(level-1): merges keep it
    int best = 0;
};

// Two 3s weigh 4 + 4 = 8, the same as the 4 they merge into. Boxes weigh nothing, and a grid
// without items has best 0.
Tally Count(const std::vector<int>& codes) {
    Tally t;
    for (int code : codes) {
        if (code == -1) ++t.boxes;
        if (code >= 1) t.weight += int64_t{1} << (code - 1);
        t.best = std::max(t.best, code);
    }
    return t;
}

class RandomPlay {
public:
    explicit RandomPlay(uint32_t seed) : rng_(seed) {
        s_.gm->curStage = Pick(0, 19);
        // About 35% of the cells are empty, 19.5% boxes, 4.5% levels 7 to 20 and 41% levels 1 to
        // 6; the low levels make equal pairs common.
        for (std::vector<int>* grid : {&s_.gm->headArr, &s_.gm->bodyArr, &s_.gm->weaponArr})
            for (int& code : *grid)
                code = Chance(0.35) ? 0 : Chance(0.3) ? -1 : Chance(0.1) ? Pick(7, 20) : Pick(1, 6);
        s_.Begin();
        s_.Open(kKinds[Pick(0, 2)]);
    }

    // Of 100 rolls, 30 tap, 45 drag, 7 switch the page, 4 sort, 8 close the dialog, 3 reopen the
    // screen and 3 play the safe. The snapshot must come first, since Check compares against it.
    void Step() {
        Snapshot();
        int roll = Pick(0, 99);
        std::string what;
        if (roll < 30)
            what = TapPlace();
        else if (roll < 75)
            what = DragItem();
        else if (roll < 82)
            what = SwitchPage();
        else if (roll < 86)
            what = SortPage();
        else if (roll < 94)
            what = CloseDialog();
        else if (roll < 97)
            what = CloseAndReopen();
        else
            what = SafeAddsItems();
        Check(what);
        // Most taps open the dialog; a player mostly closes it before going on.
        if (s_.DialogShown() && Chance(0.7)) s_.Dialog()->Close();
    }

private:
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    std::string Page() const { return s_.screen->type.empty() ? "head" : s_.screen->type; }

    std::string TapPlace() {
        int i = Pick(0, 19);
        lastTouched_ = i;
        if (Chance(0.5))
            s_.TapPlace(i);
        else if (Cell* cell = s_.CellAt(Page(), i)) {
            // The other half of the taps skip the input and click the cell directly; an empty
            // place has no cell to click.
            s_.engine.pointer->Tap(cell->gameObject);
            s_.Frames(1);
        }
        return "tap " + Page() + " " + std::to_string(i);
    }

    std::string DragItem() {
        int from = Pick(0, 19);
        // Remembered so that CheckItems can weigh the item if the bin takes it.
        lastTouched_ = from;
        platform::Vec3 to;
        int target = Pick(0, 21);
        if (target == 20)
            to = s_.engine.Find("Trash")->transform.Position();
        else if (target == 21)
            to = s_.NearPlace(from, Pick(-150, 150), Pick(-150, 150));
        else
            to = s_.NearPlace(target, Pick(-45, 45), Pick(-45, 45));
        s_.Drag(s_.PlaceWorld(from), to, Pick(1, 4));
        return "drag " + Page() + " " + std::to_string(from) + " to " + std::to_string(target);
    }

    std::string SwitchPage() {
        s_.screen->Open(kKinds[Pick(0, 2)]);
        s_.Seconds(0.35f);
        return "page " + s_.screen->type;
    }

    std::string SortPage() {
        s_.engine.pointer->Tap(s_.engine.Find("BtnSort"));
        s_.Seconds(0.55f);
        // Tells CheckItems that codes may have changed places, so comparing a place before and
        // after means nothing.
        sorted_ = true;
        return "sort " + Page();
    }

    std::string CloseDialog() {
        if (s_.DialogShown()) s_.Dialog()->Close();
        s_.Frames(1);
        return "close dialog";
    }

    std::string CloseAndReopen() {
        std::string page = Page();
        s_.screen->Close();
        s_.Frames(1);
        s_.Open(page);
        return "reopen " + page;
    }

    // What the safe does: keep the screen's work, store items in the first empty cells, rebuild.
    std::string SafeAddsItems() {
        // Must come before the grids are changed: Restore rebuilds the screen from the game state,
        // and moves not yet written back would be lost.
        s_.screen->WriteBack();
        for (int n = 0; n < 3; ++n) {
            int kind = Pick(0, 2);
            std::vector<int>& grid = kind == 0   ? s_.gm->headArr
                                     : kind == 1 ? s_.gm->bodyArr
                                                 : s_.gm->weaponArr;
            auto empty = std::find(grid.begin(), grid.end(), 0);
            int level = s_.gm->GetBoxId(kKinds[kind]);
            if (empty != grid.end()) {
                *empty = level;
                // Only a stored item adds weight, a level 3 adding 4; when the grid is full
                // nothing is stored or counted.
                added_[kind] += int64_t{1} << (level - 1);
            }
        }
        s_.screen->Restore();
        s_.Frames(1);
        return "safe";
    }

    void Snapshot() {
        for (int k = 0; k < 3; ++k) before_[k] = s_.Working(kKinds[k]);
        idsBefore_ = {s_.gm->headID, s_.gm->bodyID, s_.gm->weaponID};
        binsBefore_ = s_.sounds->Count(38);
        std::fill(std::begin(added_), std::end(added_), 0);
        sorted_ = false;
    }

    void Check(const std::string& what) {
        std::vector<int> ids = {s_.gm->headID, s_.gm->bodyID, s_.gm->weaponID};
        bool binned = s_.sounds->Count(38) > binsBefore_;
        for (int k = 0; k < 3; ++k) {
            const std::vector<int>& after = s_.Working(kKinds[k]);
            ASSERT_EQ(after.size(), 20u) << what;
            for (int code : after)
                ASSERT_TRUE(code >= -1 && code <= 20) << what << " code " << code;
            ASSERT_GE(ids[k], idsBefore_[k]) << what << ": a kind ID fell";
            ASSERT_GT(ids[k], Count(after).best) << what << ": the ID is above the best item";
            CheckCells(kKinds[k], what);
            CheckItems(k, after, binned, what);
        }
        ASSERT_FALSE(s_.gm->isTouch) << what;
    }

    void CheckCells(const std::string& kind, const std::string& what) {
        for (int i = 0; i < 20; ++i) {
            Cell* cell = s_.CellAt(kind, i);
            int code = s_.Working(kind)[i];
            ASSERT_EQ(cell != nullptr, code != 0) << what << ": " << kind << " cell " << i;
            if (!cell) continue;
            ASSERT_EQ(cell->id, code) << what;
            ASSERT_EQ(cell->index_, i) << what;
            ASSERT_FALSE(cell->isMoved) << what;
        }
    }

    // Balances one grid: the new weight must be the old one plus opened boxes and safe items, less
    // the binned item. A box opened into a level 2 adds 2, while merging two 4s keeps 8 + 8 = 16,
    // the weight of a 5.
    void CheckItems(int k, const std::vector<int>& after, bool binned, const std::string& what) {
        Tally was = Count(before_[k]);
        Tally now = Count(after);
        bool onPage = kKinds[k] == Page();
        int64_t opened = 0;
        for (int i = 0; i < 20; ++i)
            if (!sorted_ && before_[k][i] == -1 && after[i] != -1) {
                ASSERT_GE(after[i], 1) << what << ": a box became " << after[i];
                opened += int64_t{1} << (after[i] - 1);
            }
        int64_t lost = 0;
        // The bin's sound does not say what was taken. The loss is charged only to the open page,
        // and only if the touched place held an item and is now empty.
        if (binned && onPage && before_[k][lastTouched_] >= 1 && after[lastTouched_] == 0) {
            lost = int64_t{1} << (before_[k][lastTouched_] - 1);
            ASSERT_LT(before_[k][lastTouched_], was.best) << what << ": the best item was binned";
        }
        int boxesOpened = sorted_ ? 0 : was.boxes - now.boxes;
        ASSERT_GE(boxesOpened, 0) << what << ": a box appeared";
        if (sorted_) {
            ASSERT_EQ(now.boxes, was.boxes) << what;
        }
        ASSERT_EQ(now.weight, was.weight + opened - lost + added_[k])
            << what << ": items appeared or vanished in " << kKinds[k];
        ASSERT_GE(now.best, std::min(was.best, 20)) << what << ": the best item went";
    }

    CraftScene s_;
    std::mt19937 rng_;
    std::vector<int> before_[3];
    std::vector<int> idsBefore_;
    int64_t added_[3] = {0, 0, 0};
    int binsBefore_ = 0;
    int lastTouched_ = 0;
    bool sorted_ = false;
};

TEST(CraftRandomPlay, ThousandsOfTapsAndDragsKeepTheGridsByTheRules) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        RandomPlay play(seed);
        for (int i = 0; i < 3000; ++i) {
            play.Step();
            // A failed ASSERT leaves only the helper it stands in, so the loop has to ask. It
            // stops at the first broken rule, since later steps would start from a bad state.
            if (::testing::Test::HasFatalFailure()) {
                ADD_FAILURE() << "seed " << seed << ", action " << i;
                return;
            }
        }
    }
}

}  // namespace
}  // namespace craft_test
