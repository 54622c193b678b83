#pragma once
#include <functional>
#include <optional>

#include "app/autoplay/BotHands.h"
#include "app/autoplay/BotTurn.h"
#include "app/autoplay/CampaignReport.h"
#include "app/autoplay/LevelWatch.h"
#include "app/autoplay/StuckGuard.h"
#include "platform/Engine.h"

// The player bot: every frame it looks at the scene on screen, lets that scene's rule move its
// hands, runs the frame and writes down the levels it played. It plays from whatever the store
// holds to the end of the final cutscene, or to the stage asked for.
class Autoplay {
public:
    // Frames at home after the goal before the run stops, so the home's save is written.
    static constexpr int kSettleFrames = 60;

    // Frames are the headless program's: 1/60 s of real time each.
    static constexpr float kFrame = 1.0f / 60.0f;

    Autoplay(platform::Engine& engine, uint32_t seed);

    // Plays to the end (or until `untilStage` stages are done); `onRow` hears of every level.
    CampaignEnd Play(std::optional<int> untilStage,
                     const std::function<void(const LevelRow&, const Autoplay&)>& onRow = {});
    const CampaignReport& Report() const { return report_; }
    const LevelWatch& Watch() const { return watch_; }
    double GameSeconds() const;

private:
    bool AtGoal(std::optional<int> untilStage);
    CampaignEnd End(std::string result, std::string reason) const;

    platform::Engine& engine_;
    BotHands hands_;
    BotTurn turn_;
    LevelWatch watch_;
    StuckGuard guard_;
    CampaignReport report_;
    std::string scene_;
    bool sawEnding_ = false;
    int settled_ = 0;
};
