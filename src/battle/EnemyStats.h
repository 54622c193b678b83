#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace battle {

// Every row holds these names, added in this order.
inline constexpr std::array<std::string_view, 5> enemyStatNames = {"hp", "power", "delay", "punch",
                                                                   "green"};

// One enemy key's values by name; keeps insertion order so a row lists as the table does.
class EnemyStatRow {
public:
    using Entry = std::pair<std::string, float>;
    explicit EnemyStatRow(std::vector<Entry> entries);
    // An unknown name is a programming error and throws std::out_of_range.
    float At(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

// Keyed by the enemy template's id, 0 to 29. "punch" is stored as given; enemies scale it.
extern const std::map<int32_t, EnemyStatRow> enemyStats;

}  // namespace battle
