#pragma once
#include <string>

#include "enemies/EnemyBase.h"

// What the four bosses share on top of the enemy base: hits feed the boss bar instead of a
// health line, and a defeat is neither freed nor counted but sets off the explosions that end the
// stage and lead to the story scene after the boss.
class BossBase : public EnemyBase {
public:
    void UpdateData() override;
    void Damage(int n, float punch, bool isCrit) override;  // half the knock-back
    void ToCutscene();
    platform::Routine Explosions();

protected:
    BossBase(std::string sceneAfter, int explosions, float explosionDelay);
    // The defeat's steps, in order: the battle stops, the fighters dance, the explosions start.
    virtual void Defeat();
    // At the fourth explosion from the end: the banner, the next stage, the report, the way out.
    virtual void EndStage();
    virtual void Report();
    void ShowHp();

private:
    void Explode();
    void Dance();
    int numExplosion;
    std::string sceneAfter_;
    float explosionDelay_;
};
