/*
 * Checks a run after each frame, in order: a missing rule, a level's game time, the frames spent
 * in a scene, and a home that stays the same. The first check that fails gives the line that ends
 * the run. SceneState serves twice, as part of that line and as the text whose changes restart the
 * home's clock.
 */
#include "app/autoplay/StuckGuard.h"

#include "app/autoplay/HomeView.h"
#include "core/GameManager.h"

namespace {
// Part of the compared text too, so a change of money counts as progress.
std::string Money() {
    return GameManager::instance ? " money=" + std::to_string(GameManager::instance->green) : "";
}
}  // namespace

std::string SceneState(const platform::Engine& engine, const LevelWatch& watch) {
    if (watch.InLevel()) {
        const LevelRow& row = watch.Current();
        return "level " + std::to_string(row.stage) + "-" + std::to_string(row.level) + " state " +
               watch.LevelState() + " hero_hp=" + std::to_string(static_cast<int>(row.heroHp)) +
               " kills=" + std::to_string(row.kills);
    }
    if (auto home = HomeView::State(engine)) return "home state " + *home + Money();
    return "no readable state" + Money();
}

std::optional<std::string> StuckGuard::AfterFrame(const platform::Engine& engine,
                                                  const LevelWatch& watch, bool ruleKnown) {
    uint64_t now = engine.time.frameCount;
    const std::string& scene = engine.ActiveScene();
    auto stuck = [&](const std::string& why) {
        return "stuck: scene " + scene + ", " + SceneState(engine, watch) + ": " + why;
    };
    if (!ruleKnown) return stuck("the bot has no rule for this scene");
    // A level keeps moving both clocks to the present frame, so battle time is never charged to a
    // scene.
    if (scene != scene_ || watch.InLevel()) {
        scene_ = scene;
        sceneSince_ = stateSince_ = now;
    }
    if (watch.InLevel()) {
        if (watch.LevelSeconds() <= kLevelBudget) return std::nullopt;
        return stuck("the level did not end in " + std::to_string(static_cast<int>(kLevelBudget)) +
                     " game seconds");
    }
    // For a scene entered at frame 1000, frame 37000 still passes and 37001 is stuck.
    if (now - sceneSince_ > kSceneBudget) return stuck("the scene did not change in ten minutes");
    std::string state = SceneState(engine, watch);
    if (state != state_) {
        state_ = state;
        stateSince_ = now;
    }
    if (HomeView::State(engine) && now - stateSince_ > kStateBudget)
        return stuck("the home stayed the same for two minutes");
    return std::nullopt;
}
