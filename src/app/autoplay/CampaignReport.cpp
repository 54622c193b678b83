/*
 * Turns the rows of a run and its end into a table, a summary and a timing record, then writes
 * each to its own file. Csv and Summary build text from stored rows, the seed and the end passed
 * in, while Timing is static and alone receives the wall clock. Write calls all three and can be
 * repeated, since building the texts changes no state.
 */
#include "app/autoplay/CampaignReport.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

// snprintf stops at the buffer's size, so a number longer than 47 characters is cut instead of
// running past it.
std::string Fixed(double v, int digits) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, v);
    return buffer;
}

// Upgrade levels in one CSV field: "3;2;0;..."
std::string Levels(const std::vector<int>& levels) {
    // Semicolons keep the list in one comma-separated column; no upgrades give an empty field.
    std::string out;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (i) out += ';';
        out += std::to_string(levels[i]);
    }
    return out;
}

// Rounded, so a value prints the same however it was summed up.
double Rounded(double v) {
    // Goes through text: 0.30000000000000004 becomes "0.300", then 0.3.
    return std::stod(Fixed(v, 3));
}

// Binary mode keeps "\n" as one byte on every platform. The flush comes before the check so that
// buffered write errors count too; a failed open also gives false.
bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

}  // namespace

std::string CampaignReport::Csv() const {
    std::ostringstream out;
    out << "stage,level,attempt,won,game_seconds,frames,hero_hp,hero_max_hp,hero_power,enemy_hp,"
           "kills,money_before,money_after,head_id,body_id,weapon_id,upgrades,day\n";
    for (const LevelRow& r : rows_) {
        // The order here must match the header line above, column for column.
        out << r.stage << ',' << r.level << ',' << r.attempt << ',' << (r.won ? 1 : 0) << ','
            << Fixed(r.gameSeconds, 3) << ',' << r.frames << ',' << Fixed(r.heroHp, 1) << ','
            << Fixed(r.heroMaxHp, 1) << ',' << r.heroPower << ',' << Fixed(r.enemyHp, 1) << ','
            << r.kills << ',' << r.moneyBefore << ',' << r.after.money << ',' << r.after.headID
            << ',' << r.after.bodyID << ',' << r.after.weaponID << ',' << Levels(r.after.upgrades)
            << ',' << r.after.day << '\n';
    }
    return out.str();
}

std::string CampaignReport::Summary(const CampaignEnd& end) const {
    std::map<int, int> deaths;
    for (const LevelRow& r : rows_)
        if (!r.won) ++deaths[r.stage];
    // Made an object explicitly, so a run without losses prints {} and not null. The map feeds it
    // in numeric order, stage 2 before stage 10, and ordered_json keeps that order.
    nlohmann::ordered_json deathsByStage = nlohmann::ordered_json::object();
    for (const auto& [stage, n] : deaths) deathsByStage[std::to_string(stage)] = n;
    nlohmann::ordered_json summary = {
        {"seed", seed_},
        {"result", end.result},
        {"reason", end.reason},
        {"game_seconds", Rounded(end.gameSeconds)},
        {"frames", end.frames},
        {"levels_played", rows_.size()},
        {"deaths_per_stage", deathsByStage},
        {"stages_completed", end.stage},
        {"final_money", end.last.money},
        {"final_ids",
         {{"head", end.last.headID}, {"body", end.last.bodyID}, {"weapon", end.last.weaponID}}},
        {"final_upgrades", end.last.upgrades},
        {"final_day", end.last.day},
    };
    return summary.dump(2) + "\n";
}

std::string CampaignReport::Timing(const CampaignEnd& end, double wallSeconds) {
    // 600 game seconds in 20 wall seconds give a speed-up of 30; a wall time of zero gives 0
    // instead of a division by zero.
    nlohmann::ordered_json timing = {
        {"game_seconds", Rounded(end.gameSeconds)},
        {"wall_seconds", Rounded(wallSeconds)},
        {"speed_up", Rounded(wallSeconds > 0 ? end.gameSeconds / wallSeconds : 0)},
    };
    return timing.dump(2) + "\n";
}

bool CampaignReport::Write(const std::filesystem::path& dir, const CampaignEnd& end,
                           double wallSeconds) const {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // A folder that could not be made shows up here as a failed open, which is why ec is not read.
    // The first failure skips the files after it.
    return WriteFile(dir / "campaign.csv", Csv()) &&
           WriteFile(dir / "summary.json", Summary(end)) &&
           WriteFile(dir / "timing.json", Timing(end, wallSeconds));
}
