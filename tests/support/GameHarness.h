#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "core/GameManager.h"
#include "core/GameStateFields.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "support/Recorder.h"

// Small pieces for tests that run the game spine through real frames.
namespace testing_support {

// Keeps standard error quiet and the kept lines empty for the life of a test's scope.
struct QuietLog {
    QuietLog() {
        platform::Log::SetEcho(false);
        platform::Log::Clear();
    }
    ~QuietLog() { platform::Log::SetEcho(true); }
};

inline void RunFrames(platform::Engine& engine, int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
}

// Steps until `done` holds after a frame; false if it still did not after `maxFrames`.
inline bool RunUntil(platform::Engine& engine, const std::function<bool()>& done,
                     int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
        engine.Step(kFrame);
        if (done()) return true;
    }
    return false;
}

// The keys of the save, in the order the save routine writes them.
inline std::vector<std::string> SaveKeys() {
    std::vector<std::string> keys = {"saveLabel", "soundVolume", "musVolume",
                                     "curStage",  "curLevel",    "maxLevel",
                                     "headID",    "bodyID",      "weaponID"};
    for (const char* prefix : {"headArr", "bodyArr", "weaponArr"})
        for (int i = 0; i < 20; ++i) keys.push_back(prefix + std::to_string(i));
    keys.push_back("green");
    for (int i = 0; i < 10; ++i) keys.push_back("upgrade" + std::to_string(i));
    for (int i = 0; i < 3; ++i) keys.push_back("pass" + std::to_string(i));
    for (const char* key : {"numCase", "isCase", "isCat", "isPistol", "isFlame", "isMachinegun",
                            "isGrenade", "isCoffeeMachine", "isFinal", "day", "isPassword"})
        keys.push_back(key);
    return keys;
}

// What a fresh game writes: the reset values with the start-up volumes.
inline platform::PrefStore::EntryMap ResetSave() {
    platform::PrefStore::EntryMap save;
    for (const std::string& key : SaveKeys()) save[key] = 0;
    save["saveLabel"] = std::string("SAO3_14");
    save["soundVolume"] = 0.5f;
    save["musVolume"] = 0.5f;
    save["headID"] = save["bodyID"] = save["weaponID"] = 1;
    save["upgrade7"] = 4;
    save["upgrade8"] = 6;
    save["upgrade9"] = 8;
    save["day"] = 1;
    return save;
}

// The record's stored fields by name, as text, to compare two records.
inline std::map<std::string, std::string> StoredFields(const GameManager& gm) {
    std::map<std::string, std::string> fields;
    for (const char* name :
         {"soundVolume", "musVolume",       "curStage", "curLevel", "maxLevel",
          "headID",      "bodyID",          "weaponID", "headArr",  "bodyArr",
          "weaponArr",   "green",           "upgrade",  "pass",     "numCase",
          "isCase",      "isCat",           "isPistol", "isFlame",  "isMachinegun",
          "isGrenade",   "isCoffeeMachine", "isFinal",  "day",      "isPassword"})
        fields[name] = GameStateFields::Get(gm, name).value_or("?");
    return fields;
}

// A game record alone on an engine, started, with its defaults set: the smallest scene in which
// the save and load routines run.
struct LoneRecord {
    platform::Engine engine;
    GameManager* gm = nullptr;
    explicit LoneRecord(std::unique_ptr<platform::PrefStore> store = nullptr) {
        if (store) engine.prefs = std::move(store);
        gm = engine.CreateObject("GameManager")->AddComponent<GameManager>();
        engine.Step(kFrame);
        gm->Init_vars();
    }
    platform::PrefStore& Store() { return *engine.prefs; }
};

// What the game's own save routine leaves in a store for a record shaped by `shape` after its
// defaults. Needs no other record alive: a second one would destroy itself.
inline std::unique_ptr<platform::PrefStore> SavedStore(
    const std::function<void(GameManager&)>& shape = {}) {
    EXPECT_EQ(GameManager::instance, nullptr) << "a record is alive; save in a fresh world";
    LoneRecord world;
    if (shape) shape(*world.gm);
    world.gm->SaveData();
    RunFrames(world.engine, 14);
    auto store = std::move(world.engine.prefs);
    world.engine.prefs = std::make_unique<platform::MemoryPrefStore>();
    return store;
}

// The game as the program starts it: every scene registered, the given store, and the first
// scene requested ("Loader" unless a test starts elsewhere).
struct BootedGame {
    platform::Engine engine;
    explicit BootedGame(std::unique_ptr<platform::PrefStore> store = nullptr,
                        const std::string& firstScene = "Loader") {
        if (store) engine.prefs = std::move(store);
        content::RegisterScenes(engine, GameSettings{});
        engine.LoadScene(firstScene);
    }
    platform::PrefStore& Store() { return *engine.prefs; }
    bool RunUntilScene(const std::string& name, int maxFrames = 600) {
        return RunUntil(
            engine, [&] { return engine.ActiveScene() == name; }, maxFrames);
    }
};

}  // namespace testing_support
