// The window front end played with the mouse alone: SDL mouse events at the places where the
// buttons are drawn, on SDL's offscreen display, frame by frame.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "app/GameSession.h"
#include "app/WindowFrontEnd.h"
#include "core/GameManager.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SceneQuery.h"
#include "platform/Widget.h"
#include "support/ScratchPath.h"

namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60;
constexpr SDL_Point kSmall{640, 360};

struct WindowGame {
    fs::path dir = testing_support::ScratchPath("window-loop");
    std::optional<GameSession> session;
    std::optional<WindowFrontEnd> window;

    WindowGame() {
        platform::Log::SetEcho(false);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        fs::remove_all(dir);
        CommandLine line;
        line.seed = 7;
        session.emplace(line, dir);
        if (!WindowFrontEnd::OpenDisplay()) return;
        window.emplace(*session);
        // A quarter of the pixels to draw; the window maps the mouse to whatever size it has.
        if (SDL_Window* w = SDL_GetWindowFromID(1)) SDL_SetWindowSize(w, kSmall.x, kSmall.y);
    }
    ~WindowGame() {
        window.reset();
        session.reset();
        fs::remove_all(dir);
        platform::Log::SetEcho(true);
    }
    platform::Engine& Engine() { return session->GetEngine(); }
    bool Frames(int n) {
        for (int i = 0; i < n; ++i)
            if (!window->Frame(kFrame)) return false;
        return true;
    }
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (long i = std::lround(seconds * 60); i > 0; --i) {
            if (!window->Frame(kFrame)) return false;
            if (done()) return true;
        }
        return false;
    }
    bool RunUntilScene(const std::string& name, float seconds) {
        return RunUntil([&] { return Engine().ActiveScene() == name; }, seconds);
    }
    platform::GameObject* Shown(const std::string& path) {
        platform::GameObject* go = SceneQuery::Resolve(Engine(), path);
        return go && go->ActiveInHierarchy() ? go : nullptr;
    }
    static void Push(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.which = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    platform::Vec2 PixelOf(platform::GameObject& go) {
        platform::Vec3 at = go.transform.Position();
        return platform::Canvas::CanvasToScreen({at.x, at.y}, Engine().input->screenSize);
    }
    // What a press at the pixel lands on first, as the pointer router finds it.
    platform::GameObject* FrontmostAt(platform::Vec2 pixel) {
        platform::Vec2 point = platform::Canvas::ScreenToCanvas(pixel, Engine().input->screenSize);
        auto canvases = platform::Canvas::DrawOrder(Engine());
        for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
            if (platform::Widget* hit = (*it)->Hit(point)) return hit->gameObject;
        return nullptr;
    }
    bool Reachable(const std::string& path) {
        platform::GameObject* go = Shown(path);
        if (!go) return false;
        for (platform::GameObject* hit = FrontmostAt(PixelOf(*go)); hit;
             hit = hit->transform.Parent() ? hit->transform.Parent()->gameObject : nullptr)
            if (hit == go) return true;
        return false;
    }
    // Waits, as a player would, until the control is shown and nothing covers it (a fade, an
    // advert), then presses and releases the left button over it.
    bool Click(const std::string& path, float seconds = 15) {
        if (!RunUntil([&] { return Reachable(path); }, seconds)) return false;
        platform::Vec2 pixel = PixelOf(*Shown(path));
        int w = 0, h = 0;
        SDL_GetWindowSize(SDL_GetWindowFromID(1), &w, &h);
        int x = static_cast<int>(pixel.x * w / Engine().input->screenSize.x);
        int y = static_cast<int>(pixel.y * h / Engine().input->screenSize.y);
        Push(SDL_MOUSEBUTTONDOWN, x, y);
        Frames(1);
        Push(SDL_MOUSEBUTTONUP, x, y);
        return Frames(1);
    }
};

}  // namespace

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
        auto line = CommandLine::Parse({"--window", "-e", c.script, "--frames", "1"}, error);
        ASSERT_TRUE(line) << error;
        long before = game.Engine().time.frameCount;
        EXPECT_EQ(game.window->Run(*line), c.status);
        if (c.status == 0) {
            EXPECT_GT(game.Engine().time.frameCount, before + 60) << "the loader ran in it";
        }
    }
}
