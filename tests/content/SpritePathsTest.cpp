// Every picture the game names must be among the built ones. The headless loader finds any path,
// so a picture that was never drawn shows only on screen; these runs collect the paths that the
// scenes, templates, clips and skins ask for and look each one up in the build's assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/QaDriver.h"
#include "content/BossTemplates.h"
#include "content/CatTemplate.h"
#include "content/EffectTemplates.h"
#include "content/EnemyTemplates.h"
#include "content/HeroTemplate.h"
#include "content/ProjectileTemplates.h"
#include "core/GameManager.h"
#include "effects/ObjectPooler.h"
#include "fighters/PlayerSkin.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "support/BattleWorld.h"
#include "support/ScratchPath.h"

namespace {

namespace fs = std::filesystem;
using platform::Template;

class SpritePaths : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEcho(false);
        platform::Resources::RecordPaths(&asked_);
    }
    void TearDown() override {
        platform::Resources::RecordPaths(nullptr);
        platform::Log::SetEcho(true);
    }

    // The asked paths with no picture built for them, one a line.
    std::string Missing() const {
        std::string missing;
        for (const std::string& path : asked_)
            if (!fs::exists(fs::path(BRAWLER_ASSET_DIR) / (path + ".png"))) missing += path + "\n";
        return missing;
    }

    std::set<std::string> asked_;
};

std::vector<Template> EveryTemplate() {
    std::vector<Template> all = content::EnemyTemplates();
    for (Template t : {content::BabyTemplate(),         content::DogTemplate(),
                       content::Boss0Template(),        content::Boss1Template(),
                       content::Boss2Template(),        content::Boss3Template(),
                       content::BatTemplate(),          content::HeroTemplate(),
                       content::HeroFigureTemplate(),   content::CatTemplate(),
                       content::BottleTemplate(),       content::BombTemplate(),
                       content::GrenadeTemplate(),      content::SyringeTemplate(),
                       content::DieFxTemplate(),        content::HitFxTemplate(),
                       content::BottleFxTemplate(),     content::MoneyTemplate(),
                       content::DamageNumberTemplate(), content::CritNumberTemplate(),
                       content::HeadTemplate(),         content::BoneTemplate(1),
                       content::BoneTemplate(2),        content::BoxTemplate(),
                       content::SafeTemplate()})
        all.push_back(std::move(t));
    return all;
}

// A script that shows every registered scene for a few seconds, and fights a level of each
// location with a strong hero, so that kills throw their notes and debris.
std::string EverySceneScript(const std::vector<std::string>& scenes) {
    std::ostringstream script;
    script << "until scene Intro 5\n";
    for (const std::string& scene : scenes)
        script << "call TransitionToScene " << scene << " 0.2 true\nwait 3\n";
    script << "set upgrade 20,20,20,20,20,20,20,20,20,20\n";
    for (int stage : {1, 6, 11, 16})
        script << "set curStage " << stage << "\nset curLevel 4\nset numCase 29\n"
               << "call TransitionToScene Battle 0.2 true\nuntil scene Battle 3\nwait 12\n";
    return script.str();
}

}  // namespace

TEST_F(SpritePaths, EveryTemplateWithItsClipsAndPoolNamesBuiltPictures) {
    platform::Engine engine;
    for (const Template& t : EveryTemplate()) engine.Instantiate(t, {0, 0, 0});
    auto* pooler = content::MakeObjectPooler(engine);
    engine.Step(1.0f / 60);
    ASSERT_TRUE(pooler);
    EXPECT_TRUE(asked_.contains("Money/money_3")) << "the pool gives its notes their looks";
    EXPECT_EQ(Missing(), "");
}

TEST_F(SpritePaths, EveryEquipmentLevelDressesInBuiltPictures) {
    testing_support::BattleWorld world(false);
    GameManager& gm = *world.gm;
    for (int id = 1; id <= 20; ++id) {
        gm.headID = gm.bodyID = gm.weaponID = id;
        platform::SpriteRenderer part;
        PlayerSkin::Dress(gm, &part, &part, &part, &part, &part);
    }
    EXPECT_EQ(asked_.size(), 100u);
    EXPECT_EQ(Missing(), "");
}

TEST_F(SpritePaths, EverySceneAndAFightInEachLocationNameBuiltPictures) {
    fs::path dir = testing_support::ScratchPath("sprite-paths");
    fs::remove_all(dir);
    CommandLine line;
    line.headless = true;
    line.seed = 7;
    {
        GameSession session(line, dir);
        std::ostringstream out;
        QaDriver driver(session, out);
        std::string script = EverySceneScript(session.GetEngine().SceneNames());
        EXPECT_EQ(driver.Run(QaDriver::LinesOfFile(script)), QaDriver::kOk) << out.str();
    }
    fs::remove_all(dir);
    for (const char* loot : {"Money/money_0", "Battle/Debris/Head", "Battle/Debris/Safe"})
        EXPECT_TRUE(asked_.contains(loot)) << loot;
    EXPECT_EQ(Missing(), "");
}
