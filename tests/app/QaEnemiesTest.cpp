/*
 * Checks the exact text the enemies verb prints, with a headless GameSession and a QaDriver in the
 * test's own process. The session is stepped until the GameManager exists, then a level and two
 * enemies are put in by hand before the driver runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/GameSession.h"
#include "app/QaDriver.h"
#include "battle/Battle.h"
#include "battle/BattleState.h"
#include "battle/LevelManager.h"
#include "content/EnemyTemplates.h"
#include "core/GameManager.h"
#include "enemies/EnemyBase.h"
#include "platform/Log.h"
#include "support/ScratchPath.h"

// The enemies verb, in a running game with a level and two enemies listed by hand.
TEST(QaDriverEnemies, ListsEveryEnemyOnOneLine) {
    platform::Log::SetEcho(false);
    auto dir = testing_support::ScratchPath("qa-enemies");
    std::filesystem::remove_all(dir);
    CommandLine line;
    line.headless = true;
    GameSession session(line, dir);
    // Gives start-up at most three steps and stops as soon as the instance is there.
    for (int i = 0; i < 3 && !GameManager::instance; ++i) session.Step();
    ASSERT_TRUE(GameManager::instance);
    // A level stands by, switched off, so that there is a battle to list the enemies.
    auto* level = session.GetEngine().CreateObject("LevelManager")->AddComponent<LevelManager>();
    level->SetEnabled(false);
    Battle::LM = level;
    Battle::State()->camPosX = 0;
    auto list = content::EnemyTemplates();
    // The lane also sets the height: lane 2 gives y = -1.0 and lane 7 gives -2.0.
    auto spawn = [&](int entry, float x, int lane) {
        auto* e = session.GetEngine()
                      .Instantiate(list[entry], {x, lane * -0.2f - 0.6f, 20})
                      ->GetComponent<EnemyBase>();
        e->Init(lane, 0);
        return e;
    };
    spawn(0, 21.4f, 2);
    // 45 damage takes this enemy from 300 to the 255 expected below, while the first stays
    // untouched at 80.
    spawn(5, 3, 7)->Damage_Exposion(45);

    std::ostringstream out;
    QaDriver qa(session, out);
    EXPECT_EQ(qa.Run({"enemies"}), QaDriver::kOk);
    EXPECT_EQ(out.str(),
              "enemy Thug id=0 lane=2 x=21.40 hp=80/80 active=false state=_Idle\n"
              "enemy Brute id=5 lane=7 x=3.00 hp=255/300 active=true state=_Hit\n");
    std::filesystem::remove_all(dir);
    platform::Log::SetEcho(true);
}
