/*
 * Takes enemies through their whole life in a small battle: joining the list, waking near the
 * camera, attacking, being hit, burning, dying and paying out. The tests drive them through public
 * calls and the shared Battle::State(), step the world frame by frame, then read back the enemy's
 * fields, the list and the objects left in the scene. A hit changes health at once, but waking and
 * death are settled in later updates, so frames must pass before those can be checked. Timing
 * checks leave a frame or so of slack because a change is seen only at a frame's end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/Battle.h"
#include "battle/BattleState.h"
#include "effects/GravityObject.h"
#include "effects/NumberRows.h"
#include "enemies/Claws.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyWorld.h"
#include "platform/Animator.h"
#include "platform/SortingGroup.h"
#include "platform/SpriteRenderer.h"

using namespace enemy_test;
using platform::GameObject;

namespace {

// Notes the game time of every "Attack" event the enemy's clips fire.
class StrikeLog : public platform::Component {
public:
    std::vector<float> times;
    void Awake() override {
        // Bound in Awake and tied to this component, so the log has to be added to the enemy's own
        // object to hear its clips.
        BindEvent("Attack", [this] { times.push_back(static_cast<float>(GetEngine().time.time)); });
    }
};

// The game time of every frame that starts an attack clip.
struct AttackStarts {
    std::vector<float> times;
    std::string last;
    void Watch(const EnemyBase& enemy, float now) {
        // Counts only the change into the attack, so a clip lasting many frames is noted once.
        // Watch must therefore run after every frame, or a short return to another state could be
        // missed.
        if (enemy.state == "_Attack" && last != "_Attack") times.push_back(now);
        last = enemy.state;
    }
};

// Clips are named by the enemy's type and a suffix such as "_Idle". The result of Find is
// dereferenced, so the clip must exist.
const platform::AnimationState& ClipOf(const EnemyBase& enemy, const std::string& suffix) {
    return *enemy.animator->controller->Find(enemy.type + suffix);
}

}  // namespace

TEST(EnemyBase, InitTakesItsRowItsLaneAndItsPlaceInTheList) {
    EnemyWorld w;
    EnemyBase* other = w.Spawn(kThug, 60);
    EnemyBase* boss = w.Spawn(20, 40, 3, 1);  // the third location's boss slot, key 21
    EXPECT_EQ(boss->id, 21);
    EXPECT_EQ(boss->maxHp, 70000);
    EXPECT_EQ(boss->curHp, 70000);
    EXPECT_EQ(boss->power, 450);
    EXPECT_FLOAT_EQ(boss->attackDelay, 9);
    EXPECT_FLOAT_EQ(boss->punch, 0.03f);
    EXPECT_EQ(boss->green, 20000);
    EXPECT_EQ(boss->curLine, 3);
    EXPECT_EQ(boss->layName, "Layer_3");
    auto* sort = boss->GetComponent<platform::SortingGroup>();
    EXPECT_EQ(sort->sortingLayerName, "Layer_3");
    EXPECT_EQ(sort->sortingOrder, 1);
    EXPECT_EQ(boss->state, "_Idle");
    EXPECT_EQ(boss->animator->CurrentState(), boss->type + "_Idle");
    // The list keeps the order of spawning, not the order along the road: the boss at 40 stands
    // after the thug at 60.
    ASSERT_EQ(Battle::State()->enemyArr.size(), 2u);
    EXPECT_EQ(Battle::State()->enemyArr[0], other);
    EXPECT_EQ(Battle::State()->enemyArr[1], boss);
    EXPECT_FALSE(boss->isActive);
}

TEST(EnemyBase, WakesAtTheNextPollOnceTheCameraIsCloserThanItsDistance) {
    EnemyWorld w;
    EnemyBase* enemy = w.Spawn(kThug, 20);
    w.Seconds(1);
    EXPECT_FALSE(enemy->isActive) << "15 units from the camera";
    // The enemy stands at 20, so the gap is exactly 5; at 15.1 it becomes 4.9 and the enemy may
    // wake.
    Battle::State()->camPosX = 15;  // exactly the distance: not closer
    w.Seconds(0.5f);
    EXPECT_FALSE(enemy->isActive);

    w.Seconds(0.02f);  // just past a poll
    Battle::State()->camPosX = 15.1f;
    float moved = w.Now();
    ASSERT_TRUE(w.RunUntil([&] { return enemy->isActive; }, 1));
    float waited = w.Now() - moved;
    // The camera moves right after a poll, so nearly a whole interval is left. An enemy that
    // looked every frame would wake too early for this check.
    EXPECT_GT(waited, 2 * kFrame) << "it looks only every 0.1 s";
    EXPECT_LE(waited, 0.1f + kFrame);
    // The first attack is timed from waking, not from spawning: the thug's delay of 1.5 s is added
    // to the moment it wakes.
    EXPECT_NEAR(enemy->attackTime, w.Now() + 1.5f, 0.1f);
}

TEST(EnemyBase, AttacksAtTheFirstClipEndAfterEachDelayWhereverTheHeroIs) {
    for (int entry : {kThug, 1, kBrute, 9, kBoss0, 23}) {
        EnemyWorld w;
        EnemyBase* enemy = w.SpawnActive(entry);
        auto* strikes = enemy->gameObject->AddComponent<StrikeLog>();
        // Waking set attackTime to that moment plus the delay, so subtracting the delay gives back
        // the time it woke.
        float woke = enemy->attackTime - enemy->attackDelay;
        float idle = ClipOf(*enemy, "_Idle").length;
        float strikeAt = ClipOf(*enemy, "_Attack").events.front().time;
        AttackStarts starts;
        // Four delays and two spare seconds leave room for the three starts required below, even
        // though each waits for a clip to end.
        for (int i = 0; i < std::lround((4 * enemy->attackDelay + 2) / kFrame); ++i) {
            w.Frames(1);
            starts.Watch(*enemy, w.Now());
        }
        SCOPED_TRACE(enemy->type);
        ASSERT_GE(starts.times.size(), 3u);
        EXPECT_GE(starts.times[0] - woke, enemy->attackDelay);
        for (size_t i = 1; i < starts.times.size(); ++i) {
            float gap = starts.times[i] - starts.times[i - 1];
            EXPECT_GE(gap, enemy->attackDelay) << i;
            // An attack that comes due just after an idle clip began has to wait for that clip to
            // finish, so the gap can exceed the delay by up to one idle length.
            EXPECT_LE(gap, enemy->attackDelay + idle + 2 * kFrame) << i;
        }
        // The last attack may still be winding up when the loop ends, so its strike is not
        // demanded.
        ASSERT_GE(strikes->times.size(), starts.times.size() - 1);
        for (size_t i = 0; i + 1 < starts.times.size(); ++i)
            EXPECT_NEAR(strikes->times[i] - starts.times[i], strikeAt, 1.5f * kFrame) << i;
    }
}

TEST(EnemyBase, EachStrikeHitsTheHeroWithItsPowerAndPunchUntilItIsStopped) {
    EnemyWorld w(kFrame, true);
    ASSERT_TRUE(w.hero);
    EnemyBase* enemy = w.SpawnActive(kBrute);
    float full = w.hero->CurHp();
    // Armour is taken off the power and the result cannot go below zero. The check that follows
    // makes sure there is a blow to see at all.
    float blow = static_cast<float>(std::max(0, enemy->power - w.hero->Armor()));
    ASSERT_GT(blow, 0);
    ASSERT_TRUE(w.RunUntil([&] { return w.hero->CurHp() < full; }, 4));
    EXPECT_FLOAT_EQ(w.hero->CurHp(), full - blow);
    EXPECT_NEAR(w.hero->curSpeed, enemy->punch, 0.02f);
    // Waiting for idle first makes the next attack state a new swing, not the rest of the one that
    // has just landed.
    ASSERT_TRUE(w.RunUntil([&] { return enemy->state == "_Idle"; }));
    ASSERT_TRUE(w.RunUntil([&] { return enemy->state == "_Attack"; }));
    enemy->Stop();  // in the wind-up of the second swing
    w.Seconds(6);
    EXPECT_FLOAT_EQ(w.hero->CurHp(), full - blow);
    EXPECT_EQ(enemy->state, "_Idle");
}

TEST(EnemyBase, AnInactiveEnemyOnlyIdles) {
    EnemyWorld w;
    EnemyBase* enemy = w.Spawn(kThug, 40);
    // Recording the state after each frame catches even a brief visit to another state, which a
    // check at the end would miss.
    std::set<std::string> seen;
    for (int i = 0; i < 300; ++i) {
        w.Frames(1);
        seen.insert(enemy->state);
    }
    EXPECT_EQ(seen, std::set<std::string>{"_Idle"});
}

TEST(EnemyBase, AHitPushesItRightInShrinkingStepsAndNeverPullsItBack) {
    struct Case {
        float punch;
        std::vector<float> steps;
    };
    // The speed loses 0.05 before each step is taken, so 0.3 moves 0.25 first and 0.05 itself
    // moves nothing. From 0.43 the last step is 0.03; the next would be -0.02, and it has to stop
    // at zero instead of drawing the enemy back.
    const std::vector<Case> cases = {
        {0.3f, {0.25f, 0.2f, 0.15f, 0.1f, 0.05f}},
        {0.43f, {0.38f, 0.33f, 0.28f, 0.23f, 0.18f, 0.13f, 0.08f, 0.03f}},  // a kick's draw
        {0.05f, {}},
        {0, {}},
    };
    for (const Case& c : cases) {
        EnemyWorld w(kFixedStep);  // one fixed step a frame
        EnemyBase* enemy = w.SpawnActive(kBrute);
        float x = enemy->transform().Position().x;
        enemy->Damage_Melee(1, c.punch, false);
        std::vector<float> steps;
        // Fifteen steps outlast the longest list of eight, so the standstill afterwards is checked
        // too.
        for (int i = 0; i < 15; ++i) {
            w.Frames(1);
            float now = enemy->transform().Position().x;
            steps.push_back(now - x);
            x = now;
        }
        SCOPED_TRACE(c.punch);
        for (size_t i = 0; i < steps.size(); ++i) {
            float want = i < c.steps.size() ? c.steps[i] : 0;
            EXPECT_NEAR(steps[i], want, 1e-4f) << "step " << i;
            EXPECT_GE(steps[i], 0) << "step " << i;
        }
        EXPECT_EQ(enemy->curSpeed, 0);
    }
}

TEST(EnemyBase, TheHitVariantsShowTheirEffectAndTheirNumber) {
    struct Case {
        const char* name;
        void (*hit)(EnemyBase&);
        int sparks;
        int claws;
        const char* number;
        float speed;
    };
    // The blast takes no critical flag yet shows the critical number, and it brings neither spark,
    // claws nor push. The paw differs from the others in leaving claws instead of a spark.
    const std::vector<Case> cases = {
        {"melee", [](EnemyBase& e) { e.Damage_Melee(12, 0.3f, false); }, 1, 0, "NumDamag", 0.3f},
        {"melee crit", [](EnemyBase& e) { e.Damage_Melee(12, 0.3f, true); }, 1, 0, "NumCrit", 0.3f},
        {"gun", [](EnemyBase& e) { e.Damage_Gun(12, 0.15f, true); }, 1, 0, "NumCrit", 0.15f},
        {"paw", [](EnemyBase& e) { e.Damage_Paw(12, 0, false); }, 0, 1, "NumDamag", 0},
        {"blast", [](EnemyBase& e) { e.Damage_Exposion(12); }, 0, 0, "NumCrit", 0},
    };
    for (const Case& c : cases) {
        EnemyWorld w;
        EnemyBase* enemy = w.SpawnActive(kBrute);
        c.hit(*enemy);
        SCOPED_TRACE(c.name);
        // The brute starts with 300, so each variant takes exactly its 12.
        EXPECT_EQ(enemy->curHp, 288);
        EXPECT_FLOAT_EQ(enemy->curSpeed, c.speed);
        EXPECT_EQ(w.Out("hit_fx"), c.sparks);
        EXPECT_EQ(w.Roots("Claws").size(), static_cast<size_t>(c.claws));
        // A critical number carries its mark, not only its colour.
        const std::string shown = std::string(c.number) == "NumCrit" ? "12!" : "12";
        EXPECT_EQ(w.Numbers(c.number), std::vector<std::string>{shown});
    }
}

// Hits faster than numbers die away (a boss under the hero, the cat and a gun at once): every
// number stays on a line of its own, so none is printed over another.
TEST(EnemyBase, ABurstOfHitsKeepsEveryNumberOnALineOfItsOwn) {
    EnemyWorld w;
    EnemyBase* boss = w.SpawnActive(kBoss0);
    int tallestHeap = 0;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        // A hit lands every fifth frame and every third hit is critical, so both kinds of number
        // have to share the same set of rows.
        if (frame % 5 == 0) boss->Damage_Melee(frame % 2 ? 94 : 43, 0, frame % 15 == 0);
        w.Frames(1);
        // The ground each number falls to is compared, not its present height, since numbers in
        // flight may pass one another.
        std::vector<float> rests;
        for (const char* kind : {"NumDamag", "NumCrit"})
            for (GameObject* number : w.Roots(kind))
                if (auto* fall = number->GetComponent<GravityObject>())
                    rests.push_back(fall->groundY);
        std::sort(rests.begin(), rests.end());
        // Once sorted, only neighbours need comparing: if each pair is a row apart, all of them
        // are. The small allowance is for float rounding.
        for (size_t i = 1; i < rests.size(); ++i)
            ASSERT_GE(rests[i] - rests[i - 1], NumberRows::kRowHeight - 1e-4f)
                << "two numbers on one line at frame " << frame;
        tallestHeap = std::max(tallestHeap, static_cast<int>(rests.size()));
    }
    // Reaching the full count shows that the burst really ran out of free rows, so the spacing
    // above was tested under pressure.
    EXPECT_EQ(tallestHeap, NumberRows::kRows) << "the burst filled every line";
}

TEST(EnemyBase, HitsThatReachZeroKillAtTheNextUpdateAndShowTheFullHit) {
    struct Case {
        int hit;
        float hpAfter;
        bool dies;
    };
    // The thug has 80 health. Hits of 80 and 100 both leave 0, never less, while 79 leaves 1; the
    // number still shows the full 100.
    for (const Case& c : {Case{80, 0, true}, Case{100, 0, true}, Case{79, 1, false}}) {
        EnemyWorld w;
        EnemyBase* enemy = w.SpawnActive(kThug);
        // Taken while the enemy is alive, because its plain pointer cannot be followed after the
        // frame in which it dies.
        platform::Ref<GameObject> object = enemy->gameObject;
        enemy->Damage_Melee(c.hit, 0, false);
        SCOPED_TRACE(c.hit);
        EXPECT_EQ(enemy->curHp, c.hpAfter);
        EXPECT_EQ(w.Numbers(), std::vector<std::string>{std::to_string(c.hit)});
        EXPECT_TRUE(w.Listed(enemy)) << "death waits for the update";
        w.Frames(1);
        EXPECT_EQ(w.Listed(enemy), !c.dies);
        EXPECT_EQ(object.Get() == nullptr, c.dies);
        EXPECT_EQ(w.lm->curKill, c.dies ? 1 : 0);
    }
}

TEST(EnemyBase, AnEnemyKilledBeforeItWakesWaitsAtZeroUntilItIsActive) {
    EnemyWorld w;
    EnemyBase* enemy = w.Spawn(kThug, 30);
    // Health drops to zero at once, but only an active enemy acts on it, so this one stays listed
    // and uncounted.
    enemy->Damage_Melee(500, 0, false);
    w.Seconds(2);
    EXPECT_EQ(enemy->curHp, 0);
    EXPECT_TRUE(w.Listed(enemy));
    EXPECT_EQ(w.lm->curKill, 0);
    // Two units away is within the waking distance, so the next poll wakes it and the overdue
    // death follows.
    Battle::State()->camPosX = 28;
    ASSERT_TRUE(w.RunUntil([&] { return w.lm->curKill == 1; }, 1));
    EXPECT_TRUE(Battle::State()->enemyArr.empty());
}

TEST(EnemyBase, OnlyAnIdleEnemyFlinches) {
    for (const std::string from : {"_Idle", "_Attack", "_Hit"}) {
        EnemyWorld w;
        EnemyBase* enemy = w.SpawnActive(kBrute);
        enemy->ChangeState(from);
        // Lets the clip run on a little, so that a restart would show up as a smaller clip time.
        w.Frames(3);
        float clipTime = enemy->animator->StateTime();
        enemy->Damage_Melee(5, 0, false);
        SCOPED_TRACE(from);
        std::string want = from == "_Idle" ? "_Hit" : from;
        EXPECT_EQ(enemy->state, want);
        EXPECT_EQ(enemy->animator->CurrentState(), enemy->type + want);
        if (from != "_Idle") {
            EXPECT_FLOAT_EQ(enemy->animator->StateTime(), clipTime) << "not restarted";
        }
    }
}

TEST(EnemyBase, AFlinchingEnemyAttacksAtTheEndOfTheHitClipOnceItsTimeHasCome) {
    EnemyWorld w;
    EnemyBase* enemy = w.SpawnActive(kBrute);
    // The attack is already due, so the hit clip is the only thing left to hold it back.
    enemy->attackTime = w.Now() - 1;
    enemy->ChangeState("_Idle");
    enemy->Damage_Melee(5, 0, false);
    ASSERT_EQ(enemy->state, "_Hit");
    float hit = ClipOf(*enemy, "_Hit").length;
    // Two frames before the clip's end it must still be flinching; three more frames carry it just
    // past the end.
    w.Seconds(hit - 2 * kFrame);
    EXPECT_EQ(enemy->state, "_Hit");
    w.Frames(3);
    EXPECT_EQ(enemy->state, "_Attack");
}

TEST(EnemyBase, BurnsEveryHalfSecondAndASecondFlameChangesNothing) {
    EnemyWorld w;
    EnemyBase* enemy = w.SpawnActive(kBrute);
    enemy->Flame(7);
    EXPECT_TRUE(enemy->IsBurning());
    EXPECT_EQ(enemy->curHp, 293) << "the first tick comes at once";
    // The second flame neither deals its 50 nor replaces the first: the ticks stay at 7, giving
    // 293, 286 and, three ticks later, 265.
    enemy->Flame(50);
    w.Seconds(0.5f + kFrame);
    EXPECT_EQ(enemy->curHp, 286);
    w.Seconds(1.5f);
    EXPECT_EQ(enemy->curHp, 265);
    int fires = 0;
    // The fire hangs on the enemy as a child object, and a second flame must not add another.
    for (platform::Transform* child : enemy->transform().Children())
        fires += child->gameObject->name == "Flame";
    EXPECT_EQ(fires, 1);
    EXPECT_EQ(w.Roots("NumCrit").size(), 0u) << "burn ticks are plain numbers";
}

TEST(EnemyBase, ABurnTickCancelsAKnockBack) {
    EnemyWorld w(kFixedStep);
    EnemyBase* enemy = w.SpawnActive(kBrute);
    enemy->Damage_Melee(1, 0.3f, false);
    // One step has used 0.25 of the push. The remaining 0.5 of travel is lost when the burn tick
    // sets the speed to its own zero punch.
    w.Frames(1);
    float x = enemy->transform().Position().x;
    enemy->Flame(1);
    w.Frames(10);
    EXPECT_EQ(enemy->curSpeed, 0);
    EXPECT_FLOAT_EQ(enemy->transform().Position().x, x);
}

TEST(EnemyBase, AStoppedEnemyNeitherAttacksNorBurnsNorDiesNorWakes) {
    EnemyWorld w;
    EnemyBase* active = w.SpawnActive(kThug);
    EnemyBase* asleep = w.Spawn(kThug, 60);
    active->Stop();
    asleep->Stop();
    active->Flame(5);
    float hp = active->curHp;
    std::set<std::string> seen;
    for (int i = 0; i < 240; ++i) {
        w.Frames(1);
        seen.insert(active->state);
    }
    EXPECT_EQ(seen, std::set<std::string>{"_Idle"});
    EXPECT_EQ(active->curHp, hp) << "keeps burning without damage";
    EXPECT_TRUE(active->IsBurning());

    active->Damage_Melee(1000, 0, false);
    // The sleeper at 60 is now two units from the camera and would wake if it had not been
    // stopped.
    Battle::State()->camPosX = 58;
    w.Seconds(1);
    EXPECT_EQ(active->curHp, 0) << "direct hits still land";
    // The stopped enemy stays at zero health without dying, so it remains listed and no kill is
    // counted.
    EXPECT_TRUE(w.Listed(active));
    EXPECT_FALSE(asleep->isActive);
    EXPECT_EQ(w.lm->curKill, 0);
}

TEST(EnemyBase, DeathPaysFourFifthsCountsOnceAndThrowsHeadBonesAndThreeNotes) {
    struct Case {
        int entry;
        int reward;
    };
    // The rewards are four fifths of the full sums: 16 of 20 and 88 of 110.
    for (const Case& c : {Case{kThug, 16}, Case{kBrute, 88}}) {
        EnemyWorld w;
        // Starting from 100 shows that the reward is added to the balance and does not replace it.
        w.gm->green = 100;
        EnemyBase* enemy = w.SpawnActive(c.entry);
        enemy->Damage_Melee(10000, 0, false);
        w.Frames(1);  // dies and is freed
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(w.gm->green, 100 + c.reward);
        EXPECT_EQ(w.lm->curKill, 1);
        EXPECT_EQ(w.Out("green"), 3);
        EXPECT_EQ(w.Out("die_fx"), 1);
        std::vector<GameObject*> heads = w.Roots("Head");
        ASSERT_EQ(heads.size(), 1u);
        // The sprite path includes the template's name, so each kind of enemy must throw its own
        // head.
        EXPECT_EQ(heads[0]->GetComponent<platform::SpriteRenderer>()->sprite->path,
                  "Enemies/" + w.templates[c.entry].name + "/Head");
        EXPECT_EQ(w.Roots("Bone_1").size(), 1u);
        EXPECT_EQ(w.Roots("Bone_2").size(), 1u);
        // A further second would expose a death that was paid or counted twice.
        w.Seconds(1);
        EXPECT_EQ(w.lm->curKill, 1);
        EXPECT_EQ(w.gm->green, 100 + c.reward);
    }
}

// A kill's reward on a balance near the int limit stops at the limit instead of wrapping negative.
TEST(EnemyBase, DeathRewardStopsAtTheMoneyLimit) {
    EnemyWorld w;
    // Only 5 are left below the limit and the brute pays 88, so a plain sum would overflow.
    w.gm->green = INT_MAX - 5;
    w.SpawnActive(kBrute)->Damage_Melee(10000, 0, false);
    w.Frames(1);
    EXPECT_EQ(w.gm->green, INT_MAX);
}

TEST(EnemyBase, FreeRemovesTheLastListingAndDestroysOnce) {
    EnemyWorld w;
    EnemyBase* a = w.Spawn(kThug, 40);
    EnemyBase* b = w.Spawn(kThug, 45);
    Battle::State()->enemyArr.push_back(a);  // listed twice: the later listing goes
    platform::Ref<GameObject> object = a->gameObject;
    a->Free();
    // The second call must do nothing. If it removed a listing too, the earlier entry would go and
    // leave b alone in the list.
    a->Free();
    ASSERT_EQ(Battle::State()->enemyArr.size(), 2u);
    EXPECT_EQ(Battle::State()->enemyArr[0], a);
    EXPECT_EQ(Battle::State()->enemyArr[1], b);
    // The leftover entry is taken out by hand before the frame destroys the object it points to.
    Battle::State()->enemyArr.erase(Battle::State()->enemyArr.begin());
    w.Frames(1);
    EXPECT_EQ(object.Get(), nullptr);

    Battle::State()->enemyArr.clear();  // not listed: destroyed all the same
    platform::Ref<GameObject> unlisted = b->gameObject;
    b->Free();
    w.Frames(1);
    EXPECT_EQ(unlisted.Get(), nullptr);
}

TEST(EnemyBase, AnEnemyDestroyedWithoutFreeLeavesTheList) {
    EnemyWorld w;
    EnemyBase* a = w.Spawn(kThug, 40);
    EnemyBase* b = w.Spawn(kThug, 45);
    w.engine.Destroy(a->gameObject);
    w.Frames(2);
    // Destroying the object directly skips Free, so the enemy has to drop its own entry; otherwise
    // the list would keep a pointer to a dead object.
    ASSERT_EQ(Battle::State()->enemyArr.size(), 1u);
    EXPECT_EQ(Battle::State()->enemyArr[0], b);
}

TEST(EnemyBase, TheNearestActiveFrontEdgeIsTheEnemyPosition) {
    EnemyWorld w;
    // Set before the spawns, so that all three stand within waking distance from the start.
    Battle::State()->camPosX = 21;
    EnemyBase* near = w.Spawn(kThug, 22);
    w.Spawn(kBrute, 24);
    w.Spawn(kThug, 18)->Stop();  // closer, but out of the fight
    w.Frames(2);
    float front = near->front_point->transform.Position().x;
    // The front point lies to the left of the enemy's own position, and it is this edge, not the
    // position of 22, that is reported.
    EXPECT_LT(front, 22);
    EXPECT_FLOAT_EQ(Battle::State()->enPos, front);
}

TEST(Claws, TurnsByAWholeNumberOfDegreesFromMinus40To39AndGoesAtTheScratchEnd) {
    EnemyWorld w;
    EnemyBase* enemy = w.Spawn(kThug, 40);
    std::set<int> angles;
    std::vector<platform::Ref<GameObject>> made;
    // With 80 possible angles, 2000 draws average 25 for each, so it is close to certain that
    // every angle, both ends included, turns up.
    for (int i = 0; i < 2000; ++i) {
        GameObject* claws = w.engine.Instantiate(enemy->clawsTemplate, {40, 0, 0});
        float angle = claws->transform.localRotation;
        ASSERT_EQ(angle, std::round(angle));
        angles.insert(static_cast<int>(angle));
        made.push_back(claws);
    }
    EXPECT_EQ(*angles.begin(), -40);
    EXPECT_EQ(*angles.rbegin(), 39);
    EXPECT_EQ(angles.size(), 80u);
    // The scratch lasts 0.25 s, and two more frames allow for its end being noticed and the object
    // being destroyed.
    w.Seconds(0.25f + 2 * kFrame);
    EXPECT_TRUE(std::all_of(made.begin(), made.end(), [](auto& ref) { return !ref.Get(); }));
}
