/*
 * Describes the game's state in one table and drives resets, range checks and access to the fields
 * from it. A field lives either in GameManager, reached through a member pointer, or with another
 * owner, marked Kept, which lends its variable through Attach and takes it back with Detach.
 * SlotOf hides that difference and gives a pointer to the value in both cases. The code for each
 * value's type is picked by std::visit, so the parts of an entry must agree on the type.
 */
#include "core/GameStateFields.h"

#include <algorithm>
#include <climits>
#include <map>

#include "core/GameManager.h"

namespace GameStateFields {
namespace {

using G = GameManager;
using R = ResetBy;
using Grid = std::vector<int>;

constexpr Range kVolume{0, 1};
constexpr Range kItemLevel{-1, 20};  // -1 is an empty cell

}  // namespace

// Stored fields in the order of their save steps, then the ones a run keeps to itself. The ranges
// keep loaded values from indexing past the game's tables. Every entry names all seven parts.
const std::vector<Field>& Table() {
    // Step 1 holds saveLabel alone: Init_Data compares it before loading, so LoadRoutine starts at
    // step 2. Entries with step 0 lie outside the steps a save runs through.
    static const std::vector<Field> table = {
        {"saveLabel", &G::saveLabel, std::string(G::kSaveLabel), R::Construction, {}, 1, {}},
        {"soundVolume", &G::soundVolume, 0.5f, R::NewGame, kVolume, 2, 0.0f},
        {"musVolume", &G::musVolume, 0.5f, R::NewGame, kVolume, 2, 0.0f},
        {"curStage", &G::curStage, 0, R::Progress, Range{0, 20}, 3, {}},
        // 5 is kept: a won stage leaves it there until the next battle starts.
        {"curLevel", &G::curLevel, 0, R::Progress, Range{0, 5}, 3, {}},
        {"maxLevel", &G::maxLevel, 0, R::Progress, Range{0, 100}, 3, {}},
        {"headID", &G::headID, 1, R::Progress, Range{1, 21}, 4, {}},
        {"bodyID", &G::bodyID, 1, R::Progress, Range{1, 21}, 4, {}},
        {"weaponID", &G::weaponID, 1, R::Progress, Range{1, 21}, 4, {}},
        {"headArr", &G::headArr, Grid(G::kGridSize, 0), R::Progress, kItemLevel, 5, {}},
        {"bodyArr", &G::bodyArr, Grid(G::kGridSize, 0), R::Progress, kItemLevel, 6, {}},
        {"weaponArr", &G::weaponArr, Grid(G::kGridSize, 0), R::Progress, kItemLevel, 7, {}},
        {"green", &G::green, 0, R::Progress, Range{0, INT_MAX}, 8, {}},
        {"upgrade",
         &G::upgrade,
         Grid{0, 0, 0, 0, 0, 0, 0, 4, 6, 8},
         R::Progress,
         Range{0, 20},
         9,
         {}},
        {"pass", &G::pass, Grid(3, 0), R::NewGame, Range{0, 9}, 10, {}},
        {"numCase", &G::numCase, 0, R::Progress, {}, 11, {}},
        {"isCase", &G::isCase, 0, R::Progress, {}, 11, {}},
        {"isCat", &G::isCat, 0, R::Progress, {}, 12, {}},
        {"isPistol", &G::isPistol, 0, R::Progress, {}, 12, {}},
        {"isFlame", &G::isFlame, 0, R::Progress, {}, 12, {}},
        {"isMachinegun", &G::isMachinegun, 0, R::Progress, {}, 12, {}},
        {"isGrenade", &G::isGrenade, 0, R::Progress, {}, 12, {}},
        {"isCoffeeMachine", &G::isCoffeeMachine, 0, R::NewGame, {}, 13, {}},
        {"isFinal", &G::isFinal, 0, R::Progress, {}, 13, {}},
        {"day", &G::day, 1, R::Progress, Range{1, INT_MAX}, 13, {}},
        {"isPassword", &G::isPassword, 0, R::NewGame, {}, 13, {}},
        // Kept by the scene flow.
        {"sceenName", Kept{}, std::string(), R::Construction, {}, 0, {}},
        {"isMusicChenged", Kept{}, false, R::Construction, {}, 0, {}},
        {"language", &G::language, std::string("EN"), R::Construction, {}, 0, {}},
        {"isMobile", &G::isMobile, false, R::Construction, {}, 0, {}},
        {"localstate", &G::localstate, std::string(), R::Construction, {}, 0, {}},
        {"isTouch", &G::isTouch, false, R::Construction, {}, 0, {}},
        // Kept by the running battle.
        {"isGameplayStart", Kept{}, false, R::Construction, {}, 0, {}},
        {"camPosX", Kept{}, 0.0f, R::Construction, {}, 0, {}},
        {"enPos", Kept{}, 0.0f, R::Construction, {}, 0, {}},
        {"isCoffee", &G::isCoffee, false, R::NewGame, {}, 0, {}},
        {"coffeeCurTime", &G::coffeeCurTime, 0.0f, R::Construction, {}, 0, {}},
        {"coffeeMaxTime", &G::coffeeMaxTime, 60.0f, R::NewGame, {}, 0, {}},
        {"isFromBattle", &G::isFromBattle, false, R::NewGame, {}, 0, {}},
        {"adsCount", &G::adsCount, 0, R::NewGame, Range{0, INT_MAX}, 0, {}},
        {"typeArr",
         &G::typeArr,
         Grid{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2},
         R::Construction,
         {},
         0,
         {}},
    };
    return table;
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const Field& f : Table()) names.push_back(f.key);
    return names;
}

