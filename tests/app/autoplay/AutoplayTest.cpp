#include <gtest/gtest.h>

#include "app/autoplay/BotRules.h"
#include "app/autoplay/HomeView.h"
#include "core/GameManager.h"
#include "support/AutoplayRun.h"

using testing_support::AutoplayRun;

namespace {

// The first stage from its first level: the bot wins every level, picks the box with the cat
// in the box choice and comes home with the stage done.
TEST(AutoplayStoryTest, WinsTheFirstStageAndFindsTheCat) {
    AutoplayRun run;
    run.Prepare(
        "until scene Intro 5; call TransitionToScene Battle 0.2 false; until scene Battle 5");
    const CampaignEnd& end = run.Play(1);
    ASSERT_EQ(end.result, "reached") << end.reason;
    const auto& rows = run.bot->Report().Rows();
    ASSERT_EQ(rows.size(), 5u);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].stage, 1);
        EXPECT_EQ(rows[i].level, static_cast<int>(i) + 1);
        EXPECT_TRUE(rows[i].won) << "level " << i + 1;
        EXPECT_GT(rows[i].kills, 0);
        EXPECT_GT(rows[i].after.money, rows[i].moneyBefore);
        if (i > 0) {
            EXPECT_EQ(rows[i].moneyBefore, rows[i - 1].after.money);
        }
    }
    EXPECT_EQ(GameManager::instance->isCat, 1);
    EXPECT_EQ(GameManager::instance->curStage, 1);
}

// Two runs of the same seed from the same store write the same report, byte for byte.
TEST(AutoplayStoryTest, SameSeedSameReport) {
    std::string csv[2], summary[2];
    for (int i = 0; i < 2; ++i) {
        AutoplayRun run(3, "SameSeedSameReport" + std::to_string(i));
        run.Prepare(
            "until scene Intro 5; call TransitionToScene Battle 0.2 false;"
            "until scene Battle 5");
        summary[i] = run.bot->Report().Summary(run.Play(1));
        csv[i] = run.bot->Report().Csv();
    }
    EXPECT_EQ(csv[0], csv[1]);
    EXPECT_EQ(summary[0], summary[1]);
}

// The ending from the last boss on: the bot opens the cover, wires the battery and taps its way
// home, which ends the campaign.
TEST(AutoplayStoryTest, SolvesTheBatteryAndFinishes) {
    AutoplayRun run;
    run.Prepare(
        "until scene Intro 5; set curStage 20; call TransitionToScene Final 0.2 true;"
        "until scene Final 5");
    const CampaignEnd& end = run.Play();
    EXPECT_EQ(end.result, "finished") << end.reason;
    EXPECT_EQ(run.GetEngine().ActiveScene(), "Home");
}

// The safe's shower raises a new best item, and its dialog comes up over the safe: the bot
// closes it there, leaves the safe and goes on to the battle.
TEST(AutoplayStoryTest, ClosesTheNewItemDialogOverTheSafe) {
    AutoplayRun run;
    run.Prepare(
        "until scene Intro 5; set curStage 8; set isCase 1; call SaveData; wait 0.5; "
        "call TransitionToScene Home 0.2 true; until scene Home 5; wait 1.5");
    BotHands hands(run.GetEngine());
    BotTurn turn(run.GetEngine(), hands);
    const BotRules::Rule& atHome = BotRules::ByScene().at("Home");
    bool dialogOverSafe = false;
    for (int frame = 0; frame < 60 * 120 && run.GetEngine().ActiveScene() == "Home"; ++frame) {
        if (!hands.Busy()) atHome(turn);
        hands.Feed();
        run.session->Step();
        dialogOverSafe = dialogOverSafe || (HomeView::State(run.GetEngine()) == "case" &&
                                            turn.Find("CraftDialog/ItemDialod"));
    }
    EXPECT_TRUE(dialogOverSafe) << "the shower raised no new best item";
    EXPECT_NE(run.GetEngine().ActiveScene(), "Home")
        << HomeView::State(run.GetEngine()).value_or("");
}

// A scene the bot has no rule for ends the run at once, with the scene named.
TEST(AutoplayStoryTest, StopsInASceneItHasNoRuleFor) {
    AutoplayRun run;
    run.GetEngine().RegisterScene("Nowhere", [](platform::Engine&) {});
    run.Prepare("until scene Intro 5");
    run.GetEngine().LoadScene("Nowhere");
    const CampaignEnd& end = run.Play();
    EXPECT_EQ(end.result, "stuck");
    EXPECT_EQ(end.reason.rfind("stuck: scene Nowhere, ", 0), 0u) << end.reason;
    EXPECT_NE(end.reason.find("no rule"), std::string::npos) << end.reason;
}

}  // namespace
