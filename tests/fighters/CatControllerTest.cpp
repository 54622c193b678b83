// The cat through real frames: running behind the hero, standing before the enemies, the swipe,
// the four ordered attacks, the hero's fall and the drag home.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/Battle.h"
#include "battle/BattleState.h"
#include "content/CatClips.h"
#include "platform/SpriteRenderer.h"
#include "support/BattleBench.h"

using bench::BattleBench;
using platform::GameObject;
using State = CatController::State;

namespace {

constexpr int kPawsSound = 23;
constexpr int kShotSound = 8;
constexpr int kGrenadeSound = 9;
constexpr int kFlameSound = 6;

// Writes down the cat's animation events as they fire, with the game time.
class EventLog : public platform::Component {
public:
    struct Entry {
        std::string name;
        float time;
    };
    std::vector<Entry> entries;
    // Each handler copies the pointer `name`, which stays good for the life of the log because it
    // points at a string literal. The time stored is the engine's game time at the moment the
    // event fires, so it can be compared directly with `b.Now()`.
    void Awake() override {
        for (const char* name : {"EndAnimation", "MeleAttack", "ClawDamage", "ClawAttack",
                                 "GunAttack", "GrenadeAttack", "End_Flame", "EndDance"})
            BindEvent(name, [this, name] {
                entries.push_back({name, static_cast<float>(GetEngine().time.time)});
            });
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const Entry& e : entries) n += e.name == name;
        return n;
    }
    // Searches from the newest entry back, so a repeated event gives its latest time. The result
    // is -1 if the event has not fired, which is below any game time.
    float Last(const std::string& name) const {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (it->name == name) return it->time;
        return -1;
    }
};

// The cat standing where it fights: one sturdy thug on lane 2 at x 10 (front edge 9.45), the cat
// 2.5 before it, the hero standing still half a unit ahead of the cat.
struct Standoff {
    // The thug's front edge is at 9.45, so 7.45 puts the hero 2 units before it and 6.95 puts the
    // cat 2.5 before it. Neither has to run first, and an order can be taken up at the next clip
    // end.
    BattleBench b{7.45f};
    EnemyBase* thug = nullptr;
    EventLog* log = nullptr;

    // The cat and its log are added before `Begin`, the thug after it. Both `maxHp` and `curHp`
    // take the given value, so the tests can read the damage done as the difference between them.
    explicit Standoff(float thugHp = 100000) {
        b.AddCat(6.95f);
        log = b.cat->gameObject->AddComponent<EventLog>();
        b.Begin();
        thug = b.Enemy(10);
        thug->maxHp = thug->curHp = thugHp;
        b.Frames(1);
    }
    // Orders an attack and runs until the cat takes it up at its next clip end.
    float Order(SuperAttackName name, State state) {
        // The returned time is that of the frame in which the new state is first seen, and the
        // callers measure clip lengths from it. A googletest `ASSERT_` needs a void function, so a
        // missed start is recorded with `EXPECT_TRUE` and the time is returned all the same.
        b.cat->AddSuperAttack(name);
        EXPECT_TRUE(b.RunUntil([&] { return b.cat->CurrentState() == state; }, 1)) << b.CatClip();
        return b.Now();
    }
};

}  // namespace

// ---- stats and kit ------------------------------------------------------------------------------

TEST(CatInit, TakesItsStatsFromTheUpgradesAndShowsTheGunOnlyOnceOwned) {
    // Ownership is written before `AddCat` and `Begin`, and each value gets a bench of its own, so
    // nothing carries over. The power figures must hold whether or not the gun is owned. Later
    // tests reuse 13 for a claw and 87 for a shot.
    for (int owned : {0, 1}) {
        BattleBench b;
        b.gm->isMachinegun = owned;
        b.AddCat(-2);
        b.Begin();
        // A fresh save: cat upgrades 0, 0, 4, 6, 8.
        EXPECT_EQ(b.cat->Power(), 9);
        EXPECT_EQ(b.cat->ClawPower(), 13);
        EXPECT_EQ(b.cat->FlamePower(), 33);
        EXPECT_EQ(b.cat->MachinePower(), 87);
        EXPECT_EQ(b.cat->GrenadePower(), 520);
        EXPECT_EQ(b.cat->ak->ActiveSelf(), owned == 1) << owned;
        EXPECT_EQ(b.cat->belt->ActiveSelf(), owned == 1) << owned;
        EXPECT_FALSE(b.cat->catAnimator->legsAnimator->Enabled());
    }
}

