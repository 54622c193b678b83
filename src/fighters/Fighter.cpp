/*
 * Holds the movement and targeting that the hero and the cat share. Each fixed step Move runs the
 * distance checks, lets FighterStep work out the new x and leads the camera; the subclass supplies
 * the states and legs through virtual calls. Starting a run is left to Check_For_Run, which the
 * controllers call when they choose an action. Query fills the one buffer, mcolliders, so each
 * query overwrites the last.
 */
#include "fighters/Fighter.h"

#include "battle/BattleEnemy.h"
#include "fighters/Fighters.h"
#include "platform/Engine.h"

namespace {

constexpr float kTargetBound = 999;
constexpr const char* kEnemyTag = "Enemy";

}  // namespace

void Fighter::Move(FighterStep step, float cameraLead, float runsTo) {
    // Comes before the position is read, because it may move the fighter back and change the
    // running and stepping flags used below.
    CheckDistance();
    platform::Vec3 p = transform().Position();
    p.x = step.Next(p.x, IsRunning(), isStep, curSpeed, runsTo);
    transform().SetPosition(p);
    Battle::LeadCamera(p.x + cameraLead);
}

// Negative once the front lies behind the fighter.
float Fighter::Distance() const {
    return Battle::EnemyFront() - transform().Position().x;
}

void Fighter::CheckDistance() {
    if (HoldsItsGround()) return;
    float d = Distance();
    if (IsRunning()) {
        // The return keeps the step rules out of a run. Since stopRun is below run in both
        // reaches, a fighter that has just stopped does not start again at once.
        if (d <= reach_.stopRun) EndRun();
        return;
    }
    // Between stand and startStep nothing changes, which stops the legs flickering. The cat sets
    // off beyond 3.5 and halts only under 2.5.
    if (d > reach_.startStep && !isStep) {
        isStep = true;
        Legs(true);
    }
    if (d < reach_.stand) {
        if (isStep) {
            Legs(false);
            isStep = false;
        }
        platform::Vec3 p = transform().Position();
        // Applies to a standing fighter too, so an advancing front pushes him back: a front at 10
        // with a stand of 2.5 puts him at 7.5.
        p.x = Battle::EnemyFront() - reach_.stand;
        transform().SetPosition(p);
    }
}

void Fighter::Check_For_Run() {
    if (Distance() <= reach_.run) return;
    Legs(false);
    isStep = false;
    StartRun();
}

int Fighter::Query(const platform::BoxArea* box) {
    // Cleared first so that no pointer from an earlier query survives; at most seven areas fit.
    mcolliders.fill(nullptr);
    if (!box) return 0;
    return GetEngine().physics->OverlapBox(box->Center(), box->WorldSize(), mcolliders);
}

BattleEnemy* Fighter::GetNearestEnemyID() {
    int n = Query(attackBox);
    platform::BoxArea* nearest = nullptr;
    // Nearest means the smallest x, not the smallest gap. Areas 999 or more ahead of the fighter
    // are ignored.
    float bound = transform().Position().x + kTargetBound;
    for (int i = n - 1; i >= 0; --i) {
        if (!IsEnemy(mcolliders[i])) continue;
        float x = mcolliders[i]->transform().Position().x;
        if (x < bound) {
            bound = x;
            nearest = mcolliders[i];
        }
    }
    return nearest ? EnemyOf(nearest) : nullptr;
}

// Whoever owns the area: the enemy's hit area sits on the enemy or on one of its children.
BattleEnemy* Fighter::EnemyOf(platform::BoxArea* area) {
    return area->gameObject->GetComponentInParent<BattleEnemy>();
}

bool Fighter::IsEnemy(platform::BoxArea* area) {
    return area->gameObject->tag == kEnemyTag && !area->gameObject->IsDestroyed();
}
