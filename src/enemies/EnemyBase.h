#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "battle/BattleEnemy.h"
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Template.h"

class GameManager;
class EnHp;
enum class PooledObjectType : std::int32_t;

// The common behaviour of every enemy and boss: stats, lane, activation, attack rhythm, damage,
// knock-back, burning, death with its reward and debris, and removal. The virtual operations are
// the ones the enemy kinds and bosses override, in slot order.
class EnemyBase : public BattleEnemy {
public:
    GameManager* GM = nullptr;
    bool isActive = false;
    EnHp* hpLine = nullptr;
    float maxHp = 0;
    float curHp = 0;
    int id = 0;
    std::string type;
    float attackDistance = 5;
    float curSpeed = 0;
    float attackTime = 0;
    float attackDelay = 0;
    platform::Animator* animator = nullptr;
    int power = 0;
    float punch = 0.5f;
    std::string layName;
    int curNum = 0;
    std::string state;
    int green = 30;
    int ActivationSound = 27;
    int AttackSound = 36;
    platform::GameObject* fx_point = nullptr;
    platform::GameObject* front_point = nullptr;
    platform::GameObject* head_point = nullptr;
    platform::Template clawsTemplate;
    platform::Template flameTemplate;
    platform::Template headTemplate;
    platform::Template boneTemplate1;
    platform::Template boneTemplate2;
    int curLine = 0;

    void Awake() override;  // binds the animation events EndAnimation and Attack
    void FixedUpdate() override;
    void OnDestroy() override;  // a destroyed enemy leaves enemyArr even without Free

    void Init(int _curLine, int _curNum) override;
    void UpdateData() override;
    virtual void Death();
    virtual void Damage(int n, float punch, bool isCrit);
    void Damage_Melee(int n, float punch, bool isCrit) override;
    void Damage_Paw(int n, float punch, bool isCrit) override;
    void Damage_Gun(int n, float punch, bool isCrit) override;
    void Damage_Exposion(int n) override;
    virtual void Attack();
    virtual void EndAnimation();
    virtual void ChangeState(const std::string& newState);
    virtual platform::Routine Activation();
    virtual void Head();
    virtual void SoundDie();
    void Flame(int _power) override;

    void Free();
    void DamageInfo(int n, bool isCrit);
    void Hit_fx();
    void Deth_fx();
    platform::Routine Damage_Flame();
    void Stop() override;
    bool IsBurning() const { return isFlame; }
    // The enemies the running battle lists, in list order; none outside a battle. Every enemy
    // the battle lists is one of these.
    static std::vector<EnemyBase*> Listed();

protected:
    // Init's steps, starting in `firstState`: a kind that starts otherwise than idle uses it.
    void InitAs(int _curLine, int _curNum, const std::string& firstState);

private:
    void CreateMoney();
    void ReadStats();
    platform::Vec3 FxPosition() const;
    void SpawnEffect(PooledObjectType kind, platform::Vec3 position);
    void Throw(const platform::Template& debris, platform::Vec3 position);
    void Unlist();
    bool isFlame = false;
    int flamePower = 0;
    bool isFree = false;
};
