// What each enemy kind changes against the common enemy, through real frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/Battle.h"
#include "battle/BattleState.h"
#include "battle/LevelData.h"
#include "content/EnemyTemplates.h"
#include "enemies/Bomb.h"
#include "enemies/Bottle.h"
#include "enemies/EnemyBaby.h"
#include "enemies/EnemyBomb.h"
#include "enemies/EnemyDoctor.h"
#include "enemies/EnemyDog.h"
#include "enemies/EnemyDualAttack.h"
#include "enemies/EnemyGas.h"
#include "enemies/EnemyLauncher.h"
#include "enemies/EnemySister.h"
#include "enemies/EnemyWorld.h"
#include "enemies/EnemyWorm.h"
#include "enemies/Syringe.h"

using namespace enemy_test;
using platform::GameObject;
using platform::Vec3;

namespace {

// Template entries of the kinds.
constexpr int kLauncher = 4, kGas = 10, kBomber = 11, kDiver = 12, kDoctor = 16, kSister = 18,
              kWorm = 19, kSprayer = 22, kWorker = 23, kForeman = 25;
constexpr int kHitSound = 36;  // the common enemy's blow
// Counted only in the worm's test, where it has to stay at zero.
constexpr int kWakeSound = 27;

// Counts the enemy's strikes (its "Attack" events).
class Strikes : public platform::Component {
public:
    // Tests stop on an exact value, so the component is added straight after the spawn, before the
    // first strike.
    int count = 0;
    void Awake() override {
        BindEvent("Attack", [this] { ++count; });
    }
};

// Power less armour, never below zero: power 30 against armour 4 takes 26, power 3 takes nothing.
// It reads the hero, so the world must be built with one.
float Blow(const EnemyWorld& w, const EnemyBase& enemy) {
    return static_cast<float>(std::max(0, enemy.power - w.hero->Armor()));
}
// What the hero has left after one blow: the late locations' blows fell him.
float After(const EnemyWorld& w, float hp, const EnemyBase& enemy) {
    // Hp stops at zero, so with 20 left a blow of 35 gives 0 and not -15. Tests that call Toughen
    // first subtract Blow directly instead.
    return std::max(0.0f, hp - Blow(w, enemy));
}

// Looks at root objects only and leaves out those already destroyed. The pointers are plain ones,
// so use them before running further frames, which may free the objects.
template <class T>
std::vector<GameObject*> RootsWith(EnemyWorld& w) {
    std::vector<GameObject*> found;
    for (GameObject* root : w.engine.Roots())
        if (!root->IsDestroyed() && root->GetComponent<T>()) found.push_back(root);
    return found;
}

// Depth is left out, so only the offset in the plane of the fight counts.
float Distance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// A hero who lives through a few blows of the last locations.
void Toughen(EnemyWorld& w) {
    // The upgrade has to be raised before Init for the hero to start with it. Callers read his
    // full hp only after this call.
    w.gm->upgrade[0] = 16;
    w.hero->Init();
}

// The baby or dog template, made where a level or its caller would put it, then Init.
EnemyBase* Made(EnemyWorld& w, const platform::Template& t, Vec3 at, int lane) {
    // Unlike EnemyWorld::Spawn, the height is not worked out from the lane, so the caller picks
    // both. Set camPosX before calling: the dog's test expects it to be awake on return, with no
    // frame run in between.
    auto* enemy = w.engine.Instantiate(t, at)->GetComponent<EnemyBase>();
    enemy->Init(lane, 0);
    return enemy;
}

}  // namespace

// ---- gas -------------------------------------------------------------------------------------

TEST(EnemyGas, PuffsItsCloudWithEveryBlowAndHissesAsItHits) {
    for (int entry : {kGas, kSprayer}) {
        EnemyWorld w(kFrame, true);
        SoundLog* sounds = w.HearSounds();
        auto* gas = dynamic_cast<EnemyGas*>(w.SpawnActive(entry));
        ASSERT_TRUE(gas && gas->ps);
        SCOPED_TRACE(gas->type);
        float full = w.hero->CurHp();
        // Checked before the blow, so that the cloud seen afterwards must have been started by it.
        EXPECT_FALSE(gas->ps->IsPlaying());
        ASSERT_TRUE(w.RunUntil([&] { return w.hero->CurHp() < full; }, 4));
        EXPECT_TRUE(gas->ps->IsPlaying());
        EXPECT_FLOAT_EQ(w.hero->CurHp(), After(w, full, *gas));
        // The sound is counted a frame after the hp falls, so one that is logged a frame late is
        // still included.
        w.Frames(1);
        EXPECT_EQ(sounds->Count(gas->AttackSound), 1);
        EXPECT_NE(gas->AttackSound, kHitSound) << "a hiss of its own";
    }
}

