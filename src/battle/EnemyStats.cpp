/*
 * Turns a compact table of numbers into rows that are read by name. BuildEnemyStats pairs each
 * number with the name at the same position and files the row under its key; At then finds a value
 * by scanning that row's few entries.
 */
#include "battle/EnemyStats.h"

#include <algorithm>
#include <stdexcept>

namespace battle {

EnemyStatRow::EnemyStatRow(std::vector<Entry> entries) : entries_(std::move(entries)) {}

float EnemyStatRow::At(std::string_view name) const {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [name](const Entry& entry) { return entry.first == name; });
    if (it == entries_.end()) throw std::out_of_range("no enemy stat " + std::string(name));
    return it->second;
}

namespace {

// Values are matched to names by position alone, so a change to the name order needs the same
// change in every line. Key 3, for example, reads hp 240, power 40, delay 2, punch 3, green 80. A
// line with too few values still compiles and ends in zeros.
struct StatLine {
    int32_t key;
    std::array<float, enemyStatNames.size()> values;  // in enemyStatNames order
};

// Keys 6, 13, 21 and 28 are sized for the four location bosses.
constexpr StatLine statLines[] = {
    {0, {80, 25, 1.5f, 3, 20}},        {1, {150, 30, 1.5f, 3, 40}},
    {2, {200, 35, 1.8f, 3, 60}},       {3, {240, 40, 2, 3, 80}},
    {4, {280, 45, 1.8f, 3, 100}},      {5, {300, 50, 2, 3, 110}},
    {6, {4500, 60, 4, 3, 4000}},       {7, {350, 100, 1.5f, 3, 130}},
    {8, {400, 110, 1.8f, 3, 170}},     {9, {450, 130, 2, 3, 210}},
    {10, {500, 140, 1.5f, 3, 230}},    {11, {600, 160, 1.8f, 3, 250}},
    {12, {700, 180, 2, 3, 270}},       {13, {25000, 180, 4, 3, 10000}},
    {14, {1000, 200, 1.5f, 3, 400}},   {15, {1200, 250, 1.8f, 3, 600}},
    {16, {1400, 350, 1.5f, 3, 700}},   {17, {1600, 400, 2, 3, 800}},
    {18, {2000, 500, 1.7f, 3, 900}},   {19, {2500, 600, 2, 3, 1000}},
    {20, {1100, 300, 1.5f, 3, 0}},     {21, {70000, 450, 9, 3, 20000}},
    {22, {2500, 500, 1.5f, 3, 1000}},  {23, {4000, 600, 1.7f, 3, 1200}},
    {24, {6000, 700, 1.6f, 3, 1400}},  {25, {8000, 800, 1.7f, 3, 1600}},
    {26, {10000, 900, 1.8f, 3, 1800}}, {27, {12000, 1100, 2, 3, 2000}},
    {28, {180000, 1500, 9, 3, 50000}}, {29, {13000, 1500, 1.5f, 3, 100}},
};

std::map<int32_t, EnemyStatRow> BuildEnemyStats() {
    std::map<int32_t, EnemyStatRow> stats;
    for (const StatLine& line : statLines) {
        std::vector<EnemyStatRow::Entry> entries;
        for (size_t i = 0; i < enemyStatNames.size(); ++i)
            entries.emplace_back(std::string(enemyStatNames[i]), line.values[i]);
        // Emplace keeps the row already there, so a repeated key would silently lose its later
        // line.
        stats.emplace(line.key, EnemyStatRow(std::move(entries)));
    }
    return stats;
}

}  // namespace

// Filled at program start-up; a static initialiser in another source file must not read it, as the
// order between files is not fixed.
const std::map<int32_t, EnemyStatRow> enemyStats = BuildEnemyStats();

}  // namespace battle
