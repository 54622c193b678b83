/*
 * Checks how the advert mode is chosen and what follows from it. Two tests run QA scripts and
 * count the expected lines in their output; the third needs no run, but writes a settings file and
 * reads it back through Settings::Load and AdModeByName.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/AdMode.h"
#include "app/Settings.h"
#include "support/ScriptRun.h"
#include "support/ScratchPath.h"

using testing_support::ScriptRun;

namespace {

// Ends in a separator because each test appends its own commands. The stage is set before the
// change to Home, so that scene starts with it.
const char* kToCoffee =
    "until scene Intro 5; set curStage 4; call TransitionToScene Home 0.2 true; "
    "until scene Home 3; wait 0.5; tap BtnCoffee; ";

}  // namespace

TEST(QaAds, TheAdVerbSetsTheLocalProviderForTheRestOfTheRun) {
    struct Case {
        const char* mode;
        const char* card;  // the card just after the request
        const char* cup;   // isCoffee once the advert is over
    };
    // An early close shows the same card as a full advert but earns no cup, so the card alone
    // cannot tell them apart.
    for (Case c :
         {Case{"ready", "showing=rewarded", "true"}, Case{"early", "showing=rewarded", "false"},
          Case{"never", "showing=none", "false"}}) {
        SCOPED_TRACE(c.mode);
        // The card is inspected right after the tap, while it is up; the wait of 7 then outlasts
        // it.
        ScriptRun run(std::string(kToCoffee) + "ad " + c.mode +
                          "; tap BtnAd; inspect AdCanvas; wait 7; get isCoffee",
                      7, std::string("ad-") + c.mode);
        ASSERT_EQ(run.status, QaDriver::kOk) << run.Text();
        EXPECT_EQ(run.Count(c.card), 1) << run.Text();
        EXPECT_EQ(run.Count(std::string("isCoffee = ") + c.cup), 1) << run.Text();
    }
}

TEST(QaAds, AnUnknownModeIsABadScript) {
    ScriptRun run("ad sometimes");
    EXPECT_EQ(run.status, QaDriver::kBadScript);
    EXPECT_EQ(run.Count("ad needs ready, never or early"), 1) << run.Text();
}

TEST(QaAds, TheSettingsFileNamesTheModeAndTheCardsLength) {
    namespace fs = std::filesystem;
    fs::path dir = testing_support::ScratchPath("ad-settings");
    fs::create_directories(dir);
    struct Case {
        const char* json;
        platform::LocalAdService::Mode mode;
        float seconds;
    };
    using Mode = platform::LocalAdService::Mode;
    // A length that is no number, or is as large as 1e9, falls back to 5 seconds. An unknown mode
    // name gives no value and so ends as Ready.
    for (Case c : {Case{R"({"adMode": "early", "adSeconds": 3})", Mode::ClosedEarly, 3},
                   Case{R"({"adMode": "never", "adSeconds": "long"})", Mode::NeverReady, 5},
                   Case{R"({"adMode": "closed-early", "adSeconds": 1e9})", Mode::ClosedEarly, 5},
                   Case{R"({"adMode": "whenever"})", Mode::Ready, 5}}) {
        SCOPED_TRACE(c.json);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Load reads it.
        std::ofstream(dir / "settings.json") << c.json;
        Settings settings = Settings::Load(dir);
        EXPECT_EQ(AdModeByName(settings.adMode).value_or(Mode::Ready), c.mode);
        EXPECT_FLOAT_EQ(settings.adSeconds, c.seconds);
    }
    fs::remove_all(dir);
}
