/*
 * Moves the table's stored fields between the game state record and a preference store, one save
 * step at a time, and judges whether a set of stored entries is a save of this game. SaveStep and
 * LoadStep walk the table, and the type of each field's member pointer picks the Write or Read
 * overload. StoredEntries repeats the same mapping of keys and types when it checks entries, so a
 * change to how a type is stored has to be made in Write, Read and StoredEntries together.
 */
#include <string>

#include "core/GameManager.h"
#include "core/GameStateFields.h"
#include "platform/PrefStore.h"

namespace GameStateFields {
namespace {

void Write(platform::PrefStore& store, const std::string& key, int value) {
    store.SetInt(key, value);
}
void Write(platform::PrefStore& store, const std::string& key, bool value) {
    // The bool becomes 0 or 1 here, which is why StoredEntries looks for an int under a bool's
    // key.
    store.SetInt(key, value);
}
void Write(platform::PrefStore& store, const std::string& key, float value) {
    store.SetFloat(key, value);
}
void Write(platform::PrefStore& store, const std::string& key, const std::string& value) {
    store.SetString(key, value);
}
void Write(platform::PrefStore& store, const std::string& key, const std::vector<int>& values) {
    for (size_t i = 0; i < values.size(); ++i) store.SetInt(key + std::to_string(i), values[i]);
}

void Read(const platform::PrefStore& store, const std::string& key, int& value,
          const Value& reset) {
    // The fallback must hold the same type as the member, as std::get throws on another one. The
    // other scalar overloads rely on this too.
    value = store.GetInt(key, std::get<int>(reset));
}
void Read(const platform::PrefStore& store, const std::string& key, bool& value,
          const Value& reset) {
    value = store.GetInt(key, std::get<bool>(reset)) != 0;
}
void Read(const platform::PrefStore& store, const std::string& key, float& value,
          const Value& reset) {
    value = store.GetFloat(key, std::get<float>(reset));
}
void Read(const platform::PrefStore& store, const std::string& key, std::string& value,
          const Value& reset) {
    value = store.GetString(key, std::get<std::string>(reset));
}
// Arrays are filled in place and keep their length: the game indexes them by fixed sizes.
void Read(const platform::PrefStore& store, const std::string& key, std::vector<int>& values,
          const Value&) {
    for (size_t i = 0; i < values.size(); ++i) values[i] = store.GetInt(key + std::to_string(i), 0);
}

template <class T>
bool Holds(const platform::PrefStore::EntryMap& entries, const std::string& key) {
    auto found = entries.find(key);
    return found != entries.end() && std::holds_alternative<T>(found->second);
}

// The number of entries the field stores, or nothing when one is missing or of another type.
std::optional<size_t> StoredEntries(const platform::PrefStore::EntryMap& entries, const Field& f) {
    // The reset value stands for the field's type, and a list's reset length tells how many
    // numbered keys to look for.
    if (const auto* grid = std::get_if<std::vector<int>>(&f.reset)) {
        for (size_t i = 0; i < grid->size(); ++i)
            if (!Holds<int>(entries, f.key + std::to_string(i))) return std::nullopt;
        return grid->size();
    }
    bool typed = std::visit(
        [&](const auto& reset) {
            using T = std::decay_t<decltype(reset)>;
            if constexpr (std::is_same_v<T, float> || std::is_same_v<T, std::string>)
                return Holds<T>(entries, f.key);
            return Holds<int>(entries, f.key);
        },
        f.reset);
    return typed ? std::optional<size_t>(1) : std::nullopt;
}

}  // namespace

bool IsWholeSave(const platform::PrefStore::EntryMap& entries) {
    size_t count = 0;
    for (const Field& f : Table()) {
        if (f.saveStep == 0) continue;
        std::optional<size_t> stored = StoredEntries(entries, f);
        if (!stored) return false;
        count += *stored;
    }
    auto label = entries.find("saveLabel");
    // Each stored key of the table has been found by now, so equal counts mean that no other key
    // is present. With 3 single fields and one list of 20 the count is 23, and a 24th entry makes
    // the check fail.
    return count == entries.size() && label != entries.end() &&
           label->second == platform::PrefStore::Value(std::string(GameManager::kSaveLabel));
}

platform::FilePrefStore::Shape ShapeOfSave(const platform::PrefStore::EntryMap& entries) {
    using Shape = platform::FilePrefStore::Shape;
    auto label = entries.find("saveLabel");
    // Comparing whole variants compares the type as well, so a label stored as a number counts as
    // foreign and nothing throws.
    if (label == entries.end() ||
        label->second != platform::PrefStore::Value(std::string(GameManager::kSaveLabel)))
        return Shape::Foreign;
    return IsWholeSave(entries) ? Shape::Whole : Shape::Part;
}

void SaveStep(const GameManager& state, platform::PrefStore& store, int step) {
    for (const Field& f : Table())
        if (f.saveStep == step)
            std::visit(
                [&](auto member) {
                    // A kept field has no member to point at, so it is passed over here and in
                    // LoadStep. It needs save step 0, because IsWholeSave would otherwise ask for
                    // a key that is not written.
                    if constexpr (!std::is_same_v<decltype(member), Kept>)
                        Write(store, f.key, state.*member);
                },
                f.member);
}

void LoadStep(GameManager& state, const platform::PrefStore& store, int step) {
    for (const Field& f : Table())
        if (f.saveStep == step)
            std::visit(
                [&](auto member) {
                    // The stored value goes in as it is; no range is applied at this point.
                    if constexpr (!std::is_same_v<decltype(member), Kept>)
                        Read(store, f.key, state.*member, f.ifMissing.value_or(f.reset));
                },
                f.member);
}

}  // namespace GameStateFields
