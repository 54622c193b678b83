/*
 * Instantiates the enemy templates in a bare engine and checks what hangs together in them: the
 * class behind each entry, its key into the stats table, its attachment points, its clips and the
 * events those clips carry. The list is read by position, seven entries to a location with the
 * boss last, so reordering it means changing kKindOf and the literal indices in the tests. The
 * baby and the dog come from templates of their own and are added by hand where they are checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "battle/EnemyStats.h"
#include "bosses/B0_Moto.h"
#include "bosses/B0_Weapon.h"
#include "bosses/Boos_0.h"
#include "bosses/Boss_1.h"
#include "bosses/Boss_2.h"
#include "bosses/Boss_3.h"
#include "content/EnemyTemplates.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyBomb.h"
#include "enemies/EnemyDoctor.h"
#include "enemies/EnemyDualAttack.h"
#include "enemies/EnemyGas.h"
#include "enemies/EnemyLauncher.h"
#include "enemies/EnemySister.h"
#include "enemies/EnemyWorm.h"
#include "enemies/Enemy_1.h"
#include "hud/EnHp.h"
#include "platform/Engine.h"
#include "platform/Physics2D.h"
#include "platform/SortingGroup.h"

using platform::AnimationState;
using platform::GameObject;

namespace {

// Only the last stored event is looked at, and its time must equal the clip's length exactly, with
// no tolerance. A clip without events fails.
bool EndsIn(const AnimationState& clip, const std::string& event) {
    return !clip.events.empty() && clip.events.back().function == event &&
           clip.events.back().time == clip.length;
}

// The event must lie strictly inside the clip: one at time 0 or at the very end does not count,
// which keeps a strike apart from the decision that closes the clip.
bool Calls(const AnimationState& clip, const std::string& event) {
    for (const auto& e : clip.events)
        if (e.function == event && e.time > 0 && e.time < clip.length) return true;
    return false;
}

// Which kind stands in each entry, location by location; see docs/CONTENT.md, "Enemies".
template <class Kind>
bool Is(EnemyBase* e) {
    return dynamic_cast<Kind*>(e) != nullptr;
}
using KindTest = std::function<bool(EnemyBase*)>;
// typeid compares the exact class, so anything derived from Enemy_1 fails here, while Is accepts
// derived classes too.
const KindTest kPlain = [](EnemyBase* e) { return typeid(*e) == typeid(Enemy_1); };
// Entry 7 * location + kind, both from 0: entry 12, for example, is location 1, kind 5. A null
// enemy must be ruled out before these are called, since kPlain dereferences it.
const KindTest kKindOf[28] = {
    kPlain,
    kPlain,
    kPlain,
    kPlain,
    Is<EnemyLauncher>,
    kPlain,
    Is<Boos_0>,
    kPlain,
    kPlain,
    kPlain,
    Is<EnemyGas>,
    Is<EnemyBomb>,
    Is<EnemyDualAttack>,
    Is<Boss_1>,
    kPlain,
    kPlain,
    Is<EnemyDoctor>,
    kPlain,
    Is<EnemySister>,
    Is<EnemyWorm>,
    Is<Boss_2>,
    kPlain,
    Is<EnemyGas>,
    Is<EnemyLauncher>,
    kPlain,
    Is<EnemyBomb>,
    kPlain,
    Is<Boss_3>,
};

// True for 6, 13, 20 and 27 within the list of 28.
bool IsBossEntry(size_t entry) {
    return entry % 7 == 6;
}

}  // namespace

TEST(EnemyTemplates, EveryEntryHoldsItsKindWithItsOwnKeyHitAreaAndPoints) {
    platform::Engine engine;
    auto list = content::EnemyTemplates();
    ASSERT_EQ(list.size(), 28u);
    std::set<int> keys;
    for (size_t entry = 0; entry < list.size(); ++entry) {
        GameObject* go = engine.Instantiate(list[entry], {0, 0, 0});
        auto* enemy = go->GetComponent<EnemyBase>();
        ASSERT_TRUE(enemy) << entry;
        SCOPED_TRACE(enemy->type);
        EXPECT_TRUE(kKindOf[entry](enemy)) << "entry " << entry;
        EXPECT_TRUE(battle::enemyStats.contains(enemy->id));
        keys.insert(enemy->id);
        EXPECT_EQ(go->tag, "Enemy");
        EXPECT_TRUE(go->GetComponent<platform::BoxArea>());
        EXPECT_TRUE(go->GetComponent<platform::SortingGroup>());
        EXPECT_TRUE(enemy->fx_point && enemy->front_point && enemy->head_point);
        // The enemy was placed at the origin, so the sign of the world x shows which side the
        // point is on.
        EXPECT_LT(enemy->front_point->transform.Position().x, 0) << "faces the hero on the left";
        EXPECT_TRUE(enemy->clawsTemplate && enemy->flameTemplate);
        // A boss reports to the boss bar; a regular enemy has its own.
        EXPECT_EQ(go->GetComponentInChildren<EnHp>(true) != nullptr, !IsBossEntry(entry));
    }
    // A set drops duplicates, so 28 keys from 28 entries means that no two share one.
    EXPECT_EQ(keys.size(), 28u) << "one key per entry";
    for (int location = 0; location < 4; ++location)
        for (int kind = 1; kind < 6; ++kind) {
            // Health is looked up by the instance's own id, not by its place in the list, because
            // the two are not always equal.
            auto hp = [&](int k) {
                GameObject* go = engine.Instantiate(list[7 * location + k], {0, 0, 0});
                return battle::enemyStats.at(go->GetComponent<EnemyBase>()->id).At("hp");
            };
            // Within a location each regular kind has more health than the one before it. Kinds 0
            // to 5 are compared, so the boss at 6 is left out, and so is the step from one
            // location to the next.
            EXPECT_GT(hp(kind), hp(kind - 1)) << "location " << location << " kind " << kind;
        }
    EXPECT_FALSE(keys.contains(20) || keys.contains(29)) << "the baby's and the dog's";
}

TEST(EnemyTemplates, RegularClipsEndInTheirDecisionAndStrikeInBetween) {
    platform::Engine engine;
    auto list = content::EnemyTemplates();
    list.push_back(content::BabyTemplate());
    list.push_back(content::DogTemplate());
    for (size_t entry = 0; entry < list.size(); ++entry) {
        // The baby and the dog were appended at 28 and 29, outside the numbering by location, so
        // the boss rule is applied only below 28.
        if (entry < 28 && IsBossEntry(entry)) continue;
        auto* enemy = engine.Instantiate(list[entry], {0, 0, 0})->GetComponent<EnemyBase>();
        SCOPED_TRACE(enemy->type);
        const auto& clips = *enemy->GetComponent<platform::Animator>()->controller;
        auto* sister = dynamic_cast<EnemySister*>(enemy);
        // The second set puts a 2 between type and clip name, as in type + "2_Idle". Only the
        // sister has it; the others are checked for the plain names alone.
        for (const char* set : {"", "2"}) {
            if (*set && !sister) continue;
            const auto* idle = clips.Find(enemy->type + set + "_Idle");
            const auto* hit = clips.Find(enemy->type + set + "_Hit");
            const auto* attack = clips.Find(enemy->type + set + "_Attack");
            ASSERT_TRUE(idle && hit && attack) << set;
            EXPECT_TRUE(idle->loop);
            EXPECT_TRUE(EndsIn(*idle, "EndAnimation") && EndsIn(*hit, "EndAnimation") &&
                        EndsIn(*attack, "EndAnimation"));
            EXPECT_TRUE(Calls(*attack, "Attack"));
            EXPECT_FALSE(attack->tracks.empty()) << "a strike that moves";
        }
    }
}

TEST(EnemyTemplates, KindsCarryTheirOwnClipsAndParts) {
    platform::Engine engine;
    auto list = content::EnemyTemplates();
    auto make = [&](const platform::Template& t) {
        return engine.Instantiate(t, {0, 0, 0})->GetComponent<EnemyBase>();
    };
    // The tests assert the result before dereferencing it, so a missing clip ends the test there
    // instead of crashing the run.
    auto clip = [](EnemyBase* e, const std::string& name) {
        return e->GetComponent<platform::Animator>()->controller->Find(name);
    };

    auto* diver = dynamic_cast<EnemyDualAttack*>(make(list[12]));
    ASSERT_TRUE(diver && diver->head && diver->launchPoint && diver->throwTemplate);
    ASSERT_TRUE(clip(diver, "Diver_HeadAttack"));
    EXPECT_TRUE(Calls(*clip(diver, "Diver_HeadAttack"), "Attack"));

    auto* sister = dynamic_cast<EnemySister*>(make(list[18]));
    ASSERT_TRUE(sister && sister->babyObj && sister->baby_point && sister->babyTemplate);

    auto* worm = dynamic_cast<EnemyWorm*>(make(list[19]));
    ASSERT_TRUE(worm && worm->hpObj && worm->hpObj->GetComponent<EnHp>());
    const auto* sleep = clip(worm, "Worm_Stop");
    ASSERT_TRUE(sleep && clip(worm, "Worm_Wakeup"));
    EXPECT_TRUE(sleep->events.empty()) << "asleep, no decision is taken";
    EXPECT_TRUE(EndsIn(*clip(worm, "Worm_Wakeup"), "EndAnimation"));

    auto* dog = make(content::DogTemplate());
    EXPECT_EQ(dog->id, 29);
    ASSERT_TRUE(clip(dog, "Dog_Run"));
    EXPECT_TRUE(clip(dog, "Dog_Run")->loop && EndsIn(*clip(dog, "Dog_Run"), "EndAnimation"));
    EXPECT_EQ(make(content::BabyTemplate())->id, 20);

    // Entries 4 and 23 are launchers, 11 and 25 bombers and 16 the doctor. Each class has its own
    // throwTemplate field, hence the three casts; if none of them matches, thrown stays empty and
    // the check fails.
    for (int entry : {4, 11, 16, 23, 25}) {
        EnemyBase* thrower = make(list[entry]);
        SCOPED_TRACE(thrower->type);
        platform::Template thrown;
        if (auto* t = dynamic_cast<EnemyLauncher*>(thrower)) thrown = t->throwTemplate;
        if (auto* t = dynamic_cast<EnemyBomb*>(thrower)) thrown = t->throwTemplate;
        if (auto* t = dynamic_cast<EnemyDoctor*>(thrower)) thrown = t->throwTemplate;
        EXPECT_TRUE(thrown);
    }
}

TEST(EnemyTemplates, BossesCarryTheBossKeysTheirPartsAndClipEvents) {
    platform::Engine engine;
    auto list = content::EnemyTemplates();
    auto boss = [&](int entry) {
        return engine.Instantiate(list.at(entry), {0, 0, 0})->GetComponent<EnemyBase>();
    };
    // The bosses stand at entries 6, 13, 20 and 27. Key 20 belongs to the baby, so the last two
    // bosses have keys one above their entries.
    const int bossKeys[] = {6, 13, 21, 28};
    for (int location = 0; location < 4; ++location)
        EXPECT_EQ(boss(7 * location + 6)->id, bossKeys[location]);

    auto* b0 = dynamic_cast<Boos_0*>(boss(6));
    ASSERT_TRUE(b0->bottle1_point && b0->bottle2_point && b0->bottleTemplate);
    const auto* throws = b0->GetComponent<platform::Animator>()->controller->Find("Boss0_Attack");
    ASSERT_TRUE(throws);
    EXPECT_TRUE(Calls(*throws, "Attack") && Calls(*throws, "Attack2"));

    auto* b1 = dynamic_cast<Boss_1*>(boss(13));
    ASSERT_TRUE(b1->moto && b1->weapon);
    // Both parts must point back to this very instance, not to another boss made from the same
    // template.
    EXPECT_EQ(b1->moto->boss, b1);
    EXPECT_EQ(b1->weapon->boss, b1);
    EXPECT_FALSE(b1->GetComponent<platform::Animator>()) << "his parts carry his look";
    // The animators sit on the moto and the weapon, so the events of this boss are looked for in
    // the parts' controllers. The clip and event names are lookup strings and must match the
    // content letter for letter.
    auto* ride = b1->moto->GetComponent<platform::Animator>()->controller->Find("Moto_Ride");
    ASSERT_TRUE(ride);
    EXPECT_TRUE(ride->loop && EndsIn(*ride, "EndAnimation") && Calls(*ride, "Sund"));
    const auto& weapon = *b1->weapon->GetComponent<platform::Animator>()->controller;
    ASSERT_TRUE(weapon.Find("WaponBoss0") && weapon.Find("AttackBoos0"));
    EXPECT_TRUE(weapon.Find("WaponBoss0")->loop &&
                EndsIn(*weapon.Find("WaponBoss0"), "EndIdleAnimation"));
    EXPECT_TRUE(Calls(*weapon.Find("AttackBoos0"), "AttackDamage") &&
                EndsIn(*weapon.Find("AttackBoos0"), "EndAttackAnimation"));

    auto* b2 = dynamic_cast<Boss_2*>(boss(20));
    EXPECT_TRUE(b2->batTemplate);
    ASSERT_TRUE(b2->GetComponent<platform::Animator>()->controller->Find("Boss2_Hit"));
    auto* b3 = dynamic_cast<Boss_3*>(boss(27));
    EXPECT_TRUE(b3->dogTemplate);
}
