/*
 * Runs the bot over the session's engine, redrawing a progress line from the callback that Play
 * makes with a level's row. Afterwards it prints a summary, writes the report if a directory was
 * given, and turns the outcome into the exit status.
 */
#include "app/AutoplayFrontEnd.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/ProgressLine.h"
#include "platform/Log.h"

namespace {

std::string Progress(const LevelRow& row, double gameSeconds, double wallSeconds) {
    char text[160];
    // The last figure is game time over real time: 600 game seconds in 10 real ones show as x60. A
    // zero wall time shows x0 instead of dividing.
    std::snprintf(text, sizeof text, "stage %d-%d %s  game %.0f s  x%.0f", row.stage, row.level,
                  row.won ? "won " : "lost", gameSeconds,
                  wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0);
    return text;
}

}  // namespace

int RunAutoplay(GameSession& session, const CommandLine& line) {
    using Clock = std::chrono::steady_clock;
    auto started = Clock::now();
    auto wall = [&] { return std::chrono::duration<double>(Clock::now() - started).count(); };
    ProgressLine progress(std::cout, isatty(STDOUT_FILENO) != 0);
    // The game's diagnostic lines would break the progress line; the report says what happened.
    platform::Log::SetEcho(false);
    Autoplay bot(session.GetEngine(), line.seed.value_or(0));
    CampaignEnd end = bot.Play(line.untilStage, [&](const LevelRow& row, const Autoplay& a) {
        progress.Show(Progress(row, a.GameSeconds(), wall()));
    });
    // Read once, so the summary and the report carry the same time.
    double wallSeconds = wall();
    progress.Done();
    std::printf("autoplay: %s after %zu levels, %.0f game seconds in %.1f s (x%.0f)\n",
                end.result.c_str(), bot.Report().Rows().size(), end.gameSeconds, wallSeconds,
                wallSeconds > 0 ? end.gameSeconds / wallSeconds : 0.0);
    // This comes before the test for "stuck", so a stuck run still leaves its report, and a failed
    // write outranks it in the exit status.
    if (!line.reportDir.empty() && !bot.Report().Write(line.reportDir, end, wallSeconds)) {
        std::cerr << "brawler: cannot write the report to " << line.reportDir << "\n";
        return 2;
    }
    if (end.result != "stuck") return 0;
    std::cout << end.reason << "\n";
    return 1;
}
