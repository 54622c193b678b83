#include "app/autoplay/Autoplay.h"

#include "app/autoplay/BotRules.h"
#include "core/GameManager.h"

Autoplay::Autoplay(platform::Engine& engine, uint32_t seed)
    : engine_(engine), hands_(engine), turn_(engine, hands_), watch_(engine), report_(seed) {}

double Autoplay::GameSeconds() const {
    return engine_.time.time;
}

CampaignEnd Autoplay::Play(std::optional<int> untilStage,
                           const std::function<void(const LevelRow&, const Autoplay&)>& onRow) {
    platform::Engine& engine = engine_;
    const auto& rules = BotRules::ByScene();
    for (;;) {
        const std::string& scene = engine.ActiveScene();
        if (scene != scene_) {
            scene_ = scene;
            turn_.Forget();
        }
        auto rule = rules.find(scene);
        // At the goal the bot only waits for the save; it touches nothing more.
        if (!hands_.Busy() && settled_ == 0 && rule != rules.end()) rule->second(turn_);
        hands_.Feed();
        engine_.Step(kFrame);
        if (auto row = watch_.AfterFrame()) {
            report_.Add(*row);
            if (onRow) onRow(*row, *this);
        }
        if (AtGoal(untilStage)) {
            if (++settled_ > kSettleFrames) return End(untilStage ? "reached" : "finished", "");
            continue;
        }
        settled_ = 0;
        if (auto reason = guard_.AfterFrame(engine, watch_, rules.count(engine.ActiveScene())))
            return End("stuck", *reason);
    }
}

// The goal is home after the ending, or home with the stages asked for done. The run stops
// there once the home's save has had time to be written.
bool Autoplay::AtGoal(std::optional<int> untilStage) {
    const std::string& scene = engine_.ActiveScene();
    const GameManager* gm = GameManager::instance;
    if (scene == "Final") sawEnding_ = true;
    return scene == "Home" && gm && (untilStage ? gm->curStage >= *untilStage : sawEnding_);
}

CampaignEnd Autoplay::End(std::string result, std::string reason) const {
    CampaignEnd end;
    end.result = std::move(result);
    end.reason = std::move(reason);
    end.gameSeconds = GameSeconds();
    end.frames = engine_.time.frameCount;
    if (const GameManager* gm = GameManager::instance) {
        end.stage = gm->curStage;
        end.last = Holdings::Of(*gm);
    }
    return end;
}
