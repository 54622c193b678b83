#include "enemies/EnemyBaby.h"

#include <algorithm>

#include "battle/Battle.h"
#include "battle/BattleState.h"
#include "battle/LevelData.h"
#include "core/GameManager.h"
#include "platform/Time.h"

namespace {
constexpr float kFall = 0.1f;    // units a frame
constexpr float kCrawl = 0.02f;  // units a frame
constexpr float kReach = 0.5f;   // bites only this close to the camera's x
}  // namespace

void EnemyBaby::Init(int _curLine, int _curNum) {
    EnemyBase::Init(_curLine, _curNum);
    groundY = battle::LaneHeight(_curLine);
}

// Lands on its lane rather than a step below it.
void EnemyBaby::UpdateData() {
    platform::Vec3 p = transform().Position();
    if (p.y > groundY) p.y = std::max(groundY, p.y - kFall);
    const BattleState* battle = Battle::State();
    if (battle && p.x - battle->camPosX > 0) p.x -= kCrawl;
    transform().SetPosition(p);
    EnemyBase::UpdateData();
}

void EnemyBaby::EndAnimation() {
    float now = platform::Time::time();
    const BattleState* battle = Battle::State();
    bool close = battle && transform().Position().x - battle->camPosX < kReach;
    if (isActive && attackTime < now && close) {
        ChangeState("_Attack");
        attackTime = now + attackDelay;
    } else {
        ChangeState("_Idle");
    }
}

void EnemyBaby::Death() {
    Deth_fx();
    SoundDie();
}
