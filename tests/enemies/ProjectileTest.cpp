// The thrown objects through real frames: bottles and bombs onto the hero, the cat's grenade onto
// the enemies, the doctor's syringe.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/ProjectileTemplates.h"
#include "enemies/Bottle.h"
#include "enemies/Syringe.h"
#include "fighters/Grenade.h"
#include "support/BattleBench.h"

using bench::BattleBench;
using platform::GameObject;
using platform::Vec3;

namespace {

constexpr int kBottleSound = 33;
constexpr int kBlastSound = 10;
constexpr float kStep = 0.02f;

struct Sample {
    float time;
    Vec3 at;
};

// Runs frames until the thrown object is gone, noting where it was after each frame; the last
// sample is the frame it went.
std::vector<Sample> Fly(BattleBench& b, GameObject* thrown, float maxSeconds = 3) {
    platform::Ref<GameObject> ref(thrown);
    std::vector<Sample> path;
    b.RunUntil(
        [&] {
            bool gone = !ref || ref->IsDestroyed();
            path.push_back({b.Now(), gone ? Vec3{} : ref->transform.Position()});
            return gone;
        },
        maxSeconds);
    return path;
}

// The height of the flown path where it crossed x, between the two samples either side.
float HeightAt(const std::vector<Sample>& path, float x) {
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        Vec3 p = path[i - 1].at, q = path[i].at;
        if ((p.x - x) * (q.x - x) <= 0 && p.x != q.x)
            return p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x);
    }
    return NAN;
}

// Where the object was at (the first frame from) a time.
Vec3 At(const std::vector<Sample>& path, float time) {
    for (const Sample& s : path)
        if (s.time >= time) return s.at;
    return {};
}

int HeroArmor(const BattleBench& b) {
    return b.hero->Armor();
}

}  // namespace

// ---- bottles and bombs --------------------------------------------------------------------------

TEST(BottleFlight, ArcsOntoTheHeroInOneSecondFromAnyDistance) {
    struct Case {
        const char* name;
        bool bomb;
        float distance;
    };
    const Case cases[] = {{"bottle from 6", false, 6},
                          {"bottle from 12", false, 12},
                          {"bomb from 6", true, 6},
                          {"bomb from 12", true, 12}};
    for (const Case& c : cases) {
        BattleBench b(0);
        b.Begin();
        const Vec3 start{c.distance, 0.4f, 0};
        GameObject* go = b.engine.Instantiate(
            c.bomb ? content::BombTemplate() : content::BottleTemplate(), start);
        go->GetComponent<Bottle>()->Init(start, 30);
        float thrown = b.Now();
        float hp = b.hero->CurHp();

        std::vector<Sample> path = Fly(b, go);
        float flight = path.back().time - thrown;
        EXPECT_GE(flight, 1.0f) << c.name;
        EXPECT_LE(flight, 1.0f + kStep + bench::kFrame) << c.name;
        // Halfway in time it is halfway across, so the far throw moves twice as fast.
        EXPECT_NEAR(At(path, thrown + 0.5f).x, c.distance / 2, 0.1f + c.distance * kStep) << c.name;
        // Through the hand, 2 above it halfway to the hero, and down at -0.5 where he stands.
        Vec3 last = path[path.size() - 2].at;
        float target = (last.x - kStep * c.distance) / (1 - kStep);  // a step on from the last
        EXPECT_NEAR(target, 0, 0.2f) << c.name;
        EXPECT_NEAR(HeightAt(path, (c.distance + target) / 2), start.y + 2, 0.02f) << c.name;
        EXPECT_NEAR(HeightAt(path, c.distance - 0.01f), start.y, 0.05f) << c.name;
        EXPECT_NEAR(last.y, -0.5f, 0.05f + c.distance * kStep * 4) << c.name;

        EXPECT_FLOAT_EQ(b.hero->CurHp(), hp - (30 - HeroArmor(b))) << c.name;
        EXPECT_FLOAT_EQ(b.hero->curSpeed, 0) << c.name << ": no knock-back";
        EXPECT_EQ(b.Out("bottle_fx").size(), 1u) << c.name << ": the same burst";
        EXPECT_EQ(b.Played(kBottleSound), !c.bomb) << c.name << ": only glass rings";
    }
}

TEST(BottleFlight, ThrownFromWhereTheHeroStandsLandsAtOnce) {
    for (float behind : {0.2f, 1.5f}) {  // the hero's x give or take 0.2 is aimed at
        BattleBench b(3);
        b.Begin();
        const Vec3 start{3 - behind, 0.4f, 0};
        GameObject* go = b.engine.Instantiate(content::BottleTemplate(), start);
        go->GetComponent<Bottle>()->Init(start, 30);
        float thrown = b.Now();
        std::vector<Sample> path = Fly(b, go);
        EXPECT_LE(path.back().time - thrown, kStep + bench::kFrame) << behind;
        EXPECT_LT(b.hero->CurHp(), b.hero->MaxHp()) << behind;
    }
}

TEST(BottleFlight, SpinsItsPictureOnly) {
    BattleBench b(0);
    b.Begin();
    GameObject* go = b.engine.Instantiate(content::BottleTemplate(), Vec3{8, 0.4f, 0});
    go->GetComponent<Bottle>()->Init({8, 0.4f, 0}, 30);
    b.Seconds(0.2f);
    EXPECT_FLOAT_EQ(go->transform.localRotation, 0);
    float spin = std::fmod(go->transform.Find("Img")->localRotation, 360.0f);
    EXPECT_NEAR(spin, std::fmod(20.0f * 10, 360.0f), 20.5f) << "20 degrees a fixed step";
}

