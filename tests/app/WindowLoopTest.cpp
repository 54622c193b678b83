// The window front end played with the mouse alone: SDL mouse events at the places where the
// buttons are drawn, on SDL's offscreen display, frame by frame.
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "support/WindowGame.h"

using window_test::WindowGame;

TEST(WindowLoop, TheMouseAlonePlaysFromTheIntroThroughAStageHomeAndBackToTheMap) {
    WindowGame game;
    if (!game.window) GTEST_SKIP() << "SDL has no offscreen display here";
    ASSERT_TRUE(game.RunUntilScene("Intro", 10));
    ASSERT_TRUE(game.Click("CutsceneCanvas/Continue", 5));
    ASSERT_TRUE(game.RunUntilScene("Home", 60));
    GameManager& gm = *GameManager::instance;
    EXPECT_EQ(gm.day, 1);
    ASSERT_TRUE(game.Click("HomeCanvas/HomeButtons/BtnBattle"));
    ASSERT_TRUE(game.RunUntilScene("Map", 3));
    ASSERT_TRUE(game.RunUntilScene("Battle", 5));
    ASSERT_TRUE(game.RunUntilScene("Cutscene_0", 150));
    ASSERT_TRUE(game.Click("Choice_2", 15));
    ASSERT_TRUE(game.Click("CutsceneCanvas/Continue", 10));
    game.Frames(30);
    if (game.Engine().ActiveScene() == "Cutscene_0") {
        ASSERT_TRUE(game.Click("CutsceneCanvas/Continue", 10));
    }
    ASSERT_TRUE(game.RunUntilScene("Battle", 30));
    ASSERT_TRUE(game.RunUntilScene("Home", 300));
    game.Frames(30);
    EXPECT_EQ(gm.day, 2);
    EXPECT_EQ(gm.curStage, 1);
    ASSERT_TRUE(game.Click("HomeCanvas/HomeButtons/BtnBattle"));
    EXPECT_TRUE(game.RunUntilScene("Map", 3));
}

// The arrow keys move the ring across the intro's buttons as a pad's d-pad does, Enter presses.
TEST(WindowLoop, ArrowKeysAndEnterPressTheButtonTheRingIsOn) {
    WindowGame game;
    if (!game.window) GTEST_SKIP() << "SDL has no offscreen display here";
    ASSERT_TRUE(game.RunUntilScene("Intro", 10));
    ASSERT_TRUE(game.RunUntil([&] { return game.Reachable("CutsceneCanvas/Continue"); }, 5));
    // Each key gets a frame of its own, so the arrow is handled before Enter is pushed.
    for (SDL_Keycode key : {SDLK_RIGHT, SDLK_RETURN}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
        game.Frames(1);
    }
    EXPECT_TRUE(game.RunUntilScene("Home", 60));
}

// Under --window a QA script steps the game, and every frame it runs is the window's.
TEST(WindowLoop, AScriptRunsInTheWindowAndEndsWithItsStatus) {
    struct Case {
        const char* script;
        int status;
    } cases[] = {
        {"until scene Intro 30; expect scene Intro", 0},
        {"frames 2; expect scene Home", 1},
        {"jump 3", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        WindowGame game;
        if (!game.window) GTEST_SKIP() << "SDL has no offscreen display here";
        std::string error;
        // The frame limit of 1 must not cut the script short: in the first case more than 60
        // frames have to pass before it ends.
        auto line = CommandLine::Parse({"--window", "-e", c.script, "--frames", "1"}, error);
        ASSERT_TRUE(line) << error;
        long before = game.Engine().time.frameCount;
        EXPECT_EQ(game.window->Run(*line), c.status);
        if (c.status == 0) {
            EXPECT_GT(game.Engine().time.frameCount, before + 60) << "the loader ran in it";
        }
    }
}
