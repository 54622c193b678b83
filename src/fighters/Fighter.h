#pragma once
#include <array>
#include <limits>

#include "battle/BattleFighter.h"
#include "fighters/FighterStep.h"
#include "platform/Physics2D.h"

class BattleEnemy;

// What the hero and the cat share in a battle: they walk right by themselves, step up to the
// nearest enemy's front and stand a little before it, run when it is far, follow the camera, and
// aim at the nearest enemy in their reach. Each says how near it stands and how its state and legs
// show a run, a stop and a step.
class Fighter : public BattleFighter {
public:
    // How far from the nearest enemy's front a fighter stops running, starts stepping, stands,
    // and starts running again.
    struct Reach {
        float stopRun;
        float startStep;
        float stand;
        float run;
    };

    bool isActive = false;
    bool isStep = false;
    float curSpeed = 0;  // the knock-back or recoil, spent by the step rule
    platform::BoxArea* attackBox = nullptr;

    void CheckDistance();
    void Check_For_Run();

protected:
    explicit Fighter(Reach reach) : reach_(reach) {}

    // One fixed step: the distance checks, the move, and the camera led `cameraLead` ahead.
    void Move(FighterStep step, float cameraLead,
              float runsTo = -std::numeric_limits<float>::infinity());
    float Distance() const;  // enPos minus the fighter's x
    // Fills mcolliders with the areas in the box, returns how many it holds.
    int Query(const platform::BoxArea* box);
    // The enemy owning the leftmost enemy area in the attack box, or null.
    BattleEnemy* GetNearestEnemyID();
    static BattleEnemy* EnemyOf(platform::BoxArea* area);
    // An enemy freed this frame keeps its area until the frame ends; it takes no more hits.
    static bool IsEnemy(platform::BoxArea* area);

    // The fighter's own state and legs.
    virtual bool IsRunning() const = 0;
    virtual bool HoldsItsGround() const { return false; }  // an attack that keeps it where it is
    virtual void StartRun() = 0;
    virtual void EndRun() = 0;  // near enough: idle
    virtual void Legs(bool stepping) = 0;

    std::array<platform::BoxArea*, 7> mcolliders{};

private:
    Reach reach_;
};