TEST(CatInit, IsPresentOnlyOnceItHasJoinedTheHero) {
    for (int joined : {0, 1}) {
        BattleBench b;
        b.AddCat(-2);
        // Written after `AddCat` and before `Begin`, so the value of the case is the one in place
        // when the level starts.
        b.gm->isCat = joined;
        b.Begin();
        EXPECT_EQ(b.cat->gameObject->ActiveSelf(), joined == 1);
    }
}

TEST(CatClips, EveryStateHasItsClip) {
    const std::pair<State, const char*> table[] = {{State::Idle, "Cat_Idle"},
                                                   {State::Attack, "Cat_Attack"},
                                                   {State::Run, "Car_Run"},
                                                   {State::Paw, "Cat_Paw"},
                                                   {State::Machinegun, "Car_Machine"},
                                                   {State::Grenade, "Cat_Grenade"},
                                                   {State::Flame, "Cat_Flame"},
                                                   {State::Drag, "Car_Drag"}};
    BattleBench b;
    b.AddCat(-2);
    b.Begin();
    // The clips are asked of the animator directly, without the controller's decisions. The order
    // of the table matters: Drag comes last, so the Demo request that follows, having no clip,
    // must leave "Car_Drag" playing.
    for (auto [state, clip] : table) {
        b.cat->catAnimator->PlayAnimation(state);
        EXPECT_EQ(b.CatClip(), clip);
    }
    b.cat->catAnimator->PlayAnimation(State::Demo);
    EXPECT_EQ(b.CatClip(), "Car_Drag") << "the demo pose has no clip";
}

// ---- movement -----------------------------------------------------------------------------------

TEST(CatRun, WithNoEnemyItRunsAndNeverFallsMoreThanThreeBehindTheHero) {
    BattleBench b(-9, false);
    b.AddCat(-11);
    b.Begin();
    float farthest = 0;
    // The cat starts 2 behind the hero (-11 against -9), and the gap may grow to 3 but no further.
    // The largest gap is kept over all the frames, while the camera's lead of at least 2 over the
    // cat is checked in each one.
    for (int i = 0; i < 240; ++i) {
        b.Frames(1);
        farthest = std::max(farthest, b.HeroX() - b.CatX());
        EXPECT_GE(Battle::State()->camPosX, b.CatX() + 2 - 1e-4f);
    }
    EXPECT_EQ(b.cat->CurrentState(), State::Run);
    EXPECT_EQ(b.CatClip(), "Car_Run");
    EXPECT_LE(farthest, 3 + 1e-4f);
    // The lower bound shows that the limit was really reached. Without it a cat that simply kept
    // pace at 2 behind would pass as well.
    EXPECT_GT(farthest, 2.9f) << "slower than the hero, it is held at 3 behind";
    EXPECT_GT(b.CatX(), 30) << "it ran";
}

