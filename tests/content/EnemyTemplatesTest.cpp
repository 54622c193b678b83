#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/EnemyStats.h"
#include "content/EnemyTemplates.h"
#include "enemies/EnemyBase.h"
#include "hud/EnHp.h"
#include "platform/Engine.h"
#include "platform/Physics2D.h"
#include "platform/SortingGroup.h"

using platform::GameObject;

namespace {

bool EndsIn(const platform::AnimationState& clip, const std::string& event) {
    return !clip.events.empty() && clip.events.back().function == event &&
           clip.events.back().time == clip.length;
}

}  // namespace

TEST(EnemyTemplates, EveryEntryIsAWholeEnemyWithItsKeyAndClips) {
    platform::Engine engine;
    auto list = content::EnemyTemplates();
    ASSERT_EQ(list.size(), 28u);
    std::set<int> keys;
    for (size_t entry = 0; entry < list.size(); ++entry) {
        GameObject* go = engine.Instantiate(list[entry], {0, 0, 0});
        auto* enemy = go->GetComponent<EnemyBase>();
        ASSERT_TRUE(enemy) << entry;
        SCOPED_TRACE(enemy->type);
        EXPECT_TRUE(battle::enemyStats.contains(enemy->id));
        keys.insert(enemy->id);
        EXPECT_EQ(go->tag, "Enemy");
        EXPECT_TRUE(go->GetComponent<platform::BoxArea>());
        EXPECT_TRUE(go->GetComponent<platform::SortingGroup>());
        auto* bar = go->GetComponentInChildren<EnHp>(true);
        ASSERT_TRUE(bar);
        EXPECT_TRUE(bar->stripe);
        EXPECT_TRUE(enemy->fx_point && enemy->front_point && enemy->head_point);
        EXPECT_LT(enemy->front_point->transform.Position().x, 0) << "faces the hero on the left";
        EXPECT_TRUE(enemy->clawsTemplate && enemy->flameTemplate && enemy->headTemplate &&
                    enemy->boneTemplate1 && enemy->boneTemplate2);

        auto* animator = go->GetComponent<platform::Animator>();
        ASSERT_TRUE(animator && animator->controller);
        const auto* idle = animator->controller->Find(enemy->type + "_Idle");
        const auto* hit = animator->controller->Find(enemy->type + "_Hit");
        const auto* attack = animator->controller->Find(enemy->type + "_Attack");
        ASSERT_TRUE(idle && hit && attack);
        EXPECT_TRUE(idle->loop);
        EXPECT_TRUE(EndsIn(*idle, "EndAnimation") && EndsIn(*hit, "EndAnimation") &&
                    EndsIn(*attack, "EndAnimation"));
        ASSERT_EQ(attack->events.size(), 2u);
        EXPECT_EQ(attack->events.front().function, "Attack");
        EXPECT_GT(attack->events.front().time, 0);
        EXPECT_LT(attack->events.front().time, attack->length);
    }
    EXPECT_EQ(keys.size(), 28u) << "one key per entry";
}

TEST(EnemyTemplates, BossSlotsCarryTheBossKeysAndKeysGrowWithEachLocation) {
    platform::Engine engine;
    auto list = content::EnemyTemplates();
    auto keyOf = [&](int entry) {
        return engine.Instantiate(list.at(entry), {0, 0, 0})->GetComponent<EnemyBase>()->id;
    };
    const int bossKeys[] = {6, 13, 21, 28};
    for (int location = 0; location < 4; ++location) {
        EXPECT_EQ(keyOf(7 * location + 6), bossKeys[location]);
        float hp = 0;
        for (int kind = 0; kind < 6; ++kind) {
            float next = battle::enemyStats.at(keyOf(7 * location + kind)).At("hp");
            EXPECT_GT(next, hp) << "location " << location << " kind " << kind;
            hp = next;
        }
    }
}
