/*
 * Shows health as the bar's fill, full after Init.
 */
#include "hud/HPController.h"

#include "core/GameManager.h"

void HPController::Init() {
    GM = GameManager::instance;
    UpdateHP(1);
}

void HPController::UpdateHP(float n) {
    if (line) line->fillAmount = n;
}