// ---- throwers --------------------------------------------------------------------------------

TEST(EnemyThrowers, ThrowFromTheHandAndHurtOnlyWhenTheThrowLandsWithoutABlowSound) {
    // One row per thrower: how to find what it has thrown, and where its hand is. The hand needs a
    // cast to the concrete class, because the spawner returns an EnemyBase.
    struct Case {
        int entry;
        std::function<std::vector<GameObject*>(EnemyWorld&)> thrown;
        std::function<GameObject*(EnemyBase*)> hand;
    };
    // A bomb also answers to GetComponent<Bottle>, so bombs are taken out of the list. Otherwise a
    // launcher that threw a bomb would pass as throwing a bottle.
    auto bottles = [](EnemyWorld& w) {
        std::vector<GameObject*> all = RootsWith<Bottle>(w), bombs = RootsWith<Bomb>(w);
        std::erase_if(all, [&](GameObject* g) { return std::ranges::count(bombs, g) > 0; });
        return all;
    };
    auto launcher = [](EnemyBase* e) { return dynamic_cast<EnemyLauncher*>(e)->launchPoint; };
    auto bomber = [](EnemyBase* e) { return dynamic_cast<EnemyBomb*>(e)->launchPoint; };
    auto doctor = [](EnemyBase* e) { return dynamic_cast<EnemyDoctor*>(e)->launchPoint; };
    const Case cases[] = {{kLauncher, bottles, launcher},
                          {kWorker, bottles, launcher},
                          {kBomber, RootsWith<Bomb>, bomber},
                          {kForeman, RootsWith<Bomb>, bomber},
                          {kDoctor, RootsWith<Syringe>, doctor}};
    for (const Case& c : cases) {
        EnemyWorld w(kFrame, true);
        SoundLog* sounds = w.HearSounds();
        EnemyBase* enemy = w.SpawnActive(c.entry);
        SCOPED_TRACE(enemy->type);
        float full = w.hero->CurHp();
        // Stops on the first frame with something in the air, which is what makes the hand
        // position and the untouched hp below meaningful.
        ASSERT_TRUE(w.RunUntil([&] { return !c.thrown(w).empty(); }, 4));
        GameObject* thrown = c.thrown(w).front();
        // Made where the hand was at the strike; the lunge has carried the hand on by a frame.
        EXPECT_LT(Distance(thrown->transform.Position(), c.hand(enemy)->transform.Position()),
                  0.2f);
        EXPECT_FLOAT_EQ(w.hero->CurHp(), full) << "nothing lands at the throw";
        // A bottle or bomb is in the air for about a second and a syringe for less, so three
        // seconds is ample.
        ASSERT_TRUE(w.RunUntil([&] { return w.hero->CurHp() < full; }, 3));
        EXPECT_FLOAT_EQ(w.hero->CurHp(), After(w, full, *enemy));
        EXPECT_EQ(sounds->Count(kHitSound), 0);
    }
}

// ---- the dual attacker -----------------------------------------------------------------------

