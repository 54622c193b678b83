#include "app/autoplay/LevelWatch.h"

#include "battle/LevelManager.h"
#include "core/GameManager.h"
#include "enemies/EnemyBase.h"
#include "fighters/PlayerController.h"

std::optional<LevelRow> LevelWatch::AfterFrame() {
    std::optional<LevelRow> done;
    if (LevelManager* level = level_.Get()) {
        Follow(*level);
        return done;
    }
    if (startFrame_ != 0) {
        done = Finish();
        startFrame_ = 0;
    }
    if (engine_.ActiveScene() != "Battle" || !GameManager::instance) return done;
    if (platform::GameObject* object = engine_.Find("LevelManager"))
        if (auto* level = object->GetComponent<LevelManager>()) Begin(*level);
    return done;
}

std::string LevelWatch::LevelState() const {
    LevelManager* level = level_.Get();
    return level ? level->state : "";
}

void LevelWatch::Begin(LevelManager& level) {
    const GameManager& gm = *GameManager::instance;
    level_ = &level;
    row_ = LevelRow{};
    row_.stage = gm.curStage + 1;
    row_.level = gm.curLevel + 1;
    row_.attempt = ++attempts_[{row_.stage, row_.level}];
    row_.moneyBefore = gm.green;
    startStage_ = gm.curStage;
    startLevel_ = gm.curLevel;
    startTime_ = engine_.time.time;
    startFrame_ = engine_.time.frameCount;
    listed_.clear();
    Follow(level);
}

void LevelWatch::Follow(LevelManager& level) {
    const GameManager& gm = *GameManager::instance;
    // The level's hero is the battle scene's PlayerController.
    if (const auto* hero = static_cast<const PlayerController*>(level.player.Get())) {
        row_.heroHp = hero->CurHp();
        row_.heroMaxHp = hero->MaxHp();
        row_.heroPower = hero->Power();
    }
    row_.kills = level.curKill;
    // An enemy counts once, from the first frame it is listed.
    const std::vector<EnemyBase*> enemies = EnemyBase::Listed();
    std::set<const EnemyBase*> listed(enemies.begin(), enemies.end());
    for (const EnemyBase* enemy : enemies)
        if (!listed_.count(enemy)) row_.enemyHp += enemy->maxHp;
    listed_ = std::move(listed);
    // Read while the level is on: the scene that follows (the home) moves the day on at once.
    row_.after.Take(gm);
    row_.frames = static_cast<long>(engine_.time.frameCount - startFrame_);
    row_.gameSeconds = engine_.time.time - startTime_;
}

// The level is won when the game moved on from it: the next level, or the next stage.
LevelRow LevelWatch::Finish() {
    const GameManager& gm = *GameManager::instance;
    row_.won = gm.curStage != startStage_ || gm.curLevel != startLevel_;
    return row_;
}
