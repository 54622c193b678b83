#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "battle/Battle.h"
#include "battle/LevelManager.h"
#include "core/GameManager.h"
#include "core/SceneFlow.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "support/GameHarness.h"

namespace testing_support {

// The shared base of the battle worlds the tests build by hand: an engine running real frames, a
// quiet log, the game state (with a new game's values unless asked otherwise) and the level
// manager once a fixture adds it. Each fixture adds only what its part of the battle touches.
struct BattleWorld {
    platform::Engine engine;
    GameManager* gm = nullptr;
    SceneFlow* flow = nullptr;
    LevelManager* lm = nullptr;
    float frame = kFrame;

    explicit BattleWorld(bool newGame = true) {
        platform::Log::SetEcho(false);
        platform::GameObject* record = engine.CreateObject("GameManager");
        gm = record->AddComponent<GameManager>();
        flow = record->AddComponent<SceneFlow>();
        if (newGame) gm->Init_vars();
    }
    // For worlds that boot the whole game: the loader makes the game state, and `gm` stays null
    // until the fixture takes the loader's.
    struct BootedByLoader {};
    explicit BattleWorld(BootedByLoader) { platform::Log::SetEcho(false); }
    ~BattleWorld() { platform::Log::SetEcho(true); }
    BattleWorld(const BattleWorld&) = delete;
    BattleWorld& operator=(const BattleWorld&) = delete;

    LevelManager* AddLevelManager(platform::GameObject* parent = nullptr) {
        lm = engine.CreateObject("LevelManager", parent)->AddComponent<LevelManager>();
        // The battle is the level's at once, as it is once the level starts.
        Battle::LM = lm;
        lm->live.AttachFields();
        return lm;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(frame);
    }
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / frame))); }
    // Runs frames until `done`; false if it did not happen within `maxSeconds`.
    template <class Done>
    bool RunUntil(Done done, float maxSeconds = 10) {
        for (int i = 0; i < std::lround(maxSeconds / frame); ++i) {
            engine.Step(frame);
            if (done()) return true;
        }
        return false;
    }
    float Now() const { return static_cast<float>(engine.time.time); }

    // Live roots of that name.
    std::vector<platform::GameObject*> Roots(const std::string& name) {
        std::vector<platform::GameObject*> found;
        for (platform::GameObject* root : engine.Roots())
            if (root->name == name && !root->IsDestroyed()) found.push_back(root);
        return found;
    }
};

}  // namespace testing_support
