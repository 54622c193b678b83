#include "core/GameManager.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Singleton.h"

using platform::EndOfFrame;
using platform::Routine;

GameManager* GameManager::instance = nullptr;

namespace {

platform::PrefStore& Store() { return *platform::Engine::Current().prefs; }

void WriteArray(const std::string& prefix, const std::vector<int>& values) {
    for (size_t i = 0; i < values.size(); ++i) Store().SetInt(prefix + std::to_string(i), values[i]);
}

// Arrays are filled in place: the ones made by Init_vars/Reset_vars must already exist.
void ReadArray(const std::string& prefix, std::vector<int>& values) {
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = Store().GetInt(prefix + std::to_string(i), 0);
}

}  // namespace

void GameManager::Awake() { platform::ClaimPersistentInstance(instance, this); }

void GameManager::OnDestroy() { platform::ReleasePersistentInstance(instance, this); }

void GameManager::Init_vars() {
    Reset_vars();
    soundVolume = 0.5f;
    musVolume = 0.5f;
    pass = std::vector<int>(3, 0);
    isCoffee = false;
    isCoffeeMachine = 0;
    isFromBattle = false;
    coffeeMaxTime = 60;
    adsCount = 0;
    isPassword = 0;
}

void GameManager::Reset_vars() {
    curLevel = maxLevel = curStage = 0;
    bodyID = headID = weaponID = 1;
    headArr = std::vector<int>(kGridSize, 0);
    bodyArr = std::vector<int>(kGridSize, 0);
    weaponArr = std::vector<int>(kGridSize, 0);
    green = 0;
    upgrade = {0, 0, 0, 0, 0, 0, 0, 4, 6, 8};
    isCase = numCase = 0;
    isCat = isPistol = isFlame = isMachinegun = isGrenade = 0;
    day = 1;
    isFinal = 0;
}

void GameManager::Init_Data() {
    if (Store().HasKey("saveLabel") && Store().GetString("saveLabel") == saveLabel) {
        LoadData();
        return;
    }
    Reset_vars();
    SaveData();
}

void GameManager::LoadData() { StartRoutine("LoadData", LoadRoutine()); }
void GameManager::SaveData() { StartRoutine("SaveData", SaveRoutine()); }

void GameManager::Reset_Data() {
    Reset_vars();
    SaveData();
}

void GameManager::GameplayStart() {
    if (!isGameplayStart) isGameplayStart = true;
}

void GameManager::GameplayStop() {
    if (isGameplayStart) isGameplayStart = false;
}

// One group of entries at the end of each of 13 frames; each step writes the values of the moment.
Routine GameManager::SaveRoutine() {
    co_await EndOfFrame{};
    Store().SetString("saveLabel", saveLabel);
    co_await EndOfFrame{};
    Store().SetFloat("soundVolume", soundVolume);
    Store().SetFloat("musVolume", musVolume);
    co_await EndOfFrame{};
    Store().SetInt("curStage", curStage);
    Store().SetInt("curLevel", curLevel);
    Store().SetInt("maxLevel", maxLevel);
    co_await EndOfFrame{};
    Store().SetInt("headID", headID);
    Store().SetInt("bodyID", bodyID);
    Store().SetInt("weaponID", weaponID);
    co_await EndOfFrame{};
    WriteArray("headArr", headArr);
    co_await EndOfFrame{};
    WriteArray("bodyArr", bodyArr);
    co_await EndOfFrame{};
    WriteArray("weaponArr", weaponArr);
    co_await EndOfFrame{};
    Store().SetInt("green", green);
    co_await EndOfFrame{};
    WriteArray("upgrade", upgrade);
    co_await EndOfFrame{};
    WriteArray("pass", pass);
    co_await EndOfFrame{};
    Store().SetInt("numCase", numCase);
    Store().SetInt("isCase", isCase);
    co_await EndOfFrame{};
    Store().SetInt("isCat", isCat);
    Store().SetInt("isPistol", isPistol);
    Store().SetInt("isFlame", isFlame);
    Store().SetInt("isMachinegun", isMachinegun);
    Store().SetInt("isGrenade", isGrenade);
    co_await EndOfFrame{};
    Store().SetInt("isCoffeeMachine", isCoffeeMachine);
    Store().SetInt("isFinal", isFinal);
    Store().SetInt("day", day);
    Store().SetInt("isPassword", isPassword);
    co_await EndOfFrame{};
}

