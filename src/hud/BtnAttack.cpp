/*
 * Runs one attack button through its cycle. A tap on a ready button raises onOrder and empties the
 * icon; StartReload later begins the timer that refills it, and Reload makes it ready again. Block
 * takes it out of this cycle when the attack is not unlocked.
 */
#include "hud/BtnAttack.h"

#include "battle/Battle.h"
#include "battle/LevelManager.h"
#include "core/GameManager.h"
#include "platform/Button.h"
#include "platform/Resources.h"

using platform::Routine;
using platform::WaitSeconds;

namespace {
constexpr float kStep = 0.2f;  // reload tick, game seconds
}

void BtnAttack::Awake() {
    if (auto* button = GetComponent<platform::Button>())
        button->onClick.AddListener([this] { Action(); });
}

void BtnAttack::Init() {
    GM = GameManager::instance;
    if (!GM) return;
    if (GM->isMobile && key) key->SetActive(false);
    if (!Unlocked()) Block();
}

bool BtnAttack::Unlocked() const {
    switch (attackName) {
        case SuperAttackName::Leg:
            return true;
        case SuperAttackName::Pistol:
            return GM->isPistol != 0;
        case SuperAttackName::Paws:
            return GM->isCat != 0;
        case SuperAttackName::Machinegun:
            return GM->isMachinegun != 0;
        case SuperAttackName::Grenade:
            return GM->isGrenade != 0;
        case SuperAttackName::Flame:
            return GM->isFlame != 0;
    }
    return false;
}

void BtnAttack::Block() {
    isAvaliable = false;
    // Kept apart from isAvaliable, which is also false while an attack is ordered or reloading.
    blocked_ = true;
    if (iconOn) iconOn->sprite = platform::Resources::LoadSprite("UI/BtnLock");
}

void BtnAttack::Action() {
    if (!isAvaliable) return;
    isAvaliable = false;
    Order();
    if (iconOn) iconOn->fillAmount = 0;
    curTime = 0;
}

// The fighter whose attack it is listens: kick and pistol are the hero's, the rest the cat's.
void BtnAttack::Order() {
    onOrder.Invoke(attackName);
}

void BtnAttack::StartReload() {
    // Stopping the old timer first keeps two from advancing curTime at once.
    StopRoutine("MyTimer");
    StartRoutine("MyTimer", MyTimer());
}

Routine BtnAttack::MyTimer() {
    // With a 0.2 step and a maxTime of 5 the fill goes 0, 0.04, 0.08 and so on, for about 25
    // ticks.
    while (curTime < maxTime) {
        if (iconOn) iconOn->fillAmount = curTime / maxTime;
        curTime += kStep;
        co_await WaitSeconds{kStep};
    }
    Reload();
}

void BtnAttack::Reload() {
    // An early call must end the timer, or its next tick would lower the fill again.
    StopRoutine("MyTimer");
    if (iconOn) iconOn->fillAmount = 1;
    isAvaliable = true;
}

std::string BtnAttack::Describe() const {
    // Blocked and reloading are tested first, since isAvaliable alone cannot tell them from
    // ordered.
    if (blocked_) return "blocked";
    if (IsRoutineRunning("MyTimer")) return "reloading";
    return isAvaliable ? "ready" : "ordered";
}