TEST(CatRun, StopsBeforeTheEnemyAndSwipesAtItOnceTheFightHasBegun) {
    BattleBench b(-9, false);
    b.AddCat(-11);
    auto* log = b.cat->gameObject->AddComponent<EventLog>();
    b.Begin();
    EnemyBase* thug = b.Enemy(25);
    thug->maxHp = thug->curHp = 100000;
    // The position is part of the condition because the cat starts at -11: a state other than Run
    // in the first frames, before it has set off, must not be taken for the stop before the enemy.
    ASSERT_TRUE(b.RunUntil([&] { return b.cat->CurrentState() != State::Run && b.CatX() > 10; }));
    // Read anew at each call, since the thug is pushed back during the fight and an edge stored
    // once would soon be out of date.
    auto front = [&] { return thug->front_point->transform.Position().x; };
    EXPECT_LE(front() - b.CatX(), 4.5f) << "stops running 4.5 before the front edge";
    ASSERT_TRUE(b.RunUntil([&] { return log->Count("MeleAttack") > 0; }, 5));
    // The hero's punches push the thug back; the cat steps up after it.
    EXPECT_NEAR(b.CatX(), front() - 2.5f, 0.15f) << "stands 2.5 before it";
    EXPECT_GT(log->Last("MeleAttack"), 2.0f) << "no swipes in the first two seconds";
    EXPECT_EQ(b.CatClip(), "Cat_Attack");
    EXPECT_TRUE(b.CatPlayed(11));
    b.Frames(1);
    EXPECT_LT(thug->curHp, thug->maxHp);
    EXPECT_FALSE(b.Roots("Claws").empty()) << "a paw scratches";
}

// ---- ordered attacks ----------------------------------------------------------------------------

TEST(CatOrders, WaitForTheRunToEndAndArePlayedOldestFirst) {
    BattleBench b(-9, false);
    b.AddCat(-11);
    auto* log = b.cat->gameObject->AddComponent<EventLog>();
    b.Begin();
    b.cat->AddSuperAttack(SuperAttackName::Leg);  // the hero's: dropped
    b.cat->AddSuperAttack(SuperAttackName::Grenade);
    b.cat->AddSuperAttack(SuperAttackName::Paws);
    b.Seconds(1);
    EXPECT_EQ(b.cat->CurrentState(), State::Run);
    // All three orders still count here, the hero's Leg among them: it is discarded when the queue
    // is worked through, not when it is added. The grenade is then the first attack the cat really
    // starts.
    EXPECT_EQ(b.cat->QueuedAttacks(), 3u) << "nothing while it runs";
    EnemyBase* thug = b.Enemy(25);
    thug->maxHp = thug->curHp = 100000;
    ASSERT_TRUE(b.RunUntil([&] { return b.cat->CurrentState() == State::Grenade; }, 5));
    EXPECT_EQ(b.btnGrenade->Describe(), "reloading");
    // These orders went straight to the cat and not through the buttons. A button therefore stays
    // "ready" until its attack begins, and the start of the attack is what sets it reloading.
    EXPECT_EQ(b.btnPaws->Describe(), "ready") << "not yet started";
    ASSERT_TRUE(b.RunUntil([&] { return b.cat->CurrentState() == State::Paw; }, 2));
    EXPECT_EQ(b.cat->QueuedAttacks(), 0u);
    // The grenade leaves the paw before its clip ends, and the end of the clip is where the next
    // order is taken up. The small margin allows both events to fall in the same frame.
    EXPECT_LT(log->Last("GrenadeAttack"), log->Last("EndAnimation") + 1e-4f);
    EXPECT_EQ(b.btnPaws->Describe(), "reloading");
}

TEST(CatFlurry, StrikesTenTimesOrEndsOnceTheEnemiesRunOut) {
    struct Case {
        const char* name;
        float thugHp;
        int strikes;
        float length;  // seconds from the first paw clip to the decision after the last
    };
    // One strike lasts 0.25 s, so ten take 2.5 s. With 39 health and 13 a claw the thug is dead
    // after the third strike, and 3 x 0.25 gives 0.75 s.
    const Case cases[] = {{"sturdy enemy", 100000, 10, 2.5f},
                          {"dies at the third strike", 39, 3, 0.75f}};  // claws 13
    for (const Case& c : cases) {
        Standoff s(c.thugHp);
        float start = s.Order(SuperAttackName::Paws, State::Paw);
        EXPECT_TRUE(s.b.CatPlayed(kPawsSound)) << c.name;
        EXPECT_EQ(s.b.btnPaws->Describe(), "reloading") << c.name;
        ASSERT_TRUE(s.b.RunUntil([&] { return s.b.cat->CurrentState() != State::Paw; }, 4))
            << c.name;
        // "ClawDamage" deals the hit and "ClawAttack" closes the clip. Equal counts mean that even
        // the killing strike plays to its end before the cat decides what to do next.
        EXPECT_EQ(s.log->Count("ClawDamage"), c.strikes) << c.name;
        EXPECT_EQ(s.log->Count("ClawAttack"), c.strikes) << c.name;
        EXPECT_NEAR(s.log->Last("ClawAttack") - start, c.length, 0.04f) << c.name;
        EXPECT_NEAR(s.b.Now() - start, c.length, 0.04f) << c.name << ": decided at once";
    }
}