// ---- grenades -----------------------------------------------------------------------------------

TEST(GrenadeFlight, ArcsFourUnitsHighAndBlastsWhereItWasAimed) {
    struct Case {
        float distance;
        float flight;  // one second less the half unit it starts ahead
    };
    for (const Case c : {Case{5, 0.9f}, Case{10, 0.95f}}) {
        BattleBench b(0);
        b.Begin();
        const Vec3 start{0.3f, 0, 0}, finish{0.3f + c.distance, -1.2f, 0};
        GameObject* go = b.engine.Instantiate(content::GrenadeTemplate(), start);
        go->GetComponent<Grenade>()->Init(start, finish, 50);
        float thrown = b.Now();

        std::vector<Sample> path = Fly(b, go);
        float flight = path.back().time - thrown;
        EXPECT_GE(flight, c.flight) << c.distance;
        EXPECT_LE(flight, c.flight + kStep + bench::kFrame) << c.distance;
        EXPECT_NEAR(HeightAt(path, start.x + c.distance / 2), finish.y + 4, 0.02f) << c.distance;
        Vec3 last = path[path.size() - 2].at;
        EXPECT_NEAR(last.x, finish.x, c.distance * kStep + 0.01f) << c.distance;
        EXPECT_NEAR(last.y, finish.y, 0.3f) << c.distance;

        EXPECT_TRUE(b.Played(kBlastSound)) << c.distance;
        EXPECT_TRUE(b.camera->isShake) << c.distance;
        EXPECT_TRUE(b.lm->grenadeFx->IsPlaying()) << c.distance;
        EXPECT_NEAR(b.lm->grenadeFx->transform().Position().x, last.x, c.distance * kStep + 0.01f);
    }
}

TEST(GrenadeBlast, HurtsAtMostTheFiveNearestEnemies) {
    struct Case {
        int enemies;
        int hurt;
    };
    for (const Case c : {Case{1, 1}, Case{3, 3}, Case{5, 5}, Case{7, 5}}) {
        BattleBench b(0);
        b.Begin();
        // Either side of the landing point, each a little farther, each on its own lane; one more
        // out of reach.
        std::vector<EnemyBase*> near;
        for (int i = 0; i < c.enemies; ++i)
            near.push_back(b.Enemy(10 + (i % 2 ? 1 : -1) * 0.4f * (i + 1), i));
        EnemyBase* far = b.Enemy(17);
        const Vec3 start{6, 0, 0}, finish{10, -1.2f, 0};
        GameObject* go = b.engine.Instantiate(content::GrenadeTemplate(), start);
        go->GetComponent<Grenade>()->Init(start, finish, 25);
        Fly(b, go);

        int hurt = 0;
        for (size_t i = 0; i < near.size(); ++i) {
            bool hit = near[i]->curHp == near[i]->maxHp - 25;
            hurt += hit;
            EXPECT_EQ(hit, static_cast<int>(i) < c.hurt) << c.enemies << " enemies, enemy " << i;
        }
        EXPECT_EQ(hurt, c.hurt) << c.enemies;
        EXPECT_EQ(far->curHp, far->maxHp) << "out of the blast";
        EXPECT_EQ(b.Roots("NumCrit").size(), static_cast<size_t>(c.hurt)) << "shown as critical";
    }
}

// ---- syringes -----------------------------------------------------------------------------------

// Thrown from an enemy's depth (20) the flight is measured in the plane of the fight.
TEST(SyringeFlight, ArrivesAtSeventyUnitsASecondWhereverTheHeroWentMeanwhile) {
    struct Case {
        float distance;
        float depth;
        float flight;
    };
    for (const Case c : {Case{7, 0, 0.1f}, Case{7, 20, 0.1f}, Case{14, 20, 0.2f}}) {
        SCOPED_TRACE(c.depth);
        BattleBench b(0);
        b.Begin();
        GameObject* go = b.engine.Instantiate(content::SyringeTemplate(),
                                              Vec3{c.distance, bench::kHeroY, c.depth});
        go->GetComponent<Syringe>()->Init(40, 3);
        float thrown = b.Now();
        float hp = b.hero->CurHp();
        b.Seconds(c.flight / 2);
        b.hero->transform().SetPosition({1.5f, bench::kHeroY, 0});  // knocked back meanwhile
        std::vector<Sample> path = Fly(b, go);

        float flight = path.back().time - thrown;
        EXPECT_GE(flight, c.flight - 1e-4f) << c.distance;
        EXPECT_LE(flight, c.flight + bench::kFrame) << c.distance;
        EXPECT_NEAR(path[path.size() - 2].at.x, 0, c.distance * 0.25f) << "flies to where he was";
        EXPECT_FLOAT_EQ(b.hero->CurHp(), hp - (40 - HeroArmor(b))) << c.distance;
        EXPECT_FLOAT_EQ(b.hero->curSpeed, 0.3f) << c.distance;
        std::vector<GameObject*> sparks = b.Out("hit_fx");
        ASSERT_EQ(sparks.size(), 1u) << c.distance;
        Vec3 spark = sparks[0]->transform.Position();
        EXPECT_LE(std::fabs(spark.x - 1.5f), 0.5f) << "drawn where he is on arrival";
        EXPECT_LE(std::fabs(spark.y - bench::kHeroY), 0.5f);
    }
}
