#pragma once
#include <map>
#include <string>
#include <variant>

namespace platform {

// Typed key-value store of ints, floats and strings for player preferences. Keys and strings must
// be valid UTF-8 so that every store can save what it holds; anything else is refused with a log
// line.
class PrefStore {
public:
    using Value = std::variant<int, float, std::string>;
    using EntryMap = std::map<std::string, Value>;

    virtual ~PrefStore() = default;

    bool HasKey(const std::string& key) const;
    // A missing key or an entry of another type gives the default; there is no conversion.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Sorted by key, for the QA driver's dump.
    const EntryMap& Entries() const { return entries_; }
    bool IsDirty() const { return dirty_; }
    // Nothing waits to be written: no change since the last save, and no save under way.
    bool Settled() const { return !dirty_ && holds_ == 0; }
    // Called by the engine once at the end of every frame: saves the entries if anything changed
    // since the last successful flush, unless a Hold lives.
    void Flush();
    // Whether the entries' last write failed (a full disk, the storage gone): the next frames try
    // again, and meanwhile the game tells the player that progress is not being kept.
    virtual bool SaveFailing() const { return failing_; }

    // While any hold on the store lives, Flush writes nothing, so that a change spread over
    // several frames reaches the file whole or not at all.
    class Hold {
    public:
        explicit Hold(PrefStore& store) : store_(store) { ++store_.holds_; }
        ~Hold() { --store_.holds_; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        PrefStore& store_;
    };

protected:
    PrefStore() = default;
    // Returns false when the entries were not saved, so the next frame tries again.
    virtual bool Persist(const EntryMap& entries) = 0;
    // Replaces the entries with what was loaded; loading is not a change that needs saving.
    void Restore(EntryMap entries);

private:
    void Store(const std::string& key, Value value);
    EntryMap entries_;
    bool dirty_ = false;
    bool failing_ = false;
    int holds_ = 0;
};

// The headless record: keeps the entries in memory only.
class MemoryPrefStore : public PrefStore {
public:
    // Flushes that had changes to save.
    int FlushCount() const { return flushCount_; }

protected:
    bool Persist(const EntryMap& entries) override;

private:
    int flushCount_ = 0;
};

}  // namespace platform
