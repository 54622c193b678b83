/*
 * Gives game code the running level, and what hangs on it, through the one handle LM. Camera and
 * State both go through Level, and the operations look State up when they are called, so one
 * registration serves battle after battle.
 */
#include "battle/Battle.h"

#include "battle/BattleState.h"
#include "battle/CameraController.h"
#include "battle/LevelManager.h"
#include "core/GameOperations.h"

namespace Battle {

platform::Ref<LevelManager> LM;

LevelManager* Level() {
    return LM.Get();
}

CameraController* Camera() {
    LevelManager* level = Level();
    return level ? level->cameraController.Get() : nullptr;
}

BattleState* State() {
    LevelManager* level = Level();
    return level ? &level->live : nullptr;
}

namespace {

// Outside a battle there is no fight to start or stop, and nothing to do.
GameOperations::Operation OnState(void (BattleState::*member)()) {
    // Only the member pointer is captured, not a battle; a call outside a battle still answers
    // "done".
    return [member](GameManager&, const std::vector<std::string>& args,
                    std::string& error) -> std::optional<std::string> {
        if (!args.empty()) {
            error = "takes no arguments";
            return std::nullopt;
        }
        if (BattleState* state = State()) (state->*member)();
        return "done";
    };
}

}  // namespace

void RegisterOperations() {
    GameOperations::Register("GameplayStart", OnState(&BattleState::GameplayStart));
    GameOperations::Register("GameplayStop", OnState(&BattleState::GameplayStop));
}

}  // namespace Battle