TEST(CatFlurry, ClawsCountAsCriticalAndScratch) {
    Standoff s;
    s.Order(SuperAttackName::Paws, State::Paw);
    // 0.2 s lies inside the first 0.25 s clip, so exactly one claw has landed. The exact health
    // also requires that nothing else has hit the thug since the standoff began.
    s.b.Seconds(0.2f);
    EXPECT_EQ(s.thug->curHp, s.thug->maxHp - 13);
    EXPECT_EQ(s.b.Roots("NumCrit").size(), 1u);
    EXPECT_EQ(s.b.Roots("Claws").size(), 1u);
}

TEST(CatBurst, FiresElevenShotsFromTwelveClipsOrEndsOnceTheEnemiesRunOut) {
    struct Case {
        const char* name;
        float thugHp;
        int shotEvents;  // GunAttack events, the last of them ending the burst
        int shots;
    };
    // The closing event fires no shot. A sturdy thug takes 11 shots and the twelfth event ends the
    // burst after 12 x 0.15 = 1.8 s. With 174 health it dies at the second shot, and the third
    // event finds nobody left and ends the burst at 0.45 s.
    const Case cases[] = {{"sturdy enemy", 100000, 12, 11},
                          {"dies at the second shot", 2 * 87, 3, 2}};
    for (const Case& c : cases) {
        Standoff s(c.thugHp);
        s.b.gm->isMachinegun = 1;
        // The standoff has already started its level by now, without the gun owned, so setting the
        // flag alone comes too late to show the slung gun. It is switched on by hand so that
        // hiding it and slinging it again can be seen.
        s.b.cat->ak->SetActive(true);
        float start = s.Order(SuperAttackName::Machinegun, State::Machinegun);
        EXPECT_FALSE(s.b.cat->ak->ActiveSelf()) << c.name << ": the gun is in its paws";
        EXPECT_EQ(s.b.btnMachinegun->Describe(), "reloading") << c.name;
        s.b.Seconds(0.2f);
        EXPECT_TRUE(s.b.CatPlayed(kShotSound)) << c.name;
        platform::Transform* gun = s.b.cat->transform().Find("Gun");
        EXPECT_EQ(gun->gameObject->GetComponent<platform::SpriteRenderer>()->color.a, 1)
            << c.name << ": in its paws";
        ASSERT_TRUE(s.b.RunUntil([&] { return s.b.cat->CurrentState() != State::Machinegun; }, 3))
            << c.name;
        EXPECT_EQ(s.log->Count("GunAttack"), c.shotEvents) << c.name;
        EXPECT_NEAR(s.b.Now() - start, 0.15f * c.shotEvents, 0.04f) << c.name;
        EXPECT_TRUE(s.b.cat->ak->ActiveSelf()) << c.name << ": slung again";
        if (c.shots == 11) {
            EXPECT_EQ(s.thug->curHp, s.thug->maxHp - 11 * 87) << c.name;
            EXPECT_GT(s.thug->transform().Position().x, 10.5f) << "the shots push it back";
            // Measured after the burst, from the pushed-back edge to the cat. The cat must have
            // followed, yet not come closer than its fighting distance of 2.5, and the upper bound
            // leaves room for the last pushes.
            float gap = s.thug->front_point->transform.Position().x - s.b.CatX();
            EXPECT_GE(gap, 2.5f - 1e-4f) << "the cat follows it up";
            EXPECT_LE(gap, 3.6f);
        } else {
            EXPECT_TRUE(Battle::State()->enemyArr.empty()) << c.name;
        }
    }
}

