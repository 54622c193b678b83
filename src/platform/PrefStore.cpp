/*
 * Holds the preferences in memory and passes them to a subclass's Persist when they have changed.
 * Every setter goes through Store, which refuses text that could not be saved and marks the store
 * dirty only for a real change. Flush then writes the whole map, and a failed write leaves it
 * dirty for the next attempt.
 */
#include "platform/PrefStore.h"

#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace platform {
namespace {

template <typename T>
T Lookup(const PrefStore::EntryMap& entries, const std::string& key, const T& defaultValue) {
    const auto found = entries.find(key);
    if (found == entries.end()) return defaultValue;
    // Null when the entry holds another type: an int 3 read through GetFloat gives the default,
    // not 3.0.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

// Uses the same check the JSON writer applies, so whatever is accepted here can also be saved.
bool IsValidUtf8(const std::string& text) {
    // dump throws a type_error on invalid UTF-8 under its default strict handling.
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

bool IsSavable(const std::string& key, const PrefStore::Value& value) {
    const std::string* text = std::get_if<std::string>(&value);
    return IsValidUtf8(key) && (!text || IsValidUtf8(*text));
}

// std::bit_cast is missing from the browser build's C++ library.
std::uint32_t Bits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Floats compare by bits: 0.0 and -0.0 are different settings, and a NaN equals itself.
bool Identical(const PrefStore::Value& a, const PrefStore::Value& b) {
    const float* x = std::get_if<float>(&a);
    const float* y = std::get_if<float>(&b);
    if (x && y) return Bits(*x) == Bits(*y);
    // The variant compares the held type first, so replacing int 1 with float 1.0 counts as a
    // change.
    return a == b;
}

}  // namespace

bool PrefStore::HasKey(const std::string& key) const {
    return entries_.contains(key);
}

int PrefStore::GetInt(const std::string& key, int defaultValue) const {
    return Lookup(entries_, key, defaultValue);
}

float PrefStore::GetFloat(const std::string& key, float defaultValue) const {
    return Lookup(entries_, key, defaultValue);
}

std::string PrefStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Lookup(entries_, key, defaultValue);
}

void PrefStore::SetInt(const std::string& key, int value) {
    Store(key, value);
}
void PrefStore::SetFloat(const std::string& key, float value) {
    Store(key, value);
}
void PrefStore::SetString(const std::string& key, const std::string& value) {
    Store(key, value);
}

void PrefStore::DeleteKey(const std::string& key) {
    // Deleting a missing key changes nothing and so causes no write.
    if (entries_.erase(key) > 0) dirty_ = true;
}

void PrefStore::DeleteAll() {
    if (entries_.empty()) return;
    entries_.clear();
    dirty_ = true;
}

void PrefStore::Flush() {
    if (holds_ != 0 || !dirty_) return;
    // Updated only when a write is tried; while a Hold lives it keeps the last outcome.
    failing_ = !Persist(entries_);
    if (!failing_) dirty_ = false;
}

void PrefStore::Restore(EntryMap entries) {
    // Replaces rather than merges, so changes not yet saved are lost with the old entries.
    entries_ = std::move(entries);
    dirty_ = false;
}

void PrefStore::Store(const std::string& key, Value value) {
    if (!IsSavable(key, value)) {
        Log::Line("prefs: ignored a key or string that is not valid UTF-8");
        return;
    }
    const auto found = entries_.find(key);
    // Setting the same value again, even every frame, must not cause a write.
    if (found != entries_.end() && Identical(found->second, value)) return;
    // Assigning the whole variant also lets a key change its type.
    entries_.insert_or_assign(key, std::move(value));
    dirty_ = true;
}

bool MemoryPrefStore::Persist(const EntryMap&) {
    ++flushCount_;
    return true;
}

}  // namespace platform