TEST(EnemyDualAttack, OpensByThrowingItsHeadAndThenPunches) {
    EnemyWorld w(kFrame, true);
    // Two blows must both show in full in the hp, since the checks below subtract them with no
    // floor at zero.
    Toughen(w);
    SoundLog* sounds = w.HearSounds();
    auto* diver = dynamic_cast<EnemyDualAttack*>(w.SpawnActive(kDiver));
    ASSERT_TRUE(diver);
    auto* strikes = diver->gameObject->AddComponent<Strikes>();
    float full = w.hero->CurHp(), blow = Blow(w, *diver);

    // The state changes when the attack begins, while the strike comes later, at the animation's
    // Attack event. The two are therefore waited for separately.
    ASSERT_TRUE(w.RunUntil([&] { return diver->state == "_HeadAttack"; }, 4));
    EXPECT_EQ(diver->animator->CurrentState(), "Diver_HeadAttack");
    ASSERT_TRUE(w.RunUntil([&] { return strikes->count == 1; }));
    ASSERT_EQ(w.Roots("ThrownHead").size(), 1u);
    EXPECT_FALSE(diver->head->ActiveSelf()) << "the head has left the shoulders";
    EXPECT_FLOAT_EQ(w.hero->CurHp(), full);
    // The limit leaves some slack over the one second that a bottle takes to land.
    ASSERT_TRUE(w.RunUntil([&] { return w.hero->CurHp() < full; }, 1.5f));
    EXPECT_FLOAT_EQ(w.hero->CurHp(), full - blow) << "the head lands like a bottle";

    ASSERT_TRUE(w.RunUntil([&] { return diver->state == "_Attack"; }, 4));
    EXPECT_EQ(diver->animator->CurrentState(), "Diver_Attack");
    // Hp is compared on the very frame of the second strike. A second throw would still be in
    // flight here and would leave the hp at full - blow.
    ASSERT_TRUE(w.RunUntil([&] { return strikes->count == 2; }));
    EXPECT_FLOAT_EQ(w.hero->CurHp(), full - 2 * blow) << "a punch, at once";
    w.Frames(1);
    // Two strikes have happened by now, so a count of one shows that the throw made no such sound.
    EXPECT_EQ(sounds->Count(diver->AttackSound), 1) << "the punch, not the throw";
}

TEST(EnemyDualAttack, ItsHeadFliesOffAtDeathOnlyIfItStillHasIt) {
    for (bool thrownFirst : {false, true}) {
        // No hero is needed: the diver goes through its attack without one, judging by the camera.
        EnemyWorld w;
        auto* diver = dynamic_cast<EnemyDualAttack*>(w.SpawnActive(kDiver));
        auto* strikes = diver->gameObject->AddComponent<Strikes>();
        if (thrownFirst) {
            // Stops on the frame of the throw, so the death below comes while the head is already
            // off the shoulders.
            ASSERT_TRUE(w.RunUntil([&] { return strikes->count == 1; }, 4));
        }
        diver->Damage_Exposion(100000);
        w.Frames(1);
        SCOPED_TRACE(thrownFirst ? "after its throw" : "before its throw");
        // Only debris goes by the name Head. The one in flight is called ThrownHead and does not
        // enter this count.
        EXPECT_EQ(w.Roots("Head").size(), thrownFirst ? 0u : 1u);
        EXPECT_EQ(w.Roots("Bone_1").size(), 1u);
        EXPECT_EQ(w.Roots("Bone_2").size(), 1u);
    }
}

// ---- the sister and her baby -----------------------------------------------------------------

TEST(EnemySister, PutsHerBabyDownAtHerFirstAttackThenFightsInHerSecondSet) {
    EnemyWorld w(kFrame, true);
    Toughen(w);
    SoundLog* sounds = w.HearSounds();
    auto* sister = dynamic_cast<EnemySister*>(w.SpawnActive(kSister));
    ASSERT_TRUE(sister);
    auto* strikes = sister->gameObject->AddComponent<Strikes>();
    float full = w.hero->CurHp();
    // Read while she still holds the baby, because her attack may move the point before the strike
    // is seen.
    Vec3 point = sister->baby_point->transform.Position();
    EXPECT_TRUE(sister->babyObj->ActiveSelf());

    ASSERT_TRUE(w.RunUntil([&] { return strikes->count == 1; }, 4));
    // She is first in the list and the baby is added behind her, hence index 1 below.
    ASSERT_EQ(Battle::State()->enemyArr.size(), 2u);
    auto* baby = dynamic_cast<EnemyBaby*>(Battle::State()->enemyArr[1].Get());
    ASSERT_TRUE(baby);
    EXPECT_LT(Distance(baby->transform().Position(), point), 0.2f) << "one frame of falling";
    EXPECT_EQ(baby->curLine, sister->curLine);
    EXPECT_EQ(baby->layName, sister->layName);
    EXPECT_EQ(baby->id, 20);
    EXPECT_FALSE(sister->babyObj->ActiveSelf());
    EXPECT_FLOAT_EQ(w.hero->CurHp(), full) << "putting the baby down hurts nobody";
    // A bite from the baby would upset both the hp check and the count of blow sounds that follow.
    baby->Stop();  // out of the way of the count below

    // Waits for the first attack to end, so that the animations checked from here on come from the
    // second set.
    ASSERT_TRUE(w.RunUntil([&] { return sister->state == "_Idle"; }));
    EXPECT_EQ(sister->animator->CurrentState(), "Sister2_Idle");
    // One point of damage with no push: enough to set off the hit animation without killing or
    // moving her.
    sister->Damage_Melee(1, 0, false);
    EXPECT_EQ(sister->animator->CurrentState(), "Sister2_Hit");
    ASSERT_TRUE(w.RunUntil([&] { return strikes->count == 2; }, 4));
    EXPECT_EQ(sister->animator->CurrentState(), "Sister2_Attack");
    EXPECT_FLOAT_EQ(w.hero->CurHp(), full - Blow(w, *sister));
    w.Frames(1);
    EXPECT_EQ(sounds->Count(kHitSound), 1);
    EXPECT_EQ(Battle::State()->enemyArr.size(), 2u) << "one baby only";
}