TEST(CatGrenade, LandsThreeBeyondTheFirstListedEnemyOrFiveAheadWithNoneLeft) {
    struct Case {
        const char* name;
        float listedFirst;  // another enemy listed before the standing one at 10; 0 for none
        bool killFirst;     // the enemy is gone before the throw
        float landing;      // from the cat, or (killFirst false) absolute
    };
    // The grenade aims at the first entry of the enemy list, not at the nearest enemy: 10 + 3 = 13
    // for the lone thug, and 14 + 3 = 17 once the farther one is listed first. With nobody left it
    // lands 5 ahead of the cat.
    const Case cases[] = {{"one enemy", 0, false, 13},
                          {"the first listed is not the nearest", 14, false, 17},
                          {"none left at the throw", 0, true, 5}};
    for (const Case& c : cases) {
        Standoff s;
        if (c.listedFirst != 0) {
            s.b.Enemy(c.listedFirst);
            // The new enemy was appended, giving 10, 14. Rotating through reverse iterators by one
            // moves the last entry to the front, giving 14, 10, so that list order and distance
            // disagree.
            std::rotate(Battle::State()->enemyArr.rbegin(), Battle::State()->enemyArr.rbegin() + 1,
                        Battle::State()->enemyArr.rend());
        }
        float start = s.Order(SuperAttackName::Grenade, State::Grenade);
        EXPECT_TRUE(s.b.CatPlayed(kGrenadeSound)) << c.name;
        if (c.killFirst) {
            // The throw comes 0.4 s into the clip. Killing the thug at 0.1 s leaves time for it to
            // be gone by then, while the attack itself has already started.
            s.b.Seconds(0.1f);
            s.thug->curHp = 0;  // dies at the next update
        }
        ASSERT_TRUE(s.b.RunUntil([&] { return !s.b.Roots("Grenade").empty(); }, 1)) << c.name;
        EXPECT_NEAR(s.b.Now() - start, 0.4f, 0.03f) << c.name << ": let go at 0.4 s";
        float catX = s.b.CatX();
        ASSERT_TRUE(s.b.RunUntil([&] { return s.b.Roots("Grenade").empty(); }, 2)) << c.name;
        float target = c.killFirst ? catX + c.landing : c.landing;
        // The grenade object has disappeared by now, so the landing place is read from the level
        // manager's explosion effect. The target with no enemy counts from where the cat stood at
        // the release.
        EXPECT_NEAR(s.b.lm->grenadeFx->transform().Position().x, target, 0.25f) << c.name;
        EXPECT_TRUE(s.b.camera->isShake) << c.name;
    }
}

// ---- the flame ----------------------------------------------------------------------------------

TEST(CatFlame, BurnsFromTheFirstSecondUntilTheClipEnds) {
    Standoff s;
    CatAnimator* ca = s.b.cat->catAnimator;
    float start = s.Order(SuperAttackName::Flame, State::Flame);
    EXPECT_TRUE(ca->aerozole->ActiveSelf());
    EXPECT_TRUE(ca->flame->ActiveSelf());
    EXPECT_TRUE(ca->fire->IsPlaying());
    EXPECT_TRUE(s.b.CatPlayed(kFlameSound));
    EXPECT_EQ(s.b.btnFlame->Describe(), "reloading");

    // The waits run to times counted from `start`, not for lengths added together, so frame
    // rounding does not build up. The looks at 0.95 and 1.05 s close in on the first burn at one
    // second.
    s.b.RunUntil([&] { return s.b.Now() >= start + 0.95f; });
    EXPECT_FALSE(s.thug->IsBurning()) << "the jet is still growing";
    s.b.RunUntil([&] { return s.b.Now() >= start + 1.05f; });
    EXPECT_TRUE(s.thug->IsBurning());
    // A second enemy walks into the spray and is lit at the next second; a third comes too late.
    s.b.RunUntil([&] { return s.b.Now() >= start + 1.5f; });
    EnemyBase* late = s.b.Enemy(11.5f, 4);
    s.b.RunUntil([&] { return s.b.Now() >= start + 2.05f; });
    EXPECT_TRUE(late->IsBurning());
    ASSERT_TRUE(s.b.RunUntil([&] { return s.log->Count("End_Flame") > 0; }, 1));
    EXPECT_NEAR(s.log->Last("End_Flame") - start, 2.5f, 0.02f);
    EXPECT_FALSE(s.b.cat->IsRoutineRunning("FlameAttack"));
    EXPECT_FALSE(ca->aerozole->ActiveSelf());
    EXPECT_FALSE(ca->flame->ActiveSelf());
    EXPECT_FALSE(ca->fire->IsPlaying());
    // Placed within reach of the spray but after its end at 2.5 s. Two more seconds would cover
    // further burns if the routine were still running.
    EnemyBase* after = s.b.Enemy(11, 5);
    s.b.Seconds(2);
    EXPECT_FALSE(after->IsBurning()) << "the spray is over";
}

