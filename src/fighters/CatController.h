#pragma once
#include <array>
#include <string>
#include <vector>

#include "fighters/Fighter.h"
#include "battle/SuperAttackName.h"
#include "platform/Component.h"
#include "platform/Physics2D.h"
#include "platform/Routine.h"
#include "platform/Template.h"

class GameManager;
class CatAnimator;
class BtnAttack;
class BattleEnemy;

// The hero's cat in a battle: walks right by itself, stops a little behind the hero's distance
// before the nearest active enemy, swipes at every clip end, and carries out the paw flurry, the
// machine-gun burst, the grenade and the flame spray on order. It is never hurt; when the hero
// falls it drags him off. Its object is active only once the cat has joined the hero.
class CatController : public Fighter {
public:
    enum class State : int {
        Idle = 0,
        Attack = 1,
        Run = 2,
        Paw = 3,
        Machinegun = 4,
        Grenade = 5,
        Flame = 6,
        Demo = 7,
        Drag = 8
    };

    CatAnimator* catAnimator = nullptr;
    platform::BoxArea* flameBox = nullptr;
    // The HUD's buttons, objects of their own.
    platform::Ref<BtnAttack> btnPaws;
    platform::Ref<BtnAttack> btnMachinegun;
    platform::Ref<BtnAttack> btnGrenade;
    platform::Ref<BtnAttack> btnFlame;
    platform::GameObject* ak = nullptr;
    platform::GameObject* grenadePos = nullptr;
    platform::Template grenadeTemplate;
    platform::GameObject* belt = nullptr;

    CatController();
    void FixedUpdate() override;

    void Init() override;
    bool IsDown() const override { return false; }  // the cat does not fall
    void Activate();
    void AddSuperAttack(SuperAttackName spell_Name);
    void CheckState();
    void Mele_Attack();
    void ClawDamage();
    void ClawAttack();
    void GunAttack();
    void GrenadeAttack();
    void StopFlame();
    void PlayerDeath();
    void StartDrag();
    void Stop();

    // Read by tests and the QA driver.
    State CurrentState() const { return state; }
    size_t QueuedAttacks() const { return superAttackArr.size(); }
    int Power() const { return power; }
    int ClawPower() const { return clawPower; }
    int MachinePower() const { return machinePower; }
    int GrenadePower() const { return grenadePower; }
    int FlamePower() const { return flamePower; }
    std::string Describe() const override;

private:
    void StartSuperAttack(SuperAttackName name);
    void EndFlameEarly();
    void Delay_FlameAttack();
    platform::Routine FlameAttack();
    platform::Routine Drag();
    bool IsRunning() const override;
    void StartRun() override;
    void EndRun() override;
    void Legs(bool stepping) override;
    GameManager* GM = nullptr;
    float attackTime = 2;
    float speedX = 0.2f;
    std::vector<SuperAttackName> superAttackArr;
    State state = State::Idle;
    int num = 0;
    int power = 0;
    int clawPower = 0;
    int machinePower = 0;
    int grenadePower = 0;
    int flamePower = 0;
};
