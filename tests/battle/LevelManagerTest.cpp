/*
 * Plays levels in a bare battle scene and checks what the level manager places, when it moves on
 * and what a kill drops. StartLevel sets the stage, adds the manager and its templates, then steps
 * once so that the manager starts with them in place. After that a test runs frames or calls the
 * manager directly and reads the result from object names, the saved game state and the name of
 * the next scene. Enemies are plain objects here, so a win is forced by emptying the enemy list.
 */
#include <gtest/gtest.h>

#include "battle/Battle.h"
#include "battle/BattleState.h"
#include "battle/LevelManager.h"
#include "core/GameManager.h"
#include "core/SceneFlow.h"
#include "fighters/Fighters.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "support/BattleWorld.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A battle scene with only the game state and the level manager; enemy templates make plain
// objects named after their entry so that placements can be read.
struct BattleFixture : testing_support::BattleWorld {
    BattleFixture() : BattleWorld(false) {
        // Empty scenes under the names the manager may ask for, so a change of scene has somewhere
        // to go without building any content.
        engine.RegisterScene("Battle", [](Engine&) {});
        engine.RegisterScene("Home", [](Engine&) {});
        engine.RegisterScene("Cutscene_0", [](Engine&) {});
        engine.RegisterScene("Cutscene_1", [](Engine&) {});
    }

    // Order matters: stage and level are set before the manager exists, and the templates are
    // added before the step that runs its Start, which chooses from them.
    void StartLevel(int stage, int level) {
        gm->curStage = stage;
        gm->curLevel = level;
        AddLevelManager();
        for (int entry = 0; entry < 28; ++entry)
            lm->enemyTemplates.push_back(
                {"Entry" + std::to_string(entry),
                 [entry](Engine& e) { return e.CreateObject("Entry" + std::to_string(entry)); }});
        engine.Step(kFrame);  // Start
    }
    std::vector<GameObject*> Spawned() {
        std::vector<GameObject*> found;
        for (GameObject* root : engine.Roots())
            if (root->name.rfind("Entry", 0) == 0) found.push_back(root);
        return found;
    }
    // The level counts as won one frame after the enemy list is empty during the fight.
    void WinWithNoEnemies() {
        lm->state = "Battle";
        Battle::State()->enemyArr.clear();
        Frames(1);
    }
};

}  // namespace

TEST(LevelManager, FirstLevelPlacesTwoEnemiesInTheirRanges) {
    // Placement is random, so several seeds are tried; the ranges must hold for each.
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        Random::Seed(seed);
        BattleFixture f;
        f.StartLevel(0, 0);
        f.Frames(30);
        auto spawned = f.Spawned();
        ASSERT_EQ(spawned.size(), 2u) << seed;
        float first = spawned[0]->transform.Position().x;
        float second = spawned[1]->transform.Position().x;
        EXPECT_GE(first, 21.0f);
        EXPECT_LE(first, 23.0f);
        EXPECT_GE(second - first, 6.0f - 1e-4f) << "each is its own group";
        EXPECT_LE(second - first, 8.0f + 1e-4f);
        for (GameObject* enemy : spawned) {
            float y = enemy->transform.Position().y;
            // Turns y = -0.2 x lane - 0.6 around to find the lane: y = -1.0 gives -0.4 / -0.2 = 2.
            // Rounding absorbs float error, and the check below then shows that y lies on a lane
            // and not between two.
            int lane = static_cast<int>(std::lround((y + 0.6f) / -0.2f));
            EXPECT_NEAR(y, lane * -0.2f - 0.6f, 1e-4f);
            EXPECT_GE(lane, 0);
            EXPECT_LE(lane, 7);
            EXPECT_EQ(enemy->name, "Entry0") << "stage 0 uses the first location's kind 0";
        }
        EXPECT_EQ(f.lm->totalKill, 2);
    }
}

