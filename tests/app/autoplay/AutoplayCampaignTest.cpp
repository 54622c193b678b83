#include <gtest/gtest.h>

#include "platform/FilePrefStore.h"
#include "support/AutoplayRun.h"

using testing_support::AutoplayRun;

namespace {

// From a fresh store through the loader, the intro, home, the map, the first two stages and
// their story cutscenes, home again: every level ends up won, the money runs on from row to row
// (less what was spent at home), and the store on disk holds what the last row says.
TEST(AutoplayCampaignTest, FirstTwoStagesFromAFreshStore) {
    AutoplayRun run;
    const CampaignEnd& end = run.Play(2);
    ASSERT_EQ(end.result, "reached") << end.reason;
    const auto& rows = run.bot->Report().Rows();
    ASSERT_GE(rows.size(), 10u);
    int wonInStage[3] = {0, 0, 0};
    for (size_t i = 0; i < rows.size(); ++i) {
        const LevelRow& r = rows[i];
        ASSERT_TRUE(r.stage == 1 || r.stage == 2) << "row " << i;
        if (r.won) {
            EXPECT_EQ(r.level, ++wonInStage[r.stage]) << "row " << i;
        }
        if (i > 0) {
            EXPECT_LE(r.moneyBefore, rows[i - 1].after.money) << "row " << i;
        }
        EXPECT_GE(r.after.money, r.moneyBefore) << "row " << i;
    }
    EXPECT_EQ(wonInStage[1], 5);
    EXPECT_EQ(wonInStage[2], 5);
    EXPECT_EQ(end.stage, 2);

    const LevelRow& last = rows.back();
    platform::FilePrefStore store(run.dir);
    EXPECT_EQ(store.GetInt("curStage"), 2);
    EXPECT_EQ(store.GetInt("green"), last.after.money);
    EXPECT_EQ(store.GetInt("headID"), last.after.headID);
    EXPECT_EQ(store.GetInt("bodyID"), last.after.bodyID);
    EXPECT_EQ(store.GetInt("weaponID"), last.after.weaponID);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(store.GetInt("upgrade" + std::to_string(i)), last.after.upgrades[i]) << i;
    EXPECT_EQ(store.GetInt("day"), last.after.day + 1);  // the home counts the day on coming back
    EXPECT_EQ(store.GetInt("isCat"), 1);
    EXPECT_EQ(store.GetInt("isPistol"), 1);
}

}  // namespace