TEST(EnemySister, KilledBeforeHerFirstAttackSheLeavesNoBaby) {
    EnemyWorld w;
    EnemyBase* sister = w.SpawnActive(kSister);
    sister->Damage_Exposion(100000);
    // Runs on after the death, so that a baby put down late would still be caught.
    w.Seconds(3);
    EXPECT_TRUE(Battle::State()->enemyArr.empty());
    // The scene is searched as well as the list, since a baby could exist without being listed.
    EXPECT_TRUE(RootsWith<EnemyBaby>(w).empty());
}

TEST(EnemyBaby, DropsToItsLaneAndCrawlsLeftWhileRightOfTheCamera) {
    EnemyWorld w;
    const int lane = 3;
    const float ground = battle::LaneHeight(lane);
    Battle::State()->camPosX = 20;
    EnemyBase* baby = Made(w, content::BabyTemplate(), {25, ground + 0.45f, 20}, lane);
    EXPECT_FALSE(baby->isActive) << "five units off: asleep, but moving all the same";
    struct Step {
        // Total frames since the start, not frames for this step; the loop runs only the
        // difference, here 1, 3, 1 and 55.
        int frames;
        float y;
        float x;
    };
    int done = 0;
    // The baby falls 0.1 and crawls 0.02 a frame. From 0.45 up, four frames leave 0.05 and the
    // fifth would end 0.05 below ground, so it is held at the lane's height. Sixty frames of
    // crawling cover 1.2, from 25 to 23.80, and the crawl does not wait for the landing.
    for (const Step s : {Step{1, ground + 0.35f, 24.98f}, Step{4, ground + 0.05f, 24.92f},
                         Step{5, ground, 24.90f}, Step{60, ground, 23.80f}}) {
        w.Frames(s.frames - done);
        done = s.frames;
        EXPECT_NEAR(baby->transform().Position().y, s.y, 1e-4f) << s.frames;
        EXPECT_NEAR(baby->transform().Position().x, s.x, 1e-3f) << s.frames;
    }
    // The camera is now 0.1 to the left, about five steps away. A second without stopping would
    // carry the baby on to about 22.6.
    Battle::State()->camPosX = 23.7f;
    w.Seconds(1);
    EXPECT_NEAR(baby->transform().Position().x, 23.7f, 0.021f) << "stops at the camera";
    // With the check above, this allows the last step to overshoot by up to one step of 0.02, but
    // not to fall short.
    EXPECT_LE(baby->transform().Position().x, 23.7f);
}

