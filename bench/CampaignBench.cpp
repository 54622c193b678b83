// The whole campaign from a fresh store, played by the autoplay bot headless: how many game
// seconds it gets through per wall second, and whether ten campaigns in one process grow the heap.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameSession.h"
#include "app/autoplay/Autoplay.h"
#include "platform/Log.h"

namespace {

// The peak resident size since the last reset, in kB (Linux: VmHWM, reset through clear_refs).
long PeakRssKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

void ResetPeakRss() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

struct Campaign {
    CampaignEnd end;
    double wallSeconds = 0;
    size_t levels = 0;
};

// The store's folder: in memory where the system has one, so that the saves' fsyncs measure the
// disk rather than the game.
std::filesystem::path StoreDir(uint32_t seed) {
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    return base / ("brawler-campaign-bench-" + std::to_string(seed));
}

Campaign PlayCampaign(uint32_t seed) {
    platform::Log::SetEcho(false);
    auto dir = StoreDir(seed);
    std::filesystem::remove_all(dir);
    Campaign campaign;
    {
        CommandLine line;
        line.headless = true;
        line.seed = seed;
        line.adMode = "ready";
        GameSession session(line, dir);
        Autoplay bot(session.GetEngine(), seed);
        auto start = std::chrono::steady_clock::now();
        campaign.end = bot.Play(std::nullopt);
        campaign.wallSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        campaign.levels = bot.Report().Rows().size();
    }
    std::filesystem::remove_all(dir);
    return campaign;
}

void Report(benchmark::State& state, const Campaign& c) {
    state.counters["game_s_per_wall_s"] = c.end.gameSeconds / c.wallSeconds;
    state.counters["game_s"] = c.end.gameSeconds;
    state.counters["levels"] = static_cast<double>(c.levels);
    state.counters["stages_done"] = c.end.stage;
    if (c.end.result == "stuck") state.SetLabel(c.end.reason);
}

void BM_Campaign(benchmark::State& state) {
    Campaign last;
    for (auto _ : state) last = PlayCampaign(7);
    Report(state, last);
}
BENCHMARK(BM_Campaign)->Iterations(1)->Unit(benchmark::kSecond);

// Ten campaigns one after the other; the tenth's peak resident size against the first's.
void BM_TenCampaignsHeap(benchmark::State& state) {
    long first = 0, tenth = 0;
    Campaign last;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            ResetPeakRss();
            last = PlayCampaign(7);
            (i == 0 ? first : tenth) = PeakRssKb();
        }
    }
    Report(state, last);
    state.counters["peak_rss_first_kB"] = static_cast<double>(first);
    state.counters["peak_rss_tenth_kB"] = static_cast<double>(tenth);
    state.counters["tenth_over_first"] = first ? static_cast<double>(tenth) / first : 0;
}
BENCHMARK(BM_TenCampaignsHeap)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
