/*
 * Checks the outputs of a campaign report: a CSV line per level played, a JSON summary and a JSON
 * timing. Row makes level rows from a few varying values and fixed figures; the tests add them to
 * a report and compare its text or parsed JSON. Wall-clock time appears in the timing alone, so it
 * cannot make the summaries of two equal runs differ.
 */
#include "app/autoplay/CampaignReport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include "support/ScratchPath.h"

namespace {

// The seconds and the winner's health have more decimals than the CSV prints, so the expected
// lines also test the rounding. A lost level ends with health 0.
LevelRow Row(int stage, int level, int attempt, bool won, int before, int after) {
    LevelRow row;
    row.stage = stage;
    row.level = level;
    row.attempt = attempt;
    row.won = won;
    row.gameSeconds = 12.3456;
    row.frames = 700;
    row.heroHp = won ? 120.25f : 0;
    row.heroMaxHp = 267;
    row.heroPower = 16;
    row.enemyHp = 240;
    row.kills = 3;
    row.moneyBefore = before;
    row.after = {after, 2, 1, 3, {1, 0, 0, 0, 0, 0, 0, 4, 6, 8}, 4};
    return row;
}

TEST(CampaignReportTest, OneCsvLinePerLevelPlayed) {
    CampaignReport report(7);
    report.Add(Row(2, 3, 1, false, 100, 180));
    report.Add(Row(2, 3, 2, true, 180, 260));
    std::istringstream csv(report.Csv());
    std::string header, first, second, rest;
    std::getline(csv, header);
    std::getline(csv, first);
    std::getline(csv, second);
    // A failed fourth read proves there is a header, two rows and no blank line at the end.
    EXPECT_FALSE(std::getline(csv, rest));
    EXPECT_EQ(header,
              "stage,level,attempt,won,game_seconds,frames,hero_hp,hero_max_hp,hero_power,"
              "enemy_hp,kills,money_before,money_after,head_id,body_id,weapon_id,upgrades,day");
    // The ten upgrades are joined with semicolons so that they stay within one CSV column.
    EXPECT_EQ(first, "2,3,1,0,12.346,700,0.0,267.0,16,240.0,3,100,180,2,1,3,1;0;0;0;0;0;0;4;6;8,4");
    // 120.25 is exact in binary and lies halfway, and it prints as 120.2. The 26 characters reach
    // just past that column.
    EXPECT_EQ(second.substr(0, 26), "2,3,2,1,12.346,700,120.2,2");
}

TEST(CampaignReportTest, SummaryCountsDeathsPerStageAndKeepsTheWallClockOut) {
    CampaignReport report(11);
    report.Add(Row(1, 1, 1, true, 0, 30));
    report.Add(Row(3, 2, 1, false, 30, 50));
    report.Add(Row(3, 2, 2, false, 50, 70));
    report.Add(Row(4, 5, 1, false, 70, 80));
    CampaignEnd end{"stuck", "stuck: scene Battle", 1234.56789, 74074, 3, {80, 2, 1, 3, {}, 5}};
    auto summary = nlohmann::json::parse(report.Summary(end));
    EXPECT_EQ(summary["seed"], 11);
    EXPECT_EQ(summary["result"], "stuck");
    EXPECT_EQ(summary["levels_played"], 4);
    // Stage 3 was lost twice and stage 4 once. Stage 1 was won, so it gets no entry at all, not a
    // zero.
    EXPECT_EQ(summary["deaths_per_stage"], nlohmann::json({{"3", 2}, {"4", 1}}));
    EXPECT_DOUBLE_EQ(summary["game_seconds"].get<double>(), 1234.568);
    EXPECT_EQ(summary["final_ids"], nlohmann::json({{"head", 2}, {"body", 1}, {"weapon", 3}}));
    EXPECT_FALSE(summary.contains("wall_seconds"));
    auto timing = nlohmann::json::parse(CampaignReport::Timing(end, 0.5));
    // 1234.56789 game seconds over 0.5 wall seconds is 2469.13578, kept to three decimals.
    EXPECT_DOUBLE_EQ(timing["speed_up"].get<double>(), 2469.136);
}

TEST(CampaignReportTest, WritesItsThreeFilesIntoAFolderItMakes) {
    auto dir = testing_support::ScratchPath("report-test") / "nested";
    // Removing the parent means Write has to create both folder levels.
    std::filesystem::remove_all(dir.parent_path());
    CampaignReport report(7);
    report.Add(Row(1, 1, 1, true, 0, 30));
    CampaignEnd end{"reached", "", 10, 600, 1, {}};
    ASSERT_TRUE(report.Write(dir, end, 0.01));
    for (const char* name : {"campaign.csv", "summary.json", "timing.json"})
        EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
    std::ifstream csv(dir / "campaign.csv");
    std::stringstream text;
    text << csv.rdbuf();
    EXPECT_EQ(text.str(), report.Csv());
    std::filesystem::remove_all(dir.parent_path());
}

}  // namespace