TEST(LevelManager, BossRowStartsTheBossAndNoRegularEnemy) {
    BattleFixture f;
    f.StartLevel(4, 4);
    f.Frames(10);
    EXPECT_TRUE(f.lm->isBoss);
    auto spawned = f.Spawned();
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0]->name, "Entry6");
    EXPECT_EQ(spawned[0]->transform.Position(), (Vec3{30, -1.8f, 0}));
}

TEST(LevelManager, WonLevelsLeadToTheStoryPointsOnlyWithoutTheirFlags) {
    struct Case {
        int stage, level, isCat, isPistol;
        const char* scene;
    };
    // The first four are two story points, each without and then with the flag that skips its
    // cutscene. The last is a plain level, which goes on to the next battle even with both flags
    // unset.
    for (const Case& c :
         {Case{0, 2, 0, 0, "Cutscene_0"}, Case{0, 2, 1, 0, "Battle"},
          Case{1, 3, 1, 0, "Cutscene_1"}, Case{1, 3, 1, 1, "Battle"}, Case{0, 0, 0, 0, "Battle"}}) {
        BattleFixture f;
        f.gm->isCat = c.isCat;
        f.gm->isPistol = c.isPistol;
        f.StartLevel(c.stage, c.level);
        f.WinWithNoEnemies();
        EXPECT_EQ(f.lm->state, "Next");
        // The saved level moves on at once; only the change of scene waits.
        EXPECT_EQ(f.gm->curLevel, c.level + 1);
        EXPECT_FALSE(f.lm->isSpeedAvailable);
        // With the winning frame this makes 119 frames, just short of 2 s (120); three more pass
        // it.
        f.Frames(118);
        EXPECT_EQ(SceneFlow::instance->sceenName, "") << "the next level waits 2 s";
        f.Frames(3);
        EXPECT_EQ(SceneFlow::instance->sceenName, c.scene) << c.stage << "-" << c.level;
    }
}

TEST(LevelManager, ClearingAStageAdvancesItAndGoesHomeAfterFiveAndAHalfSeconds) {
    BattleFixture f;
    f.StartLevel(4 - 4, 4);  // stage 0, last level
    f.WinWithNoEnemies();
    EXPECT_EQ(f.gm->curStage, 1);
    EXPECT_EQ(f.gm->curLevel, 5) << "the home scene resets it";
    EXPECT_EQ(f.gm->maxLevel, 5);
    // Five seconds are too early. The further 35 frames bring it to about 5.6 s, just past the
    // 5.5.
    f.Frames(5 * 60);
    EXPECT_EQ(SceneFlow::instance->sceenName, "");
    f.Frames(35);
    EXPECT_EQ(SceneFlow::instance->sceenName, "Home");
}

TEST(LevelManager, TheThirtiethCountedKillDropsTheSafeAndNoBox) {
    BattleFixture f;
    int boxes = 0, safes = 0;
    f.StartLevel(2, 0);
    // The templates count what they build, which is how the test sees a drop.
    f.lm->boxTemplate = {"Box", [&boxes](Engine& e) {
                             ++boxes;
                             return e.CreateObject("Box");
                         }};
    f.lm->caseTemplate = {"Case", [&safes](Engine& e) {
                              ++safes;
                              return e.CreateObject("Case");
                          }};
    // One short, so the next kill is the thirtieth.
    f.gm->numCase = 29;
    int cellsBefore = 0;
    f.lm->KillEnemy({1, 0, 0}, -1, "Layer_2");
    EXPECT_EQ(f.gm->isCase, 1);
    EXPECT_EQ(safes, 1);
    EXPECT_EQ(boxes, 0);
    // How many of these drop a box is left open; the test asks for at least one in 200.
    for (int i = 0; i < 200; ++i) f.lm->KillEnemy({1, 0, 0}, -1, "Layer_2");
    EXPECT_EQ(safes, 1) << "no second safe while the first waits";
    EXPECT_EQ(f.gm->numCase, 30) << "kills are not counted while a case waits";
    EXPECT_GT(boxes, cellsBefore);
}

