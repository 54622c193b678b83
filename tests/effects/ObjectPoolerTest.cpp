/*
 * Follows pooled objects from the building of the pool through hand-out, growth and return to the
 * pool's own end. PoolWorld builds a pool from entries the test supplies, while StockedWorld runs
 * the game's pool beside a battle state; both advance one frame in their constructors so that the
 * pool is ready. Spawning takes an object from its kind's queue and Despawn puts it back, with
 * PoolDictionary showing what is waiting and Size how many exist. The links to the pool are
 * static, so they outlast any single world and have to be cleared with it.
 */
#include <gtest/gtest.h>

#include "EffectsWorld.h"
#include "content/EffectTemplates.h"
#include "core/GameManager.h"
#include "effects/IParticleEffect.h"
#include "effects/ObjectPooler.h"
#include "platform/ParticleEffect.h"
#include "platform/Random.h"
#include "support/BattleWorld.h"

using platform::GameObject;
using platform::Log;
using platform::Template;
using platform::Vec3;

namespace effects_test {
namespace {

// A bare object: the pool has to attach its own pooled behaviour.
Template Crate() {
    return {"Crate", [](platform::Engine& e) { return e.CreateObject("Crate"); }};
}

struct PoolWorld : EffectsWorld {
    ObjectPooler* pooler = nullptr;

    explicit PoolWorld(std::vector<PoolObjects> entries) {
        pooler = engine.CreateObject("ObjectPooler")->AddComponent<ObjectPooler>();
        // The entries must be in place before the first step, because the pool is built from them
        // then.
        pooler->Pool = std::move(entries);
        FixedSteps(1);  // the pool builds when the scene starts
    }
    GameObject* Spawn(PooledObjectType tag, Vec3 at = {}, GameObject* parent = nullptr) {
        return pooler->SpawnFromPool(tag, at, 0, parent);
    }
    // Gives null for a kind that has no group, but the "Pool" root itself must already exist.
    GameObject* Group(PooledObjectType tag) {
        platform::Transform* group = engine.Find("Pool")->transform.Find(PooledObjectTypeName(tag));
        return group ? group->gameObject : nullptr;
    }
};

// The game's own pool beside a game state, both started, at the effects' fixed step.
struct StockedWorld : testing_support::BattleWorld {
    ObjectPooler* pooler = nullptr;

