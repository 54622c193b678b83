#include "enemies/EnemySister.h"

#include "enemies/Thrown.h"

void EnemySister::ChangeState(const std::string& newState) {
    if (animator && newState == state) animator->Rebind();
    state = newState;
    if (animator) animator->Play(type + (isBaby ? "" : "2") + newState);
}

// Putting the baby down is her whole first attack: no blow, no sound.
void EnemySister::Attack() {
    if (!isBaby) {
        EnemyBase::Attack();
        return;
    }
    isBaby = false;
    if (auto* baby = Thrown<EnemyBase>(GetEngine(), babyTemplate, PointOf(baby_point, *this)))
        baby->Init(curLine, curNum);
    if (babyObj) babyObj->SetActive(false);
}