// Mirrors save steps 2-13, one group at the end of each of 12 frames, the grids one at a time.
Routine GameManager::LoadRoutine() {
    co_await EndOfFrame{};
    soundVolume = Store().GetFloat("soundVolume", 0.0f);
    musVolume = Store().GetFloat("musVolume", 0.0f);
    co_await EndOfFrame{};
    curStage = Store().GetInt("curStage", 0);
    curLevel = Store().GetInt("curLevel", 0);
    maxLevel = Store().GetInt("maxLevel", 0);
    co_await EndOfFrame{};
    headID = Store().GetInt("headID", 1);
    bodyID = Store().GetInt("bodyID", 1);
    weaponID = Store().GetInt("weaponID", 1);
    co_await EndOfFrame{};
    ReadArray("headArr", headArr);
    co_await EndOfFrame{};
    ReadArray("bodyArr", bodyArr);
    co_await EndOfFrame{};
    ReadArray("weaponArr", weaponArr);
    co_await EndOfFrame{};
    green = Store().GetInt("green", 0);
    co_await EndOfFrame{};
    ReadArray("upgrade", upgrade);
    co_await EndOfFrame{};
    ReadArray("pass", pass);
    co_await EndOfFrame{};
    numCase = Store().GetInt("numCase", 0);
    isCase = Store().GetInt("isCase", 0);
    co_await EndOfFrame{};
    isCat = Store().GetInt("isCat", 0);
    isPistol = Store().GetInt("isPistol", 0);
    isFlame = Store().GetInt("isFlame", 0);
    isMachinegun = Store().GetInt("isMachinegun", 0);
    isGrenade = Store().GetInt("isGrenade", 0);
    co_await EndOfFrame{};
    isCoffeeMachine = Store().GetInt("isCoffeeMachine", 0);
    day = Store().GetInt("day", 1);
    isFinal = Store().GetInt("isFinal", 0);
    isPassword = Store().GetInt("isPassword", 0);
    BringLoadedValuesIntoRange();
    co_await EndOfFrame{};
}

namespace {

// Brings one loaded value into [low, high]; notes the key when it had to.
void Clamp(int& value, int low, int high, const std::string& key, std::vector<std::string>& fixed) {
    int clamped = std::clamp(value, low, high);
    if (clamped != value) fixed.push_back(key + "=" + std::to_string(value));
    value = clamped;
}

void ClampArray(std::vector<int>& values, int low, int high, const std::string& prefix,
                std::vector<std::string>& fixed) {
    for (size_t i = 0; i < values.size(); ++i)
        Clamp(values[i], low, high, prefix + std::to_string(i), fixed);
}

void ClampVolume(float& value, const std::string& key, std::vector<std::string>& fixed) {
    if (value >= 0.0f && value <= 1.0f) return;
    fixed.push_back(key + "=" + std::to_string(value));
    value = value > 1.0f ? 1.0f : 0.0f;  // NaN lands on silence
}

}  // namespace

// The save is taken as it is, except values that would index past the game's tables (a stage
// beyond the last, an item level or code out of range): those are brought back into range, and
// one line names them. Everything the game can use stays untouched.
void GameManager::BringLoadedValuesIntoRange() {
    std::vector<std::string> fixed;
    ClampVolume(soundVolume, "soundVolume", fixed);
    ClampVolume(musVolume, "musVolume", fixed);
    Clamp(curStage, 0, 20, "curStage", fixed);
    Clamp(curLevel, 0, 4, "curLevel", fixed);
    Clamp(maxLevel, 0, 100, "maxLevel", fixed);
    Clamp(headID, 1, 21, "headID", fixed);
    Clamp(bodyID, 1, 21, "bodyID", fixed);
    Clamp(weaponID, 1, 21, "weaponID", fixed);
    ClampArray(headArr, -1, 20, "headArr", fixed);
    ClampArray(bodyArr, -1, 20, "bodyArr", fixed);
    ClampArray(weaponArr, -1, 20, "weaponArr", fixed);
    ClampArray(upgrade, 0, 20, "upgrade", fixed);
    ClampArray(pass, 0, 9, "pass", fixed);
    if (fixed.empty()) return;
    std::string line = "save: out-of-range values brought into range:";
    for (auto& f : fixed) line += " " + f;
    platform::Log::Line(line);
}
