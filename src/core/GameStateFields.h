#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/FilePrefStore.h"

class GameManager;

// The one table of the game state's fields: each field's key, member, reset value, valid range and
// save step. It drives the reset, the save, the load, the range rule, and the QA driver's get,
// set and expect. Arrays read as comma-separated lists ("headArr") and element by element
// ("headArr[3]"); stored arrays take one key per element ("headArr0".."headArr19").
namespace GameStateFields {

// A field kept by a part of the game that lives apart from the record (the scene flow, the
// running battle): its owner attaches it while it lives.
struct Kept {};

using Member = std::variant<int GameManager::*, float GameManager::*, bool GameManager::*,
                            std::string GameManager::*, std::vector<int> GameManager::*, Kept>;
using Value = std::variant<int, float, bool, std::string, std::vector<int>>;
// Where a field's value is while it is read or written.
using Slot = std::variant<int*, float*, bool*, std::string*, std::vector<int>*>;

// Which reset gives a field its reset value: every reset, a new game's (and the first), or only
// the record's construction.
enum class ResetBy { Construction, NewGame, Progress };

// Values outside are brought to the nearer end; a float that is not a number goes to the low end.
struct Range {
    double low;
    double high;
};

struct Field {
    const char* key;
    Member member;
    Value reset;
    ResetBy resetBy;
    std::optional<Range> range;
    int saveStep = 0;  // 1..kSaveSteps, each written at the end of its own frame; 0 is not stored
    std::optional<Value> ifMissing;  // what a load reads for a missing entry, when not the reset
};

inline constexpr int kSaveSteps = 13;

const std::vector<Field>& Table();
std::vector<std::string> Names();

// Gives every field of the record reset by `scope` or by a wider reset its reset value.
void Reset(GameManager& state, ResetBy scope);

// A kept field's owner points the table at its value, which takes the field's reset value, and
// lets it go when the owner goes (only if it is still the one attached). Outside its owner's
// life a kept field reads its reset value and refuses to be set.
void Attach(std::string_view key, Slot slot);
void Detach(std::string_view key, Slot slot);
// Where the field's value is now: in the record, or where its owner attached it; nothing while a
// kept field's owner is not alive.
std::optional<Slot> SlotOf(GameManager& state, const Field& field);
// Brings the field into its range; notes "key=old value" for every value it moved.
void BringIntoRange(GameManager& state, const Field& field, std::vector<std::string>& moved);

void SaveStep(const GameManager& state, platform::PrefStore& store, int step);
// A missing entry reads as the field's `ifMissing` or its reset value; a missing array element
// reads 0.
void LoadStep(GameManager& state, const platform::PrefStore& store, int step);

// Whether stored entries are a whole save of this game: every stored key of the table with its
// type, no other key, and this game's label.
bool IsWholeSave(const std::map<std::string, std::variant<int, float, std::string>>& entries);
// A save without this game's label is none of its saves, whatever else it holds: the game would
// start afresh over it.
platform::FilePrefStore::Shape ShapeOfSave(const platform::PrefStore::EntryMap& entries);

std::optional<std::string> Get(const GameManager& state, std::string_view name);
// Whether `name` names a field or an array element (within the array's length).
bool IsField(std::string_view name);
// What Set would refuse, found without a state: an unknown field, a value that does not parse as
// its type, a list of another length. Nothing when Set would take it.
std::optional<std::string> CheckSet(std::string_view name, std::string_view value);
// Returns an error message, or nothing when the value was set. A value outside the field's range
// is brought into it by the rule of the load, with a log line.
std::optional<std::string> Set(GameManager& state, std::string_view name, std::string_view value);

}  // namespace GameStateFields
