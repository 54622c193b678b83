/*
 * Tests the final cutscene twice: inside the process, where tiles are moved directly, and through
 * the built program, where a script may only tap. Both open the cover, solve the grid, sit through
 * the ending and continue home. The script test needs two runs with the same seed, since it must
 * read the dealt states before it can work out the taps. The table of accepted rotations serves
 * both.
 */
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>

#include "cutscenes/AccumField.h"
#include "cutscenes/BtnAccum.h"
#include "cutscenes/CutScene_Final.h"
#include "cutscenes/CutsceneFixture.h"

namespace {

// The accepted rotations of the wired tiles; the others are free.
const std::map<int, std::vector<int>> kWire = {{3, {0}},     {4, {3}},     {8, {0, 6}}, {9, {0, 6}},
                                               {10, {3}},    {13, {0, 6}}, {14, {9}},   {15, {9}},
                                               {16, {3, 9}}, {17, {3}},    {18, {9}},   {19, {3}},
                                               {22, {9}},    {23, {3, 9}}, {24, {6}}};

// Taps that lay every wired tile along the wire from the dealt states; at least one.
std::vector<int> TapsToSolve(const std::map<int, int>& dealt) {
    std::vector<int> taps;
    for (const auto& [index, accepted] : kWire) {
        // One more than the most taps a tile can need, since four taps bring it round to where it
        // began.
        int fewest = 4;
        // States run from 0 to 11 and a tap adds 3, so the distance is taken modulo 12 and divided
        // by 3. A tile dealt 9 that accepts 0 or 6 needs (0 - 9 + 12) % 12 / 3 = 1 tap for the
        // first and 3 for the second, so 1 is kept.
        for (int state : accepted)
            fewest = std::min(fewest, (state - dealt.at(index) + 12) % 12 / 3);
        // Adds the tile's index once for each tap, and not at all when it already lies right.
        taps.insert(taps.end(), fewest, index);
    }
    // A grid dealt solved is only noticed on a tap. Tile 0 is off the wire, so turning it does no
    // harm.
    if (taps.empty()) taps.push_back(0);
    return taps;
}

}  // namespace

TEST(CutScene_Final, TheSolvedGridStartsTheVehicleAndTheEndingLeadsHome) {
    cutscene_test::CutsceneFixture f("Final");
    f.Gm().curStage = 20;
    ASSERT_TRUE(f.WaitUntilShown("Game"));
    EXPECT_EQ(f.TextOf("TopText"), "Start the vehicle");
    EXPECT_FALSE(f.Shown("Shot_0"));
    for (int i = 0; i < 4; ++i) f.Tap("Screw_" + std::to_string(i));
    ASSERT_TRUE(f.WaitUntilShown("Tile_0", 1));
    for (const auto& [index, accepted] : kWire)
        f.Get<BtnAccum>("Tile_" + std::to_string(index)).Move(accepted[0]);
    // Moving the tiles does not solve the grid by itself; this tap on a free tile brings the
    // check.
    f.Tap("Tile_0");
    ASSERT_TRUE(f.Get<AccumField>("Grid").isSolved);

    ASSERT_TRUE(f.WaitUntilShown("Shot_1", 1.3f));
    EXPECT_FALSE(f.Shown("Tile_0"));
    EXPECT_FALSE(f.Shown("TopText"));
    EXPECT_EQ(f.Get<platform::Animator>("CutScene").CurrentState(), "StartCar");
    ASSERT_TRUE(f.WaitUntilShown("Shot_2", 4));
    auto& road = f.Get<platform::SpriteRenderer>("CutScene/Shot_2/Backdrop");
    // Taken as the shot appears, so the two seconds below measure only the movement: 2 × 0.5 =
    // 1.0.
    float from = road.textureOffset.x;
    EXPECT_FALSE(f.Shown("Continue"));
    f.Seconds(2);
    EXPECT_NEAR(road.textureOffset.x - from, 1.0, 0.02) << "half a texture width a second";
    ASSERT_TRUE(f.WaitUntilShown("Continue", 1.1f));
    EXPECT_EQ(f.TextOf("TopText"), "CONGRATULATIONS!");
    EXPECT_EQ(f.TextOf("BottomText"), "Thank you for playing!");
    f.Tap("Continue");
    ASSERT_TRUE(f.RunUntilScene("Home"));
    EXPECT_EQ(f.Gm().curStage, 20) << "the ending writes nothing";
}

// The built game, driven by a QA script: a first run reads the deal, a second run with the same
// seed taps the grid solved and leaves the ending for home.
class FinalScript : public ::testing::Test {
protected:
    std::filesystem::path dir;
    void SetUp() override {
        // A writable array, because mkdtemp replaces the X characters in place with the name it
        // has made.
        char name[] = "/tmp/brawler-final-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Runs the script on a fresh save; returns its output and sets the exit status.
    std::string Run(const std::string& script, int& status) {
        // Both runs must start from the same empty save, or the second might not be dealt the grid
        // that the first one read.
        std::filesystem::remove_all(dir / "save");
        // The script goes to the shell in single quotes, so it must not contain one itself.
        std::string command = std::string(BRAWLER_BINARY) + " --headless --seed 11 --data-dir " +
                              (dir / "save").string() + " -e '" + script + "' 2>/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        std::string out;
        char buffer[4096];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
        int raw = pclose(pipe);
        // pclose returns a wait status, not an exit code. A program ended by a signal gives -1,
        // which no normal exit can.
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return out;
    }
};

TEST_F(FinalScript, SolvesThePuzzleAndReachesHome) {
    // Shared by both runs, so that the same commands lead up to the deal. The last wait lets the
    // cover open and the dealt turns finish before the tiles are read or tapped.
    const std::string opening =
        "until scene Intro 10; set curStage 20; set isFinal 1; "
        "call TransitionToScene Final 0.2 true; until scene Final 5; wait 5; "
        "tap Screw_0; tap Screw_1; tap Screw_2; tap Screw_3; wait 1";
    std::string look = opening;
    for (int i = 0; i < 25; ++i) look += "; inspect Tile_" + std::to_string(i);
    int status = 0;
    std::string dealt = Run(look, status);
    ASSERT_EQ(status, 0) << dealt;

    std::map<int, int> states;
    // Matches only tiles that are active and still take taps, so the count of 25 below also proves
    // that the cover is open and the grid not yet solved.
    std::regex line(R"(Tile_(\d+): active=true .* state=(\d+) isAvaliable=true)");
    for (std::sregex_iterator it(dealt.begin(), dealt.end(), line), end; it != end; ++it)
        states[std::stoi((*it)[1])] = std::stoi((*it)[2]);
    ASSERT_EQ(states.size(), 25u) << dealt;

    std::string solve = opening + "; expect isFinal 1";
    for (int tile : TapsToSolve(states)) solve += "; tap Tile_" + std::to_string(tile);
    // The other test allows 1.3 s to the first shot, 4 s to the second and 3.1 s to the button,
    // 8.4 s in all, so 9 s is enough for Continue to be there.
    solve += "; inspect Grid; wait 9; tap Continue; until scene Home 5; expect curStage 20";
    std::string out = Run(solve, status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("isSolved=true"), std::string::npos) << out;
}