TEST(EnemyBaby, BitesOnlyWithinHalfAUnitOfTheCamera) {
    struct Case {
        float gap;  // how far right of the camera it is kept
        bool bites;
    };
    // The last row puts the baby left of the camera: the limit applies on the right side only.
    for (const Case c : {Case{0.6f, false}, Case{0.4f, true}, Case{-1, true}}) {
        EnemyWorld w(kFrame, true);
        Battle::State()->camPosX = 20;
        EnemyBase* baby = Made(w, content::BabyTemplate(), {20 + c.gap, -1.2f, 20}, 3);
        float full = w.hero->CurHp();
        bool bit = false;
        // Rounded because 4 / kFrame in floats may come out just under 240, and cutting it off
        // would lose a frame.
        for (int i = 0; i < std::lround(4 / kFrame) && !bit; ++i) {
            // The camera is moved before each frame to keep the gap fixed. Left alone, a baby
            // crawling 0.02 a frame would close 0.6 to 0.5 in five frames and bite.
            Battle::State()->camPosX = baby->transform().Position().x - c.gap;
            w.Frames(1);
            bit = baby->state == "_Attack";
        }
        SCOPED_TRACE(c.gap);
        EXPECT_EQ(bit, c.bites);
        if (c.bites) {
            // The hero stands at x = -100 all along, so reach is measured from the camera and not
            // from him.
            EXPECT_TRUE(w.RunUntil([&] { return w.hero->CurHp() < full; }, 1));
        }
    }
}

TEST(EnemyBaby, DiesWithItsDebrisButPaysNothingAndIsNotCounted) {
    EnemyWorld w;
    Battle::State()->camPosX = 20;
    // Starting above zero lets the check below catch a loss as well as a gain.
    w.gm->green = 100;
    EnemyBase* baby = Made(w, content::BabyTemplate(), {20, -1.2f, 20}, 3);
    w.Frames(1);
    baby->Damage_Melee(100000, 0, false);
    w.Frames(1);
    EXPECT_TRUE(Battle::State()->enemyArr.empty());
    EXPECT_EQ(w.gm->green, 100);
    EXPECT_EQ(w.lm->curKill, 0);
    EXPECT_EQ(w.Out("green"), 3) << "the notes fly all the same";
    EXPECT_EQ(w.Roots("Head").size(), 1u);
}

// ---- the dog ---------------------------------------------------------------------------------

TEST(EnemyDog, RunsAtTheHeroAtItsPaceStopsCloseAndBites) {
    EnemyWorld w(kFrame, true);
    Toughen(w);
    Battle::State()->camPosX = 20;
    auto* dog = dynamic_cast<EnemyDog*>(Made(w, content::DogTemplate(), {30, -2, 20}, 7));
    ASSERT_TRUE(dog);
    EXPECT_TRUE(dog->isActive) << "the boss's dog wakes where it is called";
    float full = w.hero->CurHp();
    // The pace is measured only once the run has begun, so no standing frames enter the ten.
    ASSERT_TRUE(w.RunUntil([&] { return dog->state == "_Run"; }, 1));
    float x = dog->transform().Position().x;
    w.Frames(10);
    EXPECT_NEAR(dog->transform().Position().x, x - 10 * 0.08f, 1e-3f) << "0.08 a frame";
    float closest = 100;
    // Both a condition and a recorder: each call notes the smallest gap to the camera so far, then
    // tells whether the dog is attacking.
    auto watch = [&] {
        closest = std::min(closest, dog->transform().Position().x - Battle::State()->camPosX);
        return dog->state == "_Attack";
    };
    ASSERT_TRUE(w.RunUntil(watch, 4));
    EXPECT_LT(dog->transform().Position().x - Battle::State()->camPosX, 2.5f) << "bites only close";
    EXPECT_TRUE(w.RunUntil([&] { return w.hero->CurHp() < full; }, 1));
    EXPECT_FLOAT_EQ(w.hero->CurHp(), full - Blow(w, *dog));
    // The condition can never be true, so this runs the full three seconds just to let watch
    // sample each frame, including those after the first bite.
    w.RunUntil([&] { return watch() && false; }, 3);
    // The dog may take one last step of 0.08 from just outside one unit, for example from 1.05 to
    // 0.97, so the bound is one step lower plus a rounding margin.
    EXPECT_GT(closest, 1 - 0.081f) << "runs no closer than one unit";
}

TEST(EnemyDog, StaysPutWhileAsleep) {
    EnemyWorld w;
    Battle::State()->camPosX = 20;
    // Thirteen units from the camera it sleeps, while at ten units in the test above it is awake
    // at once.
    EnemyBase* dog = Made(w, content::DogTemplate(), {33, -2, 20}, 7);
    w.Seconds(2);
    EXPECT_FALSE(dog->isActive);
    EXPECT_FLOAT_EQ(dog->transform().Position().x, 33);
    EXPECT_EQ(dog->state, "_Idle");
}

