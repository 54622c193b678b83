#include "core/GameManager.h"

#include "core/GameStateFields.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Singleton.h"

using platform::EndOfFrame;
using platform::Routine;

GameManager* GameManager::instance = nullptr;

namespace {

platform::PrefStore& Store() {
    return *platform::Engine::Current().prefs;
}

}  // namespace

GameManager::GameManager() {
    GameStateFields::Reset(*this, GameStateFields::ResetBy::Construction);
}

void GameManager::Awake() {
    platform::ClaimPersistentInstance(instance, this);
}

void GameManager::OnDestroy() {
    platform::ReleasePersistentInstance(instance, this);
}

void GameManager::Init_vars() {
    GameStateFields::Reset(*this, GameStateFields::ResetBy::NewGame);
}

void GameManager::Reset_vars() {
    GameStateFields::Reset(*this, GameStateFields::ResetBy::Progress);
}

void GameManager::Init_Data() {
    if (Store().HasKey("saveLabel") && Store().GetString("saveLabel") == saveLabel) {
        LoadData();
        return;
    }
    Reset_vars();
    SaveData();
}

void GameManager::LoadData() {
    StartRoutine("LoadData", LoadRoutine());
}
// A save asked for while one runs is one more pass after it, with the values of that moment: a
// new routine beside it would hold the file back until they all end, which saves asked for
// faster than one takes would never let happen.
void GameManager::SaveData() {
    if (IsRoutineRunning("SaveData")) {
        saveAgain_ = true;
        return;
    }
    StartRoutine("SaveData", SaveRoutine());
}

void GameManager::Reset_Data() {
    Reset_vars();
    SaveData();
}

// One group of entries at the end of each of 13 frames; each step writes the values of the moment.
// The file is written once, after the last step, so a crash mid-save leaves the last whole save.
Routine GameManager::SaveRoutine() {
    do {
        saveAgain_ = false;
        {
            platform::PrefStore::Hold hold(Store());
            for (int step = 1; step <= GameStateFields::kSaveSteps; ++step) {
                co_await EndOfFrame{};
                GameStateFields::SaveStep(*this, Store(), step);
            }
        }
        co_await EndOfFrame{};
    } while (saveAgain_);
}

// Mirrors save steps 2-13, one group at the end of each of 12 frames, the grids one at a time.
Routine GameManager::LoadRoutine() {
    for (int step = 2; step <= GameStateFields::kSaveSteps; ++step) {
        co_await EndOfFrame{};
        GameStateFields::LoadStep(*this, Store(), step);
    }
    BringLoadedValuesIntoRange();
    co_await EndOfFrame{};
}

// The save is taken as it is, except values that would index past the game's tables (a stage
// beyond the last, an item level or code out of range): those are brought back into range, and
// one line names them. Everything the game can use stays untouched.
void GameManager::BringLoadedValuesIntoRange() {
    std::vector<std::string> moved;
    for (const GameStateFields::Field& f : GameStateFields::Table())
        GameStateFields::BringIntoRange(*this, f, moved);
    if (moved.empty()) return;
    std::string line = "save: out-of-range values brought into range:";
    for (auto& m : moved) line += " " + m;
    platform::Log::Line(line);
}