void Reset(GameManager& state, ResetBy scope) {
    for (const Field& f : Table()) {
        // Rests on the order of ResetBy's values: a field is reset for its own scope and for every
        // scope below it. Construction has to stay the lowest, as GameManager's constructor counts
        // on it to fill all its fields.
        if (f.resetBy < scope) continue;
        std::visit(
            [&](auto member) {
                // A Kept field has no member to write; it gets its reset value in Attach.
                if constexpr (!std::is_same_v<decltype(member), Kept>) {
                    using T = std::decay_t<decltype(state.*member)>;
                    // The reset value must have exactly the member's type, such as 0.0f for a
                    // float, since std::get throws on any other.
                    state.*member = std::get<T>(f.reset);
                }
            },
            f.member);
    }
}

namespace {

// Borrowed variables by field key; std::less<> lets a string_view be looked up without building a
// string.
std::map<std::string, Slot, std::less<>>& Attached() {
    static std::map<std::string, Slot, std::less<>> attached;
    return attached;
}

const Field* Find(std::string_view key) {
    for (const Field& f : Table())
        if (key == f.key) return &f;
    return nullptr;
}

}  // namespace

// Lends another owner's variable to a Kept field and sets it to the field's reset value. The map
// keeps a bare pointer, so the owner must call Detach before the variable dies.
void Attach(std::string_view key, Slot slot) {
    const Field* f = Find(key);
    // An unknown key, or one whose value lives in GameManager, is ignored.
    if (!f || !std::holds_alternative<Kept>(f->member)) return;
    std::visit(
        [&](auto* value) {
            using T = std::decay_t<decltype(*value)>;
            if (const T* reset = std::get_if<T>(&f->reset)) *value = *reset;
        },
        slot);
    // A later owner takes over the key from an earlier one.
    Attached().insert_or_assign(std::string(key), slot);
}

void Detach(std::string_view key, Slot slot) {
    auto found = Attached().find(key);
    // Only the slot now attached is removed. When a new owner attaches before the old one
    // detaches, the old one's call finds a different pointer and leaves the new one in place.
    if (found != Attached().end() && found->second == slot) Attached().erase(found);
}

std::optional<Slot> SlotOf(GameManager& state, const Field& field) {
    return std::visit(
        [&](auto member) -> std::optional<Slot> {
            if constexpr (std::is_same_v<decltype(member), Kept>) {
                auto found = Attached().find(std::string_view(field.key));
                // With no owner attached there is no value to point to, so callers must be ready
                // for nullopt.
                if (found == Attached().end()) return std::nullopt;
                return found->second;
            } else {
                return Slot(&(state.*member));
            }
        },
        field.member);
}

namespace {

void Bring(int& value, Range range, const std::string& key, std::vector<std::string>& moved) {
    int clamped = std::clamp(value, static_cast<int>(range.low), static_cast<int>(range.high));
    // The report carries the value as it was before the change: a curStage of 25 is noted as
    // curStage=25 and becomes 20.
    if (clamped != value) moved.push_back(key + "=" + std::to_string(value));
    value = clamped;
}

void Bring(float& value, Range range, const std::string& key, std::vector<std::string>& moved) {
    if (value >= range.low && value <= range.high) return;
    moved.push_back(key + "=" + std::to_string(value));
    // NaN fails both comparisons above and is not greater than high, so it ends at low: a NaN
    // volume becomes 0.
    value = static_cast<float>(value > range.high ? range.high : range.low);
}

void Bring(std::vector<int>& values, Range range, const std::string& key,
           std::vector<std::string>& moved) {
    // Each cell is checked and named by its index: a 25 in cell 3 of headArr is noted as
    // headArr3=25 and becomes 20.
    for (size_t i = 0; i < values.size(); ++i)
        Bring(values[i], range, key + std::to_string(i), moved);
}

}  // namespace

void BringIntoRange(GameManager& state, const Field& field, std::vector<std::string>& moved) {
    if (!field.range) return;
    std::optional<Slot> slot = SlotOf(state, field);
    if (!slot) return;
    std::visit(
        [&](auto* value) {
            using T = std::decay_t<decltype(*value)>;
            // No Bring takes a bool or a string, so the call must not even be compiled for them; a
            // range on such a field has no effect.
            if constexpr (!std::is_same_v<T, bool> && !std::is_same_v<T, std::string>)
                Bring(*value, *field.range, field.key, moved);
        },
        *slot);
}

}  // namespace GameStateFields
