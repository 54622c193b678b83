#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/autoplay/LevelRow.h"

// How a run ended.
struct CampaignEnd {
    std::string result;  // "finished", "reached" (the --until stage) or "stuck"
    std::string reason;  // the stuck guard's line, empty otherwise
    double gameSeconds = 0;
    uint64_t frames = 0;
    int stage = 0;  // stages completed
    Holdings last;
};

// The rows of a run and the files made of them. campaign.csv and summary.json hold only what
// the game did, so the same seed and the same store give the same bytes; the wall clock goes to
// timing.json beside them.
class CampaignReport {
public:
    explicit CampaignReport(uint32_t seed) : seed_(seed) {}
    void Add(const LevelRow& row) { rows_.push_back(row); }
    const std::vector<LevelRow>& Rows() const { return rows_; }

    std::string Csv() const;
    std::string Summary(const CampaignEnd& end) const;
    static std::string Timing(const CampaignEnd& end, double wallSeconds);
    // Writes the three files into the folder (made if missing); false if one cannot be written.
    bool Write(const std::filesystem::path& dir, const CampaignEnd& end, double wallSeconds) const;

private:
    uint32_t seed_;
    std::vector<LevelRow> rows_;
};