    StockedWorld() : BattleWorld(false) {
        frame = kFixedStep;
        // This world does not derive from EffectsWorld, so it has to seed the random generator
        // itself.
        platform::Random::Seed(7);
        pooler = content::MakeObjectPooler(engine);
        Frames(1);
    }
};

// There is a single entry, so Pool[0] in the tests is the green kind.
std::vector<PoolObjects> Crates(int size) {
    return {{PooledObjectType::green, Crate(), size}};
}

TEST(ObjectPooler, BuildsEveryKindSwitchedOffUnderItsGroupAndLinksTheGameState) {
    StockedWorld world;
    ObjectPooler* pooler = world.pooler;

    EXPECT_EQ(ObjectPooler::Instance, pooler);
    EXPECT_EQ(ObjectPooler::pool, pooler);
    GameObject* root = world.engine.Find("Pool");
    ASSERT_NE(root, nullptr);
    for (const PoolObjects& entry : pooler->Pool) {
        std::string name = PooledObjectTypeName(entry.Tag);
        platform::Transform* group = root->transform.Find(name);
        ASSERT_NE(group, nullptr) << name;
        EXPECT_EQ(group->ChildCount(), entry.Size) << name;
        // Nothing has been handed out yet, so the whole stock of each kind is waiting in its
        // queue.
        EXPECT_EQ(pooler->PoolDictionary[entry.Tag].Count(), static_cast<size_t>(entry.Size));
        for (platform::Transform* copy : group->Children()) {
            EXPECT_FALSE(copy->gameObject->ActiveSelf()) << name;
            auto* pooled = copy->gameObject->GetComponent<IPooledObject>();
            ASSERT_NE(pooled, nullptr) << name;
            // Each copy carries its own kind, and it must match the entry it was built from.
            EXPECT_EQ(pooled->PoolType(), entry.Tag) << name;
        }
    }
}

TEST(ObjectPooler, HandsOutAndTakesBackFirstInFirstOut) {
    PoolWorld world(Crates(2));
    GameObject* a = world.Spawn(PooledObjectType::green, {1, 2, 0});
    GameObject* b = world.Spawn(PooledObjectType::green);
    ASSERT_NE(a, b);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(a->transform.Position(), (Vec3{1, 2, 0}));

    // Both crates are out, so the queue holds just these two returns and their order decides who
    // leaves first.
    world.pooler->Despawn(a);
    world.pooler->Despawn(b);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(world.Spawn(PooledObjectType::green), a);
    EXPECT_EQ(world.Spawn(PooledObjectType::green), b);
    // Reuse must not count as growth, so the size is still 2 after four hand-outs.
    EXPECT_EQ(world.pooler->Pool[0].Size, 2);
}

TEST(ObjectPooler, GrowsByOneWhenEmptyAndReusesTheNewcomer) {
    PoolWorld world(Crates(1));
    GameObject* first = world.Spawn(PooledObjectType::green);
    // The only crate is already out, so this call has to make another. The newcomer must be as
    // complete as a stocked copy: active, placed, grouped and tagged.
    GameObject* grown = world.Spawn(PooledObjectType::green, {3, 4, 0});

    ASSERT_NE(grown, nullptr);
    EXPECT_NE(grown, first);
    EXPECT_TRUE(grown->ActiveInHierarchy());
    EXPECT_EQ(grown->transform.Position(), (Vec3{3, 4, 0}));
    EXPECT_EQ(grown->transform.Parent(), &world.Group(PooledObjectType::green)->transform);
    EXPECT_EQ(grown->GetComponent<IPooledObject>()->PoolType(), PooledObjectType::green);
    // The entry's size follows the growth from 1 to 2 and agrees with the number of copies under
    // the group.
    EXPECT_EQ(world.pooler->Pool[0].Size, 2);
    EXPECT_EQ(world.Group(PooledObjectType::green)->transform.ChildCount(), 2);

    world.pooler->Despawn(grown);
    // The first crate is still out, which leaves the newcomer as the one object waiting.
    EXPECT_EQ(world.Spawn(PooledObjectType::green), grown);
    EXPECT_EQ(world.pooler->Pool[0].Size, 2);
}

TEST(ObjectPooler, HandsOutUnderTheCallersParentOrElseItsGroup) {
    PoolWorld world(Crates(2));
    GameObject* holder = world.engine.CreateObject("Holder");
    EXPECT_EQ(world.Spawn(PooledObjectType::green, {}, holder)->transform.Parent(),
              &holder->transform);
    EXPECT_EQ(world.Spawn(PooledObjectType::green)->transform.Parent(),
              &world.Group(PooledObjectType::green)->transform);
}

TEST(ObjectPooler, ReturningOneObjectTwiceStillHandsItOutOnce) {
    PoolWorld world(Crates(1));
    GameObject* a = world.Spawn(PooledObjectType::green);
    world.pooler->Despawn(a);
    // The second return must leave the queue alone. Were the crate queued twice, the last spawn
    // below would give it to a second holder while the first still had it.
    world.pooler->Despawn(a);
    EXPECT_EQ(world.Spawn(PooledObjectType::green), a);
    EXPECT_NE(world.Spawn(PooledObjectType::green), a);
}

TEST(ObjectPooler, WarnsAndGivesNothingForAKindWithoutAnEntry) {
    struct Case {
        PooledObjectType tag;
        const char* line;
    };
    const Case cases[] = {
        {PooledObjectType::die_fx, "PoolObjects with Tag die_fx doesn't exist .."},
        {PooledObjectType::hit_fx, "PoolObjects with Tag hit_fx doesn't exist .."},
        {PooledObjectType::bottle_fx, "PoolObjects with Tag bottle_fx doesn't exist .."},
    };
    // Only green is stocked, so each kind in the table lacks an entry.
    PoolWorld world(Crates(1));
    for (const Case& c : cases) {
        // Cleared for each kind, so the single line counted below comes from this spawn.
        Log::Clear();
        EXPECT_EQ(world.Spawn(c.tag), nullptr) << c.line;
        ASSERT_EQ(Log::Lines().size(), 1u);
        EXPECT_EQ(Log::Lines().back(), c.line);
    }
}

TEST(ObjectPooler, KeepsTheFirstOfADuplicateEntry) {
    PoolWorld world({{PooledObjectType::green, Crate(), 1}, {PooledObjectType::green, Crate(), 3}});
    // One child shows that the second entry's three copies were neither used in place of the first
    // nor added to it.
    EXPECT_EQ(world.Group(PooledObjectType::green)->transform.ChildCount(), 1);
    ASSERT_FALSE(Log::Lines().empty());
    EXPECT_EQ(Log::Lines().back(), "PoolObjects with Tag green is listed twice ..");
}

TEST(ObjectPooler, EffectsGoBackOnTheirOwnAfterTheirTimer) {
    const PooledObjectType kinds[] = {PooledObjectType::die_fx, PooledObjectType::hit_fx,
                                      PooledObjectType::bottle_fx};
    for (PooledObjectType kind : kinds) {
        std::string name = PooledObjectTypeName(kind);
        PoolWorld world(content::BattlePool());
        // Counted before the spawn, so an equal count at the end proves that the effect went back
        // into its queue.
        size_t stock = world.pooler->PoolDictionary[kind].Count();
        GameObject* fx = world.Spawn(kind, {2, -1, 0});
        auto* effect = fx->GetComponent<IParticleEffect>();
        ASSERT_NE(effect, nullptr) << name;
        effect->Init("Layer_4");
        EXPECT_EQ(effect->sort->sortingLayerName, "Layer_4") << name;
        // The caller chooses the layer, but the order within it is 999 for every one of these
        // effects.
        EXPECT_EQ(effect->sort->sortingOrder, 999) << name;
        EXPECT_TRUE(fx->GetComponent<platform::ParticleEffect>()->IsPlaying()) << name;

        // Two steps before the timer the effect must still be active; three steps later, one past
        // the timer, it must be back.
        world.Seconds(effect->timer - 0.04f);
        EXPECT_TRUE(fx->ActiveSelf()) << name;
        world.Seconds(0.06f);
        EXPECT_FALSE(fx->ActiveSelf()) << name;
        EXPECT_EQ(world.pooler->PoolDictionary[kind].Count(), stock) << name;
    }
}

TEST(ObjectPooler, AGonePoolClearsItsLinksAndLateReturnsAreHarmless) {
    StockedWorld world;
    // This object is still out when the pool goes, so its timed return comes due afterwards.
    world.pooler->SpawnFromPool(PooledObjectType::green, {}, 0, nullptr);

    world.engine.Destroy(world.pooler->gameObject);
    // The destruction is carried out by the frame, and the static links are checked after it.
    world.Frames(1);
    EXPECT_EQ(ObjectPooler::Instance, nullptr);
    EXPECT_EQ(ObjectPooler::pool, nullptr);
    // No check follows: running through the late return without a crash is the test.
    world.Seconds(11);  // the note's timed return finds no pool
}

}  // namespace
}  // namespace effects_test
