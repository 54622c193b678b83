#include "bosses/Boss_1.h"

#include "bosses/B0_Moto.h"
#include "bosses/B0_Weapon.h"

namespace {
constexpr int kFirstLoops = 5;
constexpr int kLoopsBetweenStrikes = 2;
}  // namespace

Boss_1::Boss_1() : BossBase("Cutscene_3", 20, 0.4f) {}

// The base steps find no animation player and no health line on him: the parts have them.
void Boss_1::Init(int curLine, int _curNum) {
    numMove = kFirstLoops;
    EnemyBase::Init(curLine, _curNum);
    if (moto) moto->Init();
    if (weapon) weapon->Init(power);
}

// Loops ridden before he wakes do not count.
void Boss_1::End_Moto_Animation() {
    if (!isActive) return;
    numMove -= 1;
    if (numMove != 0) return;
    if (moto) moto->Stop();
    isAttack = true;
}

void Boss_1::ContinueIdle() {
    numMove = kLoopsBetweenStrikes;
    if (moto) moto->Play();
    if (weapon) weapon->IdleAnimation();
    isAttack = false;
}

void Boss_1::Defeat() {
    BossBase::Defeat();
    if (moto) {
        moto->Stop();
        moto->StopVoice();
    }
    if (weapon) weapon->Stop();
}
