/*
 * Declares the hero as a Fighter that takes attack orders through public methods and keeps its
 * combat numbers private, open to outsiders only through read-only getters. The private overrides
 * answer calls made through Fighter, so the base can drive running and leg movement without
 * knowing this class. The home scene uses the same class outside a battle: it calls Change_Skin
 * and plays some State values on the figure's PlayerAnimator.
 */
#pragma once
#include <array>
#include <vector>

#include "fighters/Fighter.h"
#include "battle/SuperAttackName.h"
#include "platform/Component.h"
#include "platform/Physics2D.h"
#include "platform/SpriteRenderer.h"

class GameManager;
class PlayerAnimator;
class BtnAttack;
class BattleEnemy;

// The hero in a battle: walks right by himself, stops before the nearest active enemy, punches at
// every clip end, kicks and shoots on order, takes hits through his armour and dies.
class PlayerController : public Fighter {
public:
    // Not only battle states: SceneHome passes DemoIdle and DemoCofe to
    // PlayerAnimator::PlayAnimation, so the values also pick clips for a hero who is not fighting.
    enum class State : int {
        Mele_Attack = 0,
        Leg_Attack = 1,
        Idle = 2,
        Run = 3,
        DemoIdle = 4,
        Pistol = 5,
        DemoCraft = 6,
        DemoCofe = 7
    };

    bool isDie = false;
    PlayerAnimator* playerAnimator = nullptr;
    int x2factor = 1;
    // The HUD's buttons, objects of their own.
    platform::Ref<BtnAttack> btnLeg;
    platform::Ref<BtnAttack> btnPistol;
    platform::SpriteRenderer* body = nullptr;
    platform::SpriteRenderer* head = nullptr;
    platform::SpriteRenderer* shoulderR = nullptr;
    platform::SpriteRenderer* shoulderL = nullptr;
    platform::SpriteRenderer* weapon = nullptr;
    platform::SpriteRenderer* pistol = nullptr;

    PlayerController();
    void FixedUpdate() override;

    void Init() override;
    // Looks at isDie alone, not at health: before curHp is first filled it is 0, yet the hero does
    // not count as down.
    bool IsDown() const override { return isDie; }
    void Activate();
    void AddSuperAttack(SuperAttackName spell_Name);
    void CheckState();
    void Melee_Attack();
    void Leg_Attack();
    void Pistol_Attack();
    void Damage_Physical(int n, float punch);
    void Die();
    void Stop();
    void StopCoffe();
    void Dance();
    void Change_Skin();
    void NextSkin();

    // Read by tests and the QA driver.
    State CurrentState() const { return state; }
    float CurHp() const { return curHp; }
    float MaxHp() const { return maxHp; }
    int Power() const { return power; }
    int LegPower() const { return legPower; }
    int GunPower() const { return gunPower; }
    int Armor() const { return armor; }
    int Crit() const { return crit; }
    size_t QueuedAttacks() const { return superAttackArr.size(); }

private:
    void StartSuperAttack(SuperAttackName name);
    void HandOverDeath();
    void LogStats() const;
    bool IsRunning() const override;
    bool HoldsItsGround() const override;
    void StartRun() override;
    void EndRun() override;
    void Legs(bool stepping) override;
    GameManager* GM = nullptr;
    float speedX = 0.25f;
    float maxHp = 0;
    float curHp = 0;
    // An attack leaves the count given by QueuedAttacks only when its entry is erased here.
    std::vector<SuperAttackName> superAttackArr;
    State state = State::Idle;
    int power = 0;
    int legPower = 0;
    int gunPower = 0;
    int armor = 0;
    int crit = 0;
};
