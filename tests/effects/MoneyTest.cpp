/*
 * Follows pooled money notes from the throw to the return: a burst outward, a swaying fall that
 * ends just below a stop line, and the way back to the pool after ten seconds. MoneyWorld builds
 * the pool, and its Throw spawns a green note and starts it with a ground height. The field state
 * tells the phases apart, 0 during the burst and 1 during the fall, while isMove goes false once
 * the note lies still.
 */
#include <gtest/gtest.h>

#include <set>

#include "EffectsWorld.h"
#include "content/EffectTemplates.h"
#include "effects/Money.h"
#include "platform/Sprite.h"

using platform::GameObject;
using platform::Vec3;

namespace effects_test {
namespace {

struct MoneyWorld : EffectsWorld {
    ObjectPooler* pooler;

    explicit MoneyWorld(uint32_t seed = 7) : EffectsWorld(seed) {
        pooler = content::MakeObjectPooler(engine);
        // The pool fills when the scene starts, so one step has to pass before the first spawn.
        FixedSteps(1);
    }
    // As a dying enemy throws it: spawned at the effect point, thrown with its own height.
    Money* Throw(Vec3 at, float ground) {
        GameObject* note = pooler->SpawnFromPool(PooledObjectType::green, at);
        auto* money = note->GetComponent<Money>();
        money->Init(ground, "Layer_3");
        return money;
    }
};

TEST(Money, BurstsOutThenFluttersDownAndStopsAtTheFirstStepBelowItsGround) {
    struct Case {
        uint32_t seed;
        float ground;
    };
    // Each seed gives a burst of its own, and the grounds lie on both sides of zero.
    const Case cases[] = {{1, -1.0f}, {2, -1.0f}, {3, -0.6f}, {4, -2.0f}, {5, 0.4f}};
    for (const Case& c : cases) {
        MoneyWorld world(c.seed);
        Vec3 from{4, c.ground + 0.8f, 0};
        Money* note = world.Throw(from, c.ground);
        // The stop line lies 0.2 above the given ground, so -1.0 stops the note below -0.8.
        const float stopBelow = c.ground + 0.2f;
        EXPECT_FLOAT_EQ(note->groundY, stopBelow);

        world.Seconds(0.5f);  // the burst takes half a second
        Vec3 out = note->transform().Position();
        ASSERT_EQ(note->state, 1) << c.seed;
        // The burst ends within 2 units to either side and 0.2 to 2.8 higher. For a ground of -1.0
        // the note starts at -0.2 and so ends between 0 and 2.6.
        EXPECT_NEAR(out.x, from.x, 2.0f + 1e-4f);
        EXPECT_GE(out.y, from.y + 0.2f - 1e-4f);
        EXPECT_LE(out.y, from.y + 2.8f + 1e-4f);
        EXPECT_EQ(out.z, 5);

        float lastY = out.y;
        int steps = 0;
        while (note->isMove && steps < 2000) {
            world.FixedSteps(1);
            ++steps;
            Vec3 at = note->transform().Position();
            // speedY is the drop in one fixed step, not in a second.
            EXPECT_NEAR(lastY - at.y, note->speedY, 1e-4f);
            // The note sways about posX and strays from it by no more than ampletudaX.
            EXPECT_LE(std::fabs(at.x - note->posX), note->ampletudaX + 1e-4f);
            // Still moving means it has not yet gone below; the step that stops it is below.
            EXPECT_EQ(note->isMove, at.y >= stopBelow) << c.seed << " step " << steps;
            lastY = at.y;
        }
        ASSERT_FALSE(note->isMove) << c.seed;
        Vec3 lying = note->transform().Position();
        world.FixedSteps(50);
        EXPECT_EQ(note->transform().Position(), lying) << c.seed;
    }
}

TEST(Money, GoesBackTenSecondsAfterTheSpawnWhateverItIsDoing) {
    struct Case {
        const char* what;
        float ground;
    };
    const Case cases[] = {{"lying on the ground", -1.0f}, {"still falling", -500.0f}};
    for (const Case& c : cases) {
        MoneyWorld world;
        Money* note = world.Throw({0, c.ground + 0.8f, 0}, c.ground);
        GameObject* obj = note->gameObject;
        // Counted while the note is out, so its return makes the count one higher.
        size_t idle = world.pooler->PoolDictionary[PooledObjectType::green].Count();

        world.Seconds(9.96f);
        EXPECT_TRUE(obj->ActiveSelf()) << c.what;
        world.Seconds(0.06f);
        EXPECT_FALSE(obj->ActiveSelf()) << c.what;
        EXPECT_EQ(world.pooler->PoolDictionary[PooledObjectType::green].Count(), idle + 1);

        // The stock cycles, so the note comes round again with a fresh throw.
        for (size_t i = 0; i < idle; ++i) world.Throw({}, -1.0f);
        // The queue gives out its oldest entry first: the throws above used up the other notes,
        // which leaves this one next.
        Money* again = world.Throw({1, 0, 0}, -1.0f);
        EXPECT_EQ(again, note) << c.what;
        EXPECT_TRUE(again->isMove);
        EXPECT_EQ(again->state, 0);
    }
}

TEST(Money, AReturnedNoteStopsItsBurst) {
    MoneyWorld world;
    Money* note = world.Throw({0, 0, 0}, -1.0f);
    // This is still inside the half-second burst, so the note goes back with its movement
    // unfinished.
    world.Seconds(0.2f);
    note->Despawn();
    Vec3 at = note->transform().Position();
    world.Seconds(0.5f);
    EXPECT_EQ(note->transform().Position(), at);
    EXPECT_EQ(note->state, 0);
}

TEST(Money, EachNoteWearsOneOfTheFourLooks) {
    MoneyWorld world;
    std::set<std::string> looks;
    for (const auto& child : world.engine.Find("Pool")->transform.Find("green")->Children()) {
        auto* sprite = child->gameObject->GetComponent<platform::SpriteRenderer>()->sprite;
        ASSERT_NE(sprite, nullptr);
        looks.insert(sprite->path);
    }
    const std::set<std::string> all{"Money/money_0", "Money/money_1", "Money/money_2",
                                    "Money/money_3"};
    // A random pick need not bring up all four looks, so two different ones are enough.
    EXPECT_GT(looks.size(), 1u);
    for (const std::string& look : looks) EXPECT_TRUE(all.contains(look)) << look;
}

}  // namespace
}  // namespace effects_test