// The hero falls, or a beaten boss stops the cat, in the middle of a spray: its props go, its
// hiss stops and nothing burns from then on, not even when the spray had not yet begun to burn.
TEST(CatFlame, CutShortByTheHerosFallOrTheEndOfTheFight) {
    struct Case {
        const char* name;
        float after;  // seconds into the spray
        bool heroFalls;
    };
    // Burns come at whole seconds of the spray, so 0.5 s is before the first and 1.5 s lies
    // between the first and the second.
    const Case cases[] = {{"hero falls before the first burn", 0.5f, true},
                          {"hero falls while it burns", 1.5f, true},
                          {"boss beaten while it burns", 1.5f, false}};
    for (const Case& c : cases) {
        Standoff s;
        CatAnimator* ca = s.b.cat->catAnimator;
        float start = s.Order(SuperAttackName::Flame, State::Flame);
        s.b.RunUntil([&] { return s.b.Now() >= start + c.after; });
        // Kept from before the cut, so one check serves all the cases: a thug not yet lit must
        // stay unlit, and one already alight goes on burning.
        bool burning = s.thug->IsBurning();
        if (c.heroFalls)
            s.b.hero->Damage_Physical(100000, 0);
        else
            s.b.cat->Stop();
        // No frame is run between the cut and these checks, so the clean-up has to happen within
        // the call to `Damage_Physical` or `Stop` and not at a later update.
        EXPECT_FALSE(ca->aerozole->ActiveSelf()) << c.name;
        EXPECT_FALSE(ca->flame->ActiveSelf()) << c.name;
        EXPECT_FALSE(ca->fire->IsPlaying()) << c.name;
        EXPECT_FALSE(s.b.sm->channel_cat->IsPlaying()) << c.name;
        EXPECT_FALSE(s.b.cat->IsRoutineRunning("FlameAttack")) << c.name;
        EXPECT_EQ(s.b.CatClip(), "Cat_Idle") << c.name;
        EnemyBase* other = s.b.Enemy(11, 5);
        // Long enough to pass the next whole second of the spray in each case, from 0.5 to 2 s or
        // from 1.5 to 3 s, where a routine left running would have lit the new enemy.
        s.b.Seconds(1.5f);
        EXPECT_EQ(s.thug->IsBurning(), burning) << c.name;
        EXPECT_FALSE(other->IsBurning()) << c.name;
        EXPECT_FALSE(s.b.cat->IsRoutineRunning("FlameAttack")) << c.name;
    }
}

// ---- the hero's fall ----------------------------------------------------------------------------