TEST(LevelManager, BoxesFillTheFirstEmptyCellAndAFullInventoryStillDropsOne) {
    BattleFixture f;
    int boxes = 0;
    f.StartLevel(1, 0);
    f.lm->boxTemplate = {"Box", [&boxes](Engine& e) {
                             ++boxes;
                             return e.CreateObject("Box");
                         }};
    // Cell 0 is taken, so the box goes to cell 1. A cell holding a dropped box reads -1, and an
    // empty one reads 0.
    f.gm->headArr[0] = 3;
    f.lm->CreateBox({0, 0, 0}, -1, "Layer_1", 0);
    EXPECT_EQ(f.gm->headArr[1], -1);
    // With all 20 cells taken no cell may change, yet the box object is still made. The last
    // argument of CreateBox picks the kind: 0 for heads, 1 for weapons.
    f.gm->weaponArr.assign(20, 2);
    f.lm->CreateBox({0, 0, 0}, -1, "Layer_1", 1);
    EXPECT_EQ(f.gm->weaponArr, std::vector<int>(20, 2));
    EXPECT_EQ(boxes, 2);
}

TEST(LevelManager, TutorialLevelsDropTheirBoxOnlyIntoAnEmptyKind) {
    struct Case {
        int level;
        // A pointer to member, so that each row can name the inventory its level fills.
        std::vector<int> GameManager::*kind;
    };
    for (const Case& c : {Case{0, &GameManager::bodyArr}, Case{1, &GameManager::weaponArr},
                          Case{2, &GameManager::headArr}}) {
        BattleFixture f;
        f.StartLevel(0, c.level);
        f.lm->KillEnemy({0, 0, 0}, -1, "Layer_0");
        // The second kill finds the kind no longer empty and adds nothing.
        f.lm->KillEnemy({0, 0, 0}, -1, "Layer_0");
        auto& cells = f.gm->*c.kind;
        EXPECT_EQ(cells[0], -1) << c.level;
        EXPECT_EQ(cells[1], 0) << "at most one box a tutorial level";
    }
}

TEST(LevelManager, AMovieLevelNeverAdvances) {
    BattleFixture f;
    f.StartLevel(0, 0);
    f.lm->isMovie = true;
    f.WinWithNoEnemies();
    EXPECT_EQ(f.lm->state, "Battle");
}

// The game state's link to the battle reads null once the battle's level manager is gone, and so
// does every way into the battle.
TEST(LevelManager, LeavingTheBattleLeavesNoLinkToIt) {
    BattleFixture f;
    f.StartLevel(0, 1);
    EXPECT_EQ(Battle::Level(), f.lm);
    EXPECT_EQ(Battle::LM.Get(), f.lm);
    f.engine.Destroy(f.lm->gameObject);
    // The links are read a frame after the Destroy call. Code that goes through them must be ready
    // for null once a battle has ended.
    f.Frames(1);
    EXPECT_EQ(Battle::LM.Get(), nullptr);
    EXPECT_EQ(Battle::Level(), nullptr);
    EXPECT_EQ(Battle::Hero(), nullptr);
    EXPECT_EQ(Battle::Cat(), nullptr);
    EXPECT_EQ(Battle::Camera(), nullptr);
    EXPECT_EQ(Battle::State(), nullptr) << "the battle's live state goes with its level";
}

// A stage past the last (a hostile save or a driver `set`) plays the last row, with a log line,
// instead of reading past the level table.
TEST(LevelManager, AStagePastTheTablePlaysTheLastLevelWithALogLine) {
    // With five levels a stage, stage 20 starts at row 100, one past the last row, 99. The largest
    // stage gives row 500000000, which still fits an int.
    for (int stage : {20, 40, 100000000}) {
        BattleFixture f;
        // Cleared before the level starts, so the count of one below covers this start alone.
        Log::Clear();
        f.StartLevel(stage, 0);
        EXPECT_TRUE(f.lm->isBoss) << stage;
        ASSERT_EQ(Log::Lines().size(), 1u) << stage;
        EXPECT_NE(Log::Lines()[0].find("playing level 99"), std::string::npos) << Log::Lines()[0];
    }
}
