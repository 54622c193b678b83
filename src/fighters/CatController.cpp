#include "fighters/CatController.h"

#include "battle/LevelManager.h"
#include "core/GameManager.h"

void CatController::Init() {}

void CatController::AddSuperAttack(SuperAttackName spell_Name) {
    superAttackArr.push_back(spell_Name);
}

void CatController::PlayerDeath() {
    GameManager* gm = GameManager::instance;
    if (gm && gm->LM) gm->LM->DelayExitToHome(3);
}

void CatController::Stop() {}