TEST(CatDrag, WalksToTheFallenHeroDragsHimOffAndTheLevelLeadsHome) {
    Standoff s;
    s.b.gm->isMachinegun = 1;
    s.b.cat->ak->SetActive(true);
    s.b.Seconds(0.5f);
    // Noted before the blow, because the hero is moved later by the drag and the cat's goal is
    // measured from where he fell.
    platform::Vec3 fell = s.b.hero->transform().Position();
    s.b.hero->Damage_Physical(100000, 0);
    float death = s.b.Now();
    EXPECT_FALSE(s.b.cat->isActive);
    EXPECT_FALSE(s.b.cat->ak->ActiveSelf());
    EXPECT_EQ(s.b.CatClip(), "Cat_Idle");
    EXPECT_TRUE(s.b.cat->catAnimator->legsAnimator->Enabled()) << "it walks over";

    ASSERT_TRUE(s.b.RunUntil([&] { return s.b.cat->CurrentState() == State::Drag; }, 2));
    EXPECT_NEAR(s.b.Now() - death, 1.2f, 0.03f);
    // The cat takes hold 3.16 to the left of the hero and 0.7 lower. With him at 7.45 that is
    // 4.29, so from 6.95 it walks back past him, for which the legs were switched on above.
    EXPECT_NEAR(s.b.CatX(), fell.x - 3.16f, 0.05f);
    EXPECT_NEAR(s.b.cat->transform().Position().y, fell.y - 0.7f, 0.01f);
    EXPECT_EQ(s.b.CatClip(), "Car_Drag");
    EXPECT_EQ(s.b.hero->playerAnimator->animator->CurrentState(), "Drag");

    float catX = s.b.CatX(), heroX = s.b.HeroX(), dragStart = s.b.Now();
    // One unit in a second is fifty steps of 0.02. Both moves are taken as start minus now because
    // the pair goes left, and the distance of 3.16 between them must not change.
    s.b.Seconds(1);
    EXPECT_NEAR(catX - s.b.CatX(), 1, 0.05f) << "0.02 a fixed step";
    EXPECT_NEAR(heroX - s.b.HeroX(), 1, 0.05f) << "the hero in tow";
    EXPECT_NEAR(s.b.HeroX() - s.b.CatX(), 3.16f, 0.05f);

    ASSERT_TRUE(s.b.RunUntil([&] { return s.b.engine.ActiveScene() == "Home"; }, 5));
    EXPECT_GE(s.b.Now() - dragStart, 3);
    EXPECT_LE(s.b.Now() - dragStart, 3.5f);
}

// ---- the dance ----------------------------------------------------------------------------------

TEST(CatDance, TurnsRoundAtTheEndOfEveryFigure) {
    BattleBench b;
    b.AddCat(-2);
    b.Begin();
    b.cat->Stop();
    b.cat->catAnimator->Dance();
    EXPECT_EQ(b.CatClip(), "Cat_Dance_1");
    // Shifts the looks to 0.85, 1.65 and 2.45 s, just after each 0.8 s figure has ended. A look
    // right at the turn could see either facing.
    b.Seconds(0.05f);
    for (float facing : {-1.0f, 1.0f, -1.0f}) {
        b.Seconds(0.8f);
        EXPECT_EQ(b.cat->transform().localScale.x, facing);
    }
    EXPECT_EQ(b.CatClip(), "Cat_Dance_1") << "until the scene is left";
}

TEST(CatBurst, FlashesJustBeforeEveryShot) {
    Standoff s;
    s.b.cat->AddSuperAttack(SuperAttackName::Machinegun);
    auto* flash = s.b.cat->transform()
                      .Find("Gun/Muzzle")
                      ->gameObject->GetComponent<platform::SpriteRenderer>();
    int shots = 0, lit = 0;
    float before = 0;  // the flash as the frame before showed it
    s.b.RunUntil(
        [&] {
            // The condition also serves as a probe of each frame. When a new shot is counted,
            // `before` still holds the flash of the previous frame, so it must be compared first
            // and overwritten afterwards. The run stops in the frame of the fourth shot, where the
            // flash must already be out.
            int now = s.log->Count("GunAttack");
            if (now > shots) lit += before == 1;
            shots = now;
            before = flash->color.a;
            return shots >= 4;
        },
        3);
    EXPECT_EQ(lit, 4);
    EXPECT_EQ(flash->color.a, 0) << "and not while the gun comes back";
}