TEST(EnemyDog, PaysItsWholeValueAndIsNotCountedAsAKill) {
    EnemyWorld w;
    Battle::State()->camPosX = 20;
    w.gm->green = 100;
    EnemyBase* dog = Made(w, content::DogTemplate(), {22, -2, 20}, 7);
    w.Frames(1);
    const int value = dog->green;  // the dog is gone after the frame that frees it
    dog->Damage_Melee(100000, 0, false);
    w.Frames(1);
    EXPECT_TRUE(Battle::State()->enemyArr.empty());
    EXPECT_EQ(w.gm->green, 100 + value);
    EXPECT_EQ(value, 100);
    EXPECT_EQ(w.lm->curKill, 0);
    // The same three notes fly for the baby, which pays nothing, so they say nothing about the sum
    // paid.
    EXPECT_EQ(w.Out("green"), 3);
}

// ---- the worm --------------------------------------------------------------------------------

TEST(EnemyWorm, SleepsWithItsBarHiddenUntilTheCameraComesThenWakesSilently) {
    EnemyWorld w;
    SoundLog* sounds = w.HearSounds();
    Battle::State()->camPosX = 20;
    // Spawn is used because SpawnActive would put the camera on the worm and wake it.
    auto* worm = dynamic_cast<EnemyWorm*>(w.Spawn(kWorm, 30));
    ASSERT_TRUE(worm);
    w.Seconds(1);
    EXPECT_FALSE(worm->isActive);
    EXPECT_EQ(worm->state, "_Stop");
    EXPECT_EQ(worm->animator->CurrentState(), "Worm_Stop");
    EXPECT_FALSE(worm->hpObj->ActiveSelf());
    // 100000 is the value enPos holds while no enemy counts as nearest.
    EXPECT_EQ(Battle::State()->enPos, 100000) << "not the nearest enemy while it sleeps";
    worm->Damage_Melee(10, 0, false);
    EXPECT_EQ(worm->animator->CurrentState(), "Worm_Stop") << "sleeps through a blow";

    Battle::State()->camPosX = 25.5f;
    // Stops on the frame it wakes, while the wake-up animation is still playing.
    ASSERT_TRUE(w.RunUntil([&] { return worm->isActive; }, 0.2f));
    EXPECT_EQ(worm->animator->CurrentState(), "Worm_Wakeup");
    EXPECT_EQ(worm->state, "_Stop") << "a blow does not cut the wake-up short";
    EXPECT_TRUE(worm->hpObj->ActiveSelf());
    worm->Damage_Melee(10, 0, false);
    EXPECT_EQ(worm->animator->CurrentState(), "Worm_Wakeup");
    // Gives the nearest-enemy position time to take in the worm now that it is awake.
    w.Frames(2);
    EXPECT_LT(Battle::State()->enPos, 100000);
    EXPECT_EQ(sounds->Count(kWakeSound), 0);
    ASSERT_TRUE(w.RunUntil([&] { return worm->state != "_Stop"; }, 1));
    // Whichever state follows, its animation has the same name without the underscore: "_Idle"
    // goes with "Worm_Idle".
    EXPECT_EQ(worm->animator->CurrentState(), "Worm_" + worm->state.substr(1));
}

TEST(EnemyWorm, IsNeverKnockedBackWhereAThugIs) {
    struct Case {
        int entry;
        bool moves;
    };
    // The thug is the control: it shows that the same kick does move an ordinary enemy.
    for (const Case c : {Case{kWorm, false}, Case{kThug, true}}) {
        EnemyWorld w;
        EnemyBase* enemy = w.SpawnActive(c.entry);
        float x = enemy->transform().Position().x;
        // The second argument is the push; one point of damage keeps both enemies alive to be
        // measured.
        enemy->Damage_Melee(1, 0.5f, false);  // a kick
        w.Seconds(1);
        SCOPED_TRACE(enemy->type);
        EXPECT_EQ(enemy->transform().Position().x > x + 1, c.moves);
        if (!c.moves) {
            EXPECT_FLOAT_EQ(enemy->transform().Position().x, x);
        }
    }
}
