/*
 * Drives the game by text scripts and judges it by their status and the text they print. A first
 * script sets up a state, goes to the Home scene and plays; a second run on the same folder must
 * then load what the first one saved. The order inside a script matters: a test's own settings
 * come before kGoHome, which saves the game and then changes the scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "platform/Log.h"
#include "support/ScratchPath.h"
#include "support/ScriptRun.h"

// Scripted headless runs through the real Home scene: a player's taps and drags on the crafting
// screen and the safe, then the game started again on the same save.
namespace {

// Owns the save folder shared by the runs of one test. It is emptied before and after, so a run
// finds a save only if an earlier run of the same test left one.
class TwoStarts {
public:
    TwoStarts() {
        platform::Log::SetEcho(false);
        // The folder is named after the running test, so the object must be built inside one. A
        // parameterized test's name ends in a slash and its mode, which keeps the modes apart.
        dir_ = testing_support::ScratchPath(
            std::string("craft-") +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
    }
    ~TwoStarts() {
        std::filesystem::remove_all(dir_);
        platform::Log::SetEcho(true);
    }
    // One start of the game on the save, running the script; its answers.
    std::string Run(const std::string& script, QaDriver::Status expected = QaDriver::kOk) {
        std::ostringstream out;
        // EXPECT and not ASSERT, because ASSERT returns without a value and would not compile in a
        // function that returns a string. The answers come back even after a wrong status.
        EXPECT_EQ(testing_support::RunScript(dir_, script, 3, out), expected) << out.str();
        return out.str();
    }

private:
    std::filesystem::path dir_;
};

constexpr const char* kGoHome =
    "until scene Intro 5; set curStage 8; set typeArr 0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0; "
    "call SaveData; wait 0.5; call TransitionToScene Home 0.2 true; until scene Home 5; wait 1.5; ";

TEST(CraftHomeRun, BoxesMergeSortAndCloseAreThereAfterARestart) {
    TwoStarts game;
    // The first box lifts headID from 1 to 3, one above a level 2 item. The second gives another
    // 2, and dragging one onto the other makes a 3, so the ID ends at 4. Sorting the body page
    // merges its two 1s into a 2 on place 0 and lifts bodyID from 2 to 3.
    std::string first = game.Run(
        std::string("until scene Intro 5; "
                    "set headArr -1,-1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0; "
                    "set bodyArr 0,1,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0; set bodyID 2; ") +
        kGoHome +
        "tap BtnCraft; wait 0.5; expect headID 1; "
        "tap Cell_head_0; tap CraftDialog/ItemDialod/Panel/Close; expect headID 3; "
        "tap Cell_head_1; tap CraftDialog/ItemDialod/Panel/Close; "
        "drag Cell_head_1 Cell_head_0; tap CraftDialog/ItemDialod/Panel/Close; expect headID 4; "
        "tap BtnBody; wait 0.4; tap BtnSort; wait 0.4; grids; "
        "tap BtnCraftClose; wait 1; grids; scene");
    EXPECT_NE(first.find("head working 3,0,0,"), std::string::npos) << first;
    EXPECT_NE(first.find("body working 2,0,0,"), std::string::npos) << first;
    EXPECT_NE(first.find("head stored 3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0 headID=4"),
              std::string::npos)
        << first;
    std::string second = game.Run(
        "until scene Home 5; wait 0.5; grids; "
        "expect headID 4; expect bodyID 3; expect weaponID 1");
    EXPECT_NE(second.find("head stored 3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0 headID=4"),
              std::string::npos)
        << second;
    EXPECT_NE(second.find("body stored 2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0 bodyID=3"),
              std::string::npos)
        << second;
}

// Counts the codes other than 0, boxes included, on the " stored " lines of the whole text. A
// script counted this way must print the grids once, or its items count twice.
int StoredItems(const std::string& grids) {
    int n = 0;
    std::istringstream lines(grids);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" stored ") == std::string::npos) continue;
        std::string codes = line.substr(line.find(" stored ") + 8);
        // Cuts off the ID behind the codes. Otherwise the last cell would read "0 headID=4",
        // differ from "0" and count as an item.
        codes = codes.substr(0, codes.find(' '));
        std::istringstream cells(codes);
        for (std::string code; std::getline(cells, code, ',');) n += code != "0";
    }
    return n;
}

TEST(CraftHomeRun, TheSafeOpensByItsCodeAndTheTenItemsAreStored) {
    TwoStarts game;
    // The wheels get 3, 1 and 4 taps to match the code 3,1,4. The first BtnCaseBack comes while
    // the safe is opening and is refused; the second, after the wait and the closed dialog,
    // returns to the normal state.
    std::string first =
        game.Run(std::string("until scene Intro 5; set isCase 1; set pass 3,1,4; ") + kGoHome +
                 "tap BtnCase; wait 0.3; "
                 "tap Wheel_0; tap Wheel_0; tap Wheel_0; tap Wheel_1; "
                 "tap Wheel_2; tap Wheel_2; tap Wheel_2; tap Wheel_2; "
                 "tap BtnCaseOpen; tap BtnCaseBack; "
                 "expect isCase 0; inspect SceneManager; wait 2.5; "
                 "tap CraftDialog/ItemDialod/Panel/Close; tap BtnCaseBack; wait 1; "
                 "inspect SceneManager; grids");
    EXPECT_NE(first.find("state=case"), std::string::npos) << "back is refused while it opens";
    EXPECT_NE(first.find("state=normal"), std::string::npos) << first;
    EXPECT_EQ(StoredItems(first), 10) << first;
    std::string second = game.Run(
        "until scene Home 5; wait 0.5; grids; expect isCase 0; "
        "expect numCase 0");
    EXPECT_EQ(StoredItems(second), 10) << second;
}

}  // namespace

namespace {

struct AdvertCase {
    const char* mode;
    int isCase;  // after the advert
    int items;   // stored from the safe
};

// The test log names a case instead of dumping its bytes.
void PrintTo(const AdvertCase& c, std::ostream* os) {
    *os << c.mode;
}

class CraftHomeAdvert : public ::testing::TestWithParam<AdvertCase> {};

// The advert button through the home's advert bridge: a video watched to the end turns the wheels
// and opens the safe; one closed early pays nothing.
TEST_P(CraftHomeAdvert, TheSafesAdvertPaysOnlyWhenWatchedToTheEnd) {
    TwoStarts game;
    // No wheel is tapped in this script, so only the advert can open the safe.
    std::string out = game.Run(std::string("until scene Intro 5; set isCase 1; set pass 2,7,1; ") +
                               kGoHome + "ad " + GetParam().mode +
                               "; tap BtnCase; wait 0.3; tap BtnCaseAd; wait 12; grids");
    EXPECT_EQ(StoredItems(out), GetParam().items) << out;
    std::string after =
        game.Run("until scene Home 5; expect isCase " + std::to_string(GetParam().isCase));
    EXPECT_EQ(after.find("expectation failed"), std::string::npos) << after;
}

INSTANTIATE_TEST_SUITE_P(Modes, CraftHomeAdvert,
                         ::testing::Values(AdvertCase{"ready", 0, 10}, AdvertCase{"early", 1, 0},
                                           AdvertCase{"never", 1, 0}),
                         [](const auto& info) { return std::string(info.param.mode); });

}  // namespace
