#include "app/autoplay/BattleView.h"

#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/Image.h"
#include "platform/Physics2D.h"

namespace {

using platform::GameObject;

// A main camera at the origin (a view 10 units high, 16:9), the HUD's boss bar, and enemies
// built as the battle builds them: tagged, a hit area standing on the origin, a bar over the head
// whose stripe is scaled to the health left.
struct Field {
    platform::Engine engine;
    BotHands hands{engine};
    BotTurn turn{engine, hands};
    GameObject* bossBar = nullptr;
    platform::Image* bossFill = nullptr;

    Field() {
        auto* camera = engine.CreateObject("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<platform::Camera>()->orthographicSize = 5;
        bossBar = engine.CreateObject("BossHp", engine.CreateObject("HudCanvas"));
        bossFill = engine.CreateObject("Fill", bossBar)->AddComponent<platform::Image>();
    }
    GameObject* Enemy(float x, bool withBar = true, float health = 1) {
        GameObject* go = engine.CreateObject("Enemy_1");
        go->tag = "Enemy";
        go->transform.SetPosition({x, -2, 0});
        auto* area = go->AddComponent<platform::BoxArea>();
        area->size = {1, 2};
        area->offset = {0, 1};
        if (withBar) {
            GameObject* bar = engine.CreateObject("EnHp", go);
            engine.CreateObject("Stripe", bar)->transform.localScale = {health, 1, 1};
        }
        return go;
    }
    int InSight() {
        engine.Step(1.0f / 60);
        return BattleView::EnemiesInSight(turn);
    }
};

TEST(BattleView, CountsEnemiesDrawnInTheViewWithRedLeftOnTheirBars) {
    struct Case {
        const char* name;
        float x;
        float health;
        bool barShown;
        bool alive;
        int inSight;
    };
    const Case cases[] = {
        {"in the middle", 3, 1, true, true, 1},
        {"half past the right edge", 9.2f, 1, true, true, 1},
        {"beyond the right edge", 9.5f, 1, true, true, 0},
        {"behind the hero, off screen", -12, 1, true, true, 0},
        {"a sliver of health", 3, 0.01f, true, true, 1},
        {"bar emptied", 3, 0, true, true, 0},
        {"bar hidden (under the ground)", 3, 1, false, true, 0},
        {"switched off", 3, 1, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        GameObject* enemy = f.Enemy(c.x, true, c.health);
        enemy->transform.Find("EnHp")->gameObject->SetActive(c.barShown);
        enemy->SetActive(c.alive);
        EXPECT_EQ(f.InSight(), c.inSight);
    }
}

// A boss carries no bar of his own: the HUD's boss bar tells whether he has health left.
TEST(BattleView, ABossIsReadOffTheHudsBossBar) {
    Field f;
    f.Enemy(2, false);
    f.Enemy(4);
    f.bossFill->fillAmount = 0.4f;
    EXPECT_EQ(f.InSight(), 2);
    f.bossFill->fillAmount = 0;
    EXPECT_EQ(f.InSight(), 1);
    f.bossFill->fillAmount = 1;
    f.bossBar->SetActive(false);
    EXPECT_EQ(f.InSight(), 1);
}

}  // namespace
