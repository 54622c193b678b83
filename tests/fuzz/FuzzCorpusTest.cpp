#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/FuzzTargets.h"

// The fuzzers' seed corpus replayed as an ordinary test: every input that once crashed a target,
// and the shapes it starts from, must run through it cleanly.
TEST(FuzzCorpus, EverySeedRunsThroughItsTarget) {
    const std::filesystem::path corpus = std::filesystem::path(BRAWLER_SOURCE_DIR) / "fuzz/corpus";
    EXPECT_GT(fuzz::Replay(fuzz::StoreDecoder, corpus / "store"), 5);
    EXPECT_GT(fuzz::Replay(fuzz::ScriptReader, corpus / "script"), 4);
    EXPECT_GT(fuzz::Replay(fuzz::SettingsReader, corpus / "settings"), 4);
}
