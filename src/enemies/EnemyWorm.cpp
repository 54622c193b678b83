#include "enemies/EnemyWorm.h"

#include "battle/Battle.h"
#include "battle/BattleState.h"
#include "core/GameManager.h"
#include "platform/Time.h"

namespace {
constexpr float kPoll = 0.1f;
constexpr const char* kWakeUp = "Worm_Wakeup";  // one name for every worm, whatever its type
}  // namespace

void EnemyWorm::Init(int _curLine, int _curNum) {
    if (hpObj) hpObj->SetActive(false);
    InitAs(_curLine, _curNum, "_Stop");
}

// The state stays "_Stop" through the wake-up, so a hit does not cut it short.
platform::Routine EnemyWorm::Activation() {
    while (Battle::State() && transform().Position().x - Battle::State()->camPosX >= attackDistance)
        co_await platform::WaitSeconds{kPoll};
    if (hpObj) hpObj->SetActive(true);
    if (animator) animator->Play(kWakeUp);
    isActive = true;
    attackTime = platform::Time::time() + attackDelay;
}

void EnemyWorm::Damage(int n, float /*punch*/, bool isCrit) {
    EnemyBase::Damage(n, 0, isCrit);
}
