/*
 * Checks the player fighter from the outside: stats, running and closing in, queued special
 * attacks, punches, kick, pistol, damage and death. Each test builds a HeroScene, shapes the game
 * state on it, starts the fight, then advances frames or seconds and reads back position, clip,
 * health and the list of recorded hits. The distance in Battle::State()->enPos decides whether the
 * hero runs, steps in or stands, while the added enemies are what he can strike, so most tests set
 * both. Scenes share singletons and the global clock, log and random source, so each scene must be
 * gone before the next is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "battle/Battle.h"
#include "battle/BattleState.h"
#include "content/EnemyTemplates.h"
#include "enemies/EnemyBase.h"
#include "fighters/HeroScene.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "platform/TextRenderer.h"
#include "platform/Time.h"

using hero_test::HeroScene;
using hero_test::Hit;
using State = PlayerController::State;

namespace {

// A punch may play either of two clips, so tests that only need to know he is punching accept
// both.
bool IsPunchClip(const std::string& clip) {
    return clip == "Player_Attack" || clip == "Player_Attack2";
}

// The clips the hero shows, one entry per change.
std::vector<std::string> ClipsUntil(HeroScene& s, const std::function<bool()>& done,
                                    int maxFrames = 600) {
    // Starts with the clip already showing, so index 0 is the state before anything happens. The
    // clip is sampled once after each frame and before done is asked again, which means the clip
    // that satisfies done is still recorded as the last entry. The same clip played twice in a row
    // gives one entry.
    std::vector<std::string> clips{s.Clip()};
    for (int i = 0; i < maxFrames && !done(); ++i) {
        s.Frames(1);
        if (s.Clip() != clips.back()) clips.push_back(s.Clip());
    }
    return clips;
}

// Reads the text of the damage number now in the scene. A missing object or text gives "(none)",
// which lets a test tell no number at all apart from a shown "0".
std::string ShownNumber(platform::Engine& engine) {
    platform::GameObject* number = engine.Find("NumDamag");
    auto* txt = number ? number->GetComponentInChildren<platform::TextRenderer>(true) : nullptr;
    return txt ? txt->text : "(none)";
}

}  // namespace

// ---- stats --------------------------------------------------------------------------------------

struct StatsCase {
    const char* name;
    // Copied over the first entries of the game state's own list. Id 2 feeds crit: 10 bought gives
    // 10 + 5 = 15 in the second case.
    std::vector<int> upgrade;  // ids 0-4
    int headID, bodyID, weaponID;
    float maxHp;
    int power, crit, legPower, gunPower, armor;
};

TEST(PlayerStats, ComeFromUpgradesAndWornItems) {
    const StatsCase cases[] = {
        {"fresh game", {0, 0, 0, 0, 0}, 1, 1, 1, 267, 16, 5, 39, 78, 7},
        {"bought and dressed", {3, 5, 10, 2, 1}, 4, 6, 10, 584, 91, 15, 65, 101, 23},
    };
    for (const StatsCase& c : cases) {
        HeroScene s;
        std::copy(c.upgrade.begin(), c.upgrade.end(), s.gm->upgrade.begin());
        s.gm->headID = c.headID;
        s.gm->bodyID = c.bodyID;
        s.gm->weaponID = c.weaponID;
        s.Begin();
        EXPECT_EQ(s.hero->MaxHp(), c.maxHp) << c.name;
        // A fight begins at full health, so current and maximum health share one expected value.
        EXPECT_EQ(s.hero->CurHp(), c.maxHp) << c.name;
        EXPECT_EQ(s.hero->Power(), c.power) << c.name;
        EXPECT_EQ(s.hero->Crit(), c.crit) << c.name;
        EXPECT_EQ(s.hero->LegPower(), c.legPower) << c.name;
        EXPECT_EQ(s.hero->GunPower(), c.gunPower) << c.name;
        EXPECT_EQ(s.hero->Armor(), c.armor) << c.name;
    }
}

TEST(PlayerStats, StatsLineOnlyAtTheFirstLevelAndCoffeeDoublesTheFactor) {
    struct Case {
        int curLevel;
        bool isCoffee;
        bool logged;
        int x2factor;
    };
    for (const Case c : {Case{0, false, true, 1}, Case{1, true, false, 2}}) {
        HeroScene s;
        s.gm->curLevel = c.curLevel;
        s.gm->isCoffee = c.isCoffee;
        // Emptied before Begin so that a stats line left by an earlier scene cannot satisfy the
        // search.
        platform::Log::Clear();
        const bool echoed = platform::Log::Echoes();
        // Echo is forced on while stderr is captured. With echo off the terminal would be empty
        // anyway and the check below would prove nothing about debug lines. The old setting is put
        // back afterwards because the log is shared with the other tests.
        platform::Log::SetEcho(true);
        ::testing::internal::CaptureStderr();
        s.Begin();
        const std::string terminal = ::testing::internal::GetCapturedStderr();
        platform::Log::SetEcho(echoed);
        const auto& lines = platform::Log::Lines();
        bool logged =
            std::find(lines.begin(), lines.end(), " HP: 267, Dmg: 16, Arm: 7") != lines.end();
        EXPECT_EQ(logged, c.logged) << c.curLevel;
        EXPECT_EQ(terminal.find("HP:"), std::string::npos) << "a debug line, kept off the terminal";
        EXPECT_EQ(s.hero->x2factor, c.x2factor) << c.curLevel;
    }
}

// ---- movement -----------------------------------------------------------------------------------

TEST(PlayerMovement, RunsWhileNoEnemyIsActiveAndLeadsTheCamera) {
    HeroScene s;
    s.Begin();
    ASSERT_TRUE(s.RunUntil([&] { return s.hero->CurrentState() == State::Run; }));
    EXPECT_EQ(s.Clip(), "Player_Run");
    EXPECT_FALSE(s.hero->isStep);
    float x0 = s.X();
    // Half a second holds 25 steps of 0.02 s, and at 0.25 units a step he covers 6.25 units.
    s.Seconds(0.5f);  // 25 fixed steps
    EXPECT_NEAR(s.X() - x0, 25 * 0.25f, 1e-3f);
    EXPECT_GE(Battle::State()->camPosX, s.X() + 2 - 1e-4f);
}

TEST(PlayerMovement, StopsRunningFourBeforeAndStandsTwoBeforeTheNearestEnemy) {
    HeroScene s;
    s.Begin();
    ASSERT_TRUE(s.RunUntil([&] { return s.hero->CurrentState() == State::Run; }));
    // enPos is the enemy's front edge, and the enemy itself is placed half a unit behind it. All
    // distances below are measured to the edge, not to the enemy's centre.
    float front = s.X() + 12;
    Battle::State()->enPos = front;
    s.AddEnemy(front + 0.5f);
    ASSERT_TRUE(s.RunUntil([&] { return s.hero->CurrentState() != State::Run; }));
    EXPECT_LE(front - s.X(), 4.0f);
    // He moves 0.25 a step and stops at the first step that brings him within 4, so the remaining
    // distance lies above 3.75. A smaller value would mean he ran on for a further step.
    EXPECT_GT(front - s.X(), 4.0f - 0.25f);

    bool stepped = false;
    float closest = front - s.X();
    for (int i = 0; i < 120; ++i) {
        s.Frames(1);
        // Counts only when the legs are enabled in the same frame as isStep, so sliding forward
        // without the leg animation would not pass.
        if (s.hero->isStep) stepped = stepped || s.legs->Enabled();
        closest = std::min(closest, front - s.X());
    }
    EXPECT_TRUE(stepped) << "closes in with his legs stepping";
    EXPECT_NEAR(s.X(), front - 2, 1e-4f);
    // A closing step is 0.125 long, so the nearest he may come is 2 - 0.125 = 1.875 before being
    // set back to 2.
    EXPECT_GE(closest, 2 - 0.125f - 1e-4f) << "at most one step past, put back on the next";
    EXPECT_FALSE(s.hero->isStep);
    EXPECT_FALSE(s.legs->Enabled());
    EXPECT_TRUE(IsPunchClip(s.Clip())) << s.Clip();
}

// ---- decisions at clip ends ---------------------------------------------------------------------

TEST(PlayerDecisions, OrdersWaitForTheRunAndPlayOldestFirst) {
    HeroScene s;
    s.Begin();
    ASSERT_TRUE(s.RunUntil([&] { return s.hero->CurrentState() == State::Run; }));
    s.hero->AddSuperAttack(SuperAttackName::Leg);
    s.hero->AddSuperAttack(SuperAttackName::Pistol);
    // Long enough for queued orders to play if running did not hold them back. Both stay in the
    // queue, and the leg button is not reloading yet, because the reload starts with the attack
    // and not with the order.
    s.Seconds(1.5f);
    EXPECT_EQ(s.hero->CurrentState(), State::Run);
    EXPECT_EQ(s.hero->QueuedAttacks(), 2u);
    EXPECT_NE(s.btnLeg->Describe(), "reloading");

    // Only now is there something to fight. Six units ahead is still beyond the stopping distance
    // of 4, so the recording opens with the run clip and then shows the orders in the sequence
    // they were given.
    float front = s.X() + 6;
    Battle::State()->enPos = front;
    s.AddEnemy(front + 0.5f);
    auto clips = ClipsUntil(s, [&] { return IsPunchClip(s.Clip()); });
    // Must stop the test when too few clips were seen, since the lines below index up to 2.
    ASSERT_GE(clips.size(), 3u);
    EXPECT_EQ(clips[0], "Player_Run");
    EXPECT_EQ(clips[1], "Player_LegAttack");
    EXPECT_EQ(clips[2], "Player_Pistol");
    EXPECT_TRUE(IsPunchClip(clips.back()));
    EXPECT_EQ(s.hero->QueuedAttacks(), 0u);
    EXPECT_EQ(s.btnLeg->Describe(), "reloading");
    EXPECT_EQ(s.btnPistol->Describe(), "reloading");
}

TEST(PlayerDecisions, IdlesWithNoListedEnemyAndStopEndsTheFight) {
    HeroScene s;
    Battle::State()->enPos = 2;  // stands, but nobody is listed
    s.Begin(0);
    s.Seconds(1.5f);
    EXPECT_EQ(s.Clip(), "Player_Idle");

    s.AddEnemy(2.5f);
    ASSERT_TRUE(s.RunUntil([&] { return !s.hits.empty(); }));
    s.hero->Stop();
    // Cleared after Stop, so only hits landed once the fight has ended can fail the check. The
    // enemy stays within reach all the while, which means the silence comes from Stop and not from
    // a lack of targets.
    s.hits.clear();
    float x = s.X();
    s.Seconds(2);
    EXPECT_TRUE(s.hits.empty());
    EXPECT_EQ(s.X(), x);
    EXPECT_EQ(s.Clip(), "Player_Idle");
    EXPECT_FALSE(s.legs->Enabled());
}

// ---- punch --------------------------------------------------------------------------------------

TEST(PlayerPunch, CritAndCoffeeRules) {
    struct Case {
        const char* name;
        int critUpgrade;  // crit = upgrade + 5
        bool isCoffee;
        bool stopCoffee;
        int n;
        bool isCrit;
    };
    // Base power is 16. An upgrade of 95 makes crit 100, so each punch triples to 48, and coffee
    // does not raise that to 96. An upgrade of -5 makes crit 0, leaving 16 plain or 16 * 2 = 32
    // with coffee, which is also flagged as a crit.
    const Case cases[] = {
        {"crit 100", 95, false, false, 48, true},
        {"crit 100 with coffee stays x3", 95, true, false, 48, true},
        {"plain", -5, false, false, 16, false},
        {"coffee doubles and shows as crit", -5, true, false, 32, true},
        {"coffee over", -5, true, true, 16, false},
    };
    for (const Case& c : cases) {
        HeroScene s;
        s.gm->upgrade[2] = c.critUpgrade;
        s.gm->isCoffee = c.isCoffee;
        s.StandBeforeEnemy();
        if (c.stopCoffee) s.hero->StopCoffe();
        // Waits for several punches so the rule is seen to hold on each of them and not just on
        // the first.
        ASSERT_TRUE(s.RunUntil([&] { return s.hits.size() >= 3; }, 900)) << c.name;
        for (const Hit& h : s.hits) {
            EXPECT_EQ(h.n, c.n) << c.name;
            EXPECT_FLOAT_EQ(h.punch, 0.3f) << c.name;
            EXPECT_EQ(h.isCrit, c.isCrit) << c.name;
        }
    }
}

TEST(PlayerPunch, FivePercentCritIsAboutOneInTwenty) {
    HeroScene s;
    s.StandBeforeEnemy();
    // Seeded after the scene is set up, so random draws used by the setup do not shift the
    // sequence. At 5 percent, 2000 punches should give about 100 crits, and the bounds of 60 and
    // 140 sit roughly four standard deviations away.
    platform::Random::Seed(7);
    for (int i = 0; i < 2000; ++i) s.hero->Melee_Attack();
    int crits = static_cast<int>(
        std::count_if(s.hits.begin(), s.hits.end(), [](const Hit& h) { return h.isCrit; }));
    EXPECT_GT(crits, 60);
    EXPECT_LT(crits, 140);
}

TEST(PlayerPunch, HitsTheNearestTaggedEnemyInReachOrMisses) {
    {
        // One scene at a time: the game state is a singleton.
        HeroScene s;
        Battle::State()->enPos = 2;
        s.Begin(0);
        s.AddEnemy(3.5f);
        // Added second on purpose: picking the first listed enemy would strike the one at 3.5
        // instead. The untagged one at 2.0 is closer still and must be passed over.
        auto* nearest = s.AddEnemy(2.5f);
        s.AddEnemy(2.0f, hero_test::kHeroY, false);  // an untagged area in front
        s.hero->Melee_Attack();
        ASSERT_EQ(s.hits.size(), 1u);
        EXPECT_EQ(s.hits[0].enemy, nearest);
    }
    HeroScene far;
    Battle::State()->enPos = 2;
    far.Begin(0);
    far.AddEnemy(7);  // listed but out of reach
    far.hero->Melee_Attack();
    EXPECT_TRUE(far.hits.empty());
}

// Where the hero stands to fight (two to three units before the nearest enemy's front edge), his
// fist reaches that edge at the frame the punch lands, the rarer uppercut too.
TEST(PlayerPunch, TheFistReachesTheEnemyItHits) {
    // Different seeds let different punch clips come up, and the three edges span the standing
    // range, giving 24 scenes in all.
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u})
        for (float edge : {2.0f, 2.5f, 3.0f}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", edge " + std::to_string(edge));
            platform::Random::Seed(seed);
            HeroScene s;
            Battle::State()->enPos = edge;
            s.Begin(0);
            s.AddEnemy(edge + 0.5f);
            ASSERT_TRUE(s.RunUntil([&] { return !s.hits.empty(); }));
            const platform::Transform& fist = s.hero->weapon->transform();
            // Right-hand edge of the fist: its centre plus half its scaled width. RunUntil stops
            // in the frame the hit is recorded, so this is the pose at impact. For an edge at 2.0
            // the fist must end between 1.65 and 2.8.
            float front = fist.Position().x + s.hero->weapon->Size().x * fist.LossyScale().x / 2;
            EXPECT_GE(front, edge - 0.35f) << s.Clip() << ": short of the enemy";
            EXPECT_LE(front, edge + 0.8f) << s.Clip() << ": through the enemy";
        }
}

// ---- kick and pistol ----------------------------------------------------------------------------

TEST(PlayerKick, HitsEveryEnemyInReachUpToSeven) {
    struct Case {
        int inReach;
        size_t hit;
    };
    // Nine enemies stand from 2.5 to 3.7, all within reach, yet only seven are struck.
    for (const Case c : {Case{1, 1}, Case{3, 3}, Case{9, 7}}) {
        HeroScene s;
        Battle::State()->enPos = 2;
        s.Begin(0);
        std::set<EnemyBase*> reachable;
        for (int i = 0; i < c.inReach; ++i) reachable.insert(s.AddEnemy(2.5f + 0.15f * i));
        auto* far = s.AddEnemy(9);
        // Inside the reach but farther from its centre than the enemies, so it takes no slot.
        auto* untagged = s.AddEnemy(0.3f, hero_test::kHeroY, false);
        s.hero->AddSuperAttack(SuperAttackName::Leg);
        ASSERT_TRUE(s.RunUntil([&] { return !s.hits.empty(); })) << c.inReach;
        // One more frame, so that a second strike on the same enemies would show up in the counts
        // below.
        s.Frames(1);

        EXPECT_EQ(s.hits.size(), c.hit) << c.inReach;
        std::set<EnemyBase*> struck;
        std::set<float> punches;
        for (const Hit& h : s.hits) {
            EXPECT_TRUE(reachable.count(h.enemy)) << c.inReach;
            EXPECT_NE(h.enemy, far);
            EXPECT_NE(h.enemy, untagged);
            EXPECT_EQ(h.n, s.hero->LegPower());
            EXPECT_TRUE(h.isCrit);
            EXPECT_GE(h.punch, 0.4f);
            EXPECT_LE(h.punch, 0.6f);
            struck.insert(h.enemy);
            punches.insert(h.punch);
        }
        EXPECT_EQ(struck.size(), s.hits.size()) << "each enemy once";
        // A single hit can have only one knock-back value, so variety is asked for only when
        // several enemies were struck.
        if (c.hit > 1) {
            EXPECT_GT(punches.size(), 1u) << "a knock-back drawn per enemy";
        }
    }
}

TEST(PlayerPistol, ShootsTheNearestAndRecoilsThenStepsBackIn) {
    HeroScene s;
    s.StandBeforeEnemy();
    s.hero->AddSuperAttack(SuperAttackName::Pistol);
    ASSERT_TRUE(s.RunUntil([&] { return s.Clip() == "Player_Pistol" && !s.hits.empty(); }));
    ASSERT_EQ(s.hits.size(), 1u);
    EXPECT_EQ(s.hits[0].n, 78);
    EXPECT_FLOAT_EQ(s.hits[0].punch, 0.5f);
    EXPECT_TRUE(s.hits[0].isCrit);

    // Tracks the furthest point back over the next 30 frames, because he returns by himself and a
    // single late sample could miss the recoil.
    float lowest = s.X();
    for (int i = 0; i < 30; ++i) {
        s.Frames(1);
        lowest = std::min(lowest, s.X());
    }
    EXPECT_LT(lowest, -1.0f) << "slides back";
    EXPECT_GT(lowest, -1.45f);
    s.Seconds(1.5f);
    EXPECT_NEAR(s.X(), 0, 1e-4f) << "back at his place";
}

// ---- being hit and death ------------------------------------------------------------------------

TEST(PlayerHurt, HitsGoThroughArmourAndKnockBack) {
    struct Case {
        int n;
        float punch;
        int dmg;
    };
    // Armour 7, health 267.
    for (const Case c : {Case{30, 0.3f, 23}, Case{7, 0.3f, 0}, Case{2, 0.2f, 0}}) {
        HeroScene s;
        s.StandBeforeEnemy();
        s.hero->Damage_Physical(c.n, c.punch);
        EXPECT_EQ(s.hero->CurHp(), 267 - c.dmg) << c.n;
        EXPECT_EQ(ShownNumber(s.engine), std::to_string(c.dmg)) << c.n;
        EXPECT_FLOAT_EQ(s.hpLine->fillAmount, (267.0f - c.dmg) / 267.0f) << c.n;
        float x = s.X();
        s.Frames(6);
        EXPECT_LT(s.X(), x - 0.2f) << "knocked back even by a hit the armour stops: " << c.n;
        EXPECT_TRUE(s.hero->isActive);
    }
}

// Assist mode: the enemy's hit is cut to 60 % before the armour takes its share, and what is left
// is what the number shows; a hit the armour stops still does nothing.
TEST(PlayerHurt, AssistModeCutsEveryHitToSixtyPercentBeforeTheArmour) {
    struct Case {
        int n;
        int dmg;
    };
    // Armour 7, health 267.
    for (const Case c : {Case{30, 11}, Case{100, 53}, Case{12, 0}, Case{1, 0}}) {
        HeroScene s;
        // The assist setting is written through s.flow, so that object has to be the live
        // instance.
        ASSERT_EQ(SceneFlow::instance, s.flow);
        s.flow->settings.access.assist = true;
        s.StandBeforeEnemy();
        s.hero->Damage_Physical(c.n, 0.3f);
        EXPECT_EQ(s.hero->CurHp(), 267 - c.dmg) << c.n;
        EXPECT_EQ(ShownNumber(s.engine), std::to_string(c.dmg)) << c.n;
    }
}

TEST(PlayerHurt, KnockBackNeverPullsForward) {
    HeroScene s;
    Battle::State()->enPos = 2.5f;  // neither stepping in nor put back
    s.Begin(0);
    // A hit with no damage and a tiny push, the case where a knock-back could come out with the
    // wrong sign.
    s.hero->Damage_Physical(0, 0.03f);
    s.Seconds(0.2f);
    EXPECT_LE(s.X(), 0);
}

TEST(PlayerDeath, HeroFallsEnemiesStopAndTheLevelIsLeft) {
    struct Case {
        const char* name;
        int isCat;
        bool catInScene;
        float earliest, latest;  // seconds until "Home"
    };
    // The cat only changes the exit when it is both flagged and present; flagged but absent, the
    // wait is the same 3 to 3.5 seconds as when alone.
    const Case cases[] = {
        {"alone", 0, true, 3.0f, 3.5f},
        {"with the cat", 1, true, 0.0f, 5.0f},
        {"cat flag but no cat in the scene", 1, false, 3.0f, 3.5f},
    };
    for (const Case& c : cases) {
        HeroScene s;
        s.gm->isCat = c.isCat;
        if (!c.catInScene) s.lm->cat = nullptr;
        s.StandBeforeEnemy();
        auto* other = s.AddEnemy(4);
        Battle::State()->GameplayStart();
        // Both speeds are raised first, so that finding them at 1 afterwards shows death resets
        // them.
        platform::Time::SetTimeScale(1.8f);
        s.body->SetSpeed(1.8f);
        s.Frames(1);

        s.hero->Damage_Physical(100000, 0.1f);
        EXPECT_EQ(ShownNumber(s.engine), "267") << c.name << ": at most maxHp";
        EXPECT_EQ(s.hero->CurHp(), 0) << c.name;
        EXPECT_FLOAT_EQ(s.hpLine->fillAmount, 0) << c.name;
        EXPECT_TRUE(s.hero->isDie) << c.name;
        EXPECT_FALSE(s.hero->isActive) << c.name;
        EXPECT_FALSE(Battle::State()->isGameplayStart) << c.name;
        EXPECT_EQ(platform::Time::timeScale(), 1) << c.name;
        EXPECT_FALSE(s.lm->isSpeedAvailable) << c.name;
        EXPECT_EQ(s.Clip(), "Death") << c.name;
        EXPECT_EQ(s.body->Speed(), 1) << c.name;
        EXPECT_FALSE(s.legs->Enabled()) << c.name;
        for (EnemyBase* e : EnemyBase::Listed()) EXPECT_FALSE(e->isActive) << c.name;
        // Checked directly as well, since the loop above sees only enemies that are still listed.
        EXPECT_FALSE(other->isActive);

        // The number from the fatal hit is removed first; otherwise it would still be found and
        // hide whether the later hit made a new one.
        s.engine.Destroy(s.engine.Find("NumDamag"));
        s.Frames(1);
        s.hero->Damage_Physical(50, 0.5f);
        EXPECT_EQ(ShownNumber(s.engine), "(none)") << c.name << ": hits after death are ignored";

        float t0 = platform::Time::time();
        ASSERT_TRUE(s.RunUntil([&] { return s.engine.ActiveScene() == "Home"; }, 600)) << c.name;
        float waited = platform::Time::time() - t0;
        EXPECT_GE(waited, c.earliest) << c.name;
        EXPECT_LE(waited, c.latest) << c.name;
    }
}

// ---- reach against the real enemy figures -------------------------------------------------------

TEST(PlayerReach, TakesInEveryLaneFromWhereHeStandsToWhereHeStillPunches) {
    struct Case {
        float frontDistance;
        bool reached;
    };
    const platform::Template thug = content::EnemyTemplates().front();
    for (int lane = 0; lane < 8; ++lane) {
        for (const Case c : {Case{2, true}, Case{3.45f, true}, Case{4.6f, false}}) {
            HeroScene s;
            Battle::State()->enPos = 2;
            s.Begin(0);
            // Lanes run downwards from y = -0.6 for lane 0 to y = -2.0 for lane 7, so the reach is
            // tried over the whole height of the field.
            platform::GameObject* go = s.engine.Instantiate(thug, {0, lane * -0.2f - 0.6f});
            auto* enemy = go->GetComponent<EnemyBase>();
            enemy->Init(lane, 0);
            float front = enemy->front_point->transform.Position().x;
            // Shifts the enemy by the gap between where its front point is and where it should be,
            // so distances hold whatever the figure's width. With the front at -0.5 and a wanted
            // distance of 2, it moves by 2.5.
            go->transform.localPosition.x += c.frontDistance - front;
            float hp = enemy->curHp;
            s.hero->Melee_Attack();
            // This enemy is built from a content template, so a drop in its health is the sign
            // that the punch landed.
            EXPECT_EQ(enemy->curHp < hp, c.reached) << "lane " << lane << " at " << c.frontDistance;
        }
    }
}
