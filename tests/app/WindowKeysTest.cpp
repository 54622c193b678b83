// The window played with the keyboard alone: SDL key events for the arrows, Enter and Escape,
// on SDL's offscreen display, frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "battle/Battle.h"
#include "battle/LevelManager.h"
#include "core/GameManager.h"
#include "core/SceneFlow.h"
#include "crafting/ScreenCraft.h"
#include "home/SceneHome.h"
#include "home/ScreenSettings.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/KeyBindings.h"
#include "platform/LiveList.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/TouchArea.h"
#include "support/WindowGame.h"

namespace {

using platform::GameObject;
using platform::Vec2;
using window_test::WindowGame;

struct KeyGame : WindowGame {
    // A fresh game taken home with its state shaped; false when there is no display.
    bool Home(const std::function<void(GameManager&)>& shape) {
        if (!window || !RunUntilScene("Intro", 10)) return false;
        shape(*GameManager::instance);
        SceneFlow::instance->TransitionToScene("Home", 0.2f, true);
        return RunUntil([&] { return Reachable("HomeCanvas/HomeButtons/BtnBattle"); }, 15);
    }
    SceneHome& Scene() { return *Engine().FindWithTag("SceneManager")->GetComponent<SceneHome>(); }

    // Where the ring is, a button's or a touch area's object, and where a thing lies on the canvas.
    GameObject* Ringed() {
        for (platform::Canvas* canvas : platform::Canvas::DrawOrder(Engine()))
            for (platform::Widget* widget : canvas->Widgets())
                if (auto* b = dynamic_cast<platform::Button*>(widget); b && b->focused)
                    return b->gameObject;
        for (platform::TouchArea* area : platform::LiveList<platform::TouchArea>::In(Engine()))
            if (area->focused) return area->gameObject;
        return nullptr;
    }
    Vec2 CanvasAt(GameObject& go) {
        if (auto* widget = go.GetComponent<platform::Widget>()) return widget->CanvasRect().center;
        Vec2 size = Engine().input->screenSize;
        Vec2 screen = platform::Camera::Main(Engine())->WorldToScreen(
            go.GetComponent<platform::TouchArea>()->Box().center, size);
        return platform::Canvas::ScreenToCanvas(screen, size);
    }
    // Walks the ring with the arrow keys, as a player looking at the screen would, onto the thing.
    bool RingOn(const std::string& path) {
        for (int step = 0; step < 30; ++step) {
            GameObject* target = Shown(path);
            GameObject* at = Ringed();
            if (!target) return false;
            if (at == target) return true;
            Vec2 d = at ? CanvasAt(*target) - CanvasAt(*at) : Vec2{1, 0};
            Key(std::fabs(d.x) >= std::fabs(d.y) ? (d.x > 0 ? SDLK_RIGHT : SDLK_LEFT)
                                                 : (d.y > 0 ? SDLK_UP : SDLK_DOWN));
        }
        return false;
    }
    std::string TextOf(const std::string& path) {
        GameObject* go = SceneQuery::Resolve(Engine(), path);
        auto* text = go ? go->GetComponent<platform::Text>() : nullptr;
        return text ? text->text : "?";
    }
    std::string Describe(const std::string& path) {
        GameObject* go = SceneQuery::Resolve(Engine(), path);
        std::string out;
        if (go)
            for (const auto& c : go->Components()) out += c->Describe();
        return out;
    }
    std::vector<int> Heads() { return Get<ScreenCraft>("ScreenCraft").id_headArr; }
    template <class T>
    T& Get(const std::string& path) {
        return *SceneQuery::Resolve(Engine(), path)->GetComponent<T>();
    }
    // A new best item shows its dialog; Escape closes it, the crafting screen staying open.
    void CloseDialogIfShown() {
        Frames(20);
        if (!Shown("ItemDialod")) return;
        Key(SDLK_ESCAPE);
        Frames(2);
        EXPECT_FALSE(Shown("ItemDialod"));
        EXPECT_TRUE(Shown("ScreenCraft"));
    }
};

}  // namespace

// The grid by keys alone: Enter on a box opens it; Enter on an item picks it up, an arrow
// carries it onto its equal, Enter drops it there and they merge; Escape leaves.
TEST(WindowKeys, TheKeyboardAloneOpensABoxAndMergesTwoItems) {
    KeyGame game;
    bool home = game.Home([](GameManager& gm) {
        gm.curStage = 8;
        gm.headArr = {-1, 1, 1};
        gm.headArr.resize(GameManager::kGridSize, 0);
        gm.headID = 2;
    });
    if (!game.window) GTEST_SKIP() << "SDL has no offscreen display here";
    ASSERT_TRUE(home);
    ASSERT_TRUE(game.RingOn("BtnCraft"));
    game.Key(SDLK_RETURN);
    ASSERT_TRUE(game.RunUntil([&] { return game.Shown("ScreenCraft"); }, 2));
    game.Frames(30);

    ASSERT_TRUE(game.RingOn("Cell_head_0"));
    game.Key(SDLK_RETURN);
    game.Frames(2);
    EXPECT_GT(game.Heads()[0], 0) << "the box opened";
    game.CloseDialogIfShown();

    ASSERT_TRUE(game.RingOn("Cell_head_1"));
    game.Key(SDLK_RETURN);
    game.Key(SDLK_RIGHT);
    EXPECT_EQ(game.Ringed(), game.Shown("Cell_head_2")) << "the ring goes on with what it carries";
    game.Key(SDLK_RETURN);
    game.Frames(2);
    std::vector<int> heads = game.Heads();
    EXPECT_EQ(heads[1], 0);
    EXPECT_EQ(heads[2], 2) << "the two level-1 items merged";
    game.CloseDialogIfShown();

    game.Key(SDLK_ESCAPE);
    game.Frames(2);
    EXPECT_EQ(game.Scene().state, "normal");
    EXPECT_EQ(GameManager::instance->headArr[2], 2) << "written back when the screen closed";
}

// Escape closes whatever home screen is open (the reset question, the item dialog over the
// grid), and in a battle opens the pause once the fade has gone and then continues as the
// pause's own button does.
TEST(WindowKeys, EscapeGoesBackFromEveryScreen) {
    KeyGame game;
    bool home = game.Home([](GameManager& gm) { gm.curStage = 8; });
    if (!game.window) GTEST_SKIP() << "SDL has no offscreen display here";
    ASSERT_TRUE(home);
    SceneHome& scene = game.Scene();
    struct Case {
        const char* screen;
        std::function<void()> open;
        const char* stateAfter;
    };
    const Case cases[] = {
        {"ScreenSettings", [&] { scene.OpenSettings(); }, "normal"},
        {"ScreenReset",
         [&] {
             scene.OpenSettings();
             scene.screenSettings->Open_Reset_Data();
         },
         "normal"},
        {"ScreenCredits", [&] { scene.OpenCredits(); }, "normal"},
        {"Upgrade", [&] { scene.OpenUpgrade(); }, "normal"},
        {"ItemDialod",
         [&] {
             scene.OpenCraft();
             scene.screenCraft->OpenCraftDialog(1, "head", false);
         },
         "craft"},
        {"ScreenCraft", [&] { scene.OpenCraft(); }, "normal"},
        {"SceneCase", [&] { scene.OpenCase(); }, "normal"},
        {"CoffeeScreen", [&] { scene.OpenCoffee(); }, "normal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        c.open();
        ASSERT_TRUE(game.RunUntil([&] { return game.Shown(c.screen); }, 3));
        game.Frames(40);  // a panel that pops in has settled
        game.Key(SDLK_ESCAPE);
        game.Frames(40);
        EXPECT_FALSE(game.Shown(c.screen));
        EXPECT_EQ(scene.state, c.stateAfter);
    }
    game.Key(SDLK_ESCAPE);
    EXPECT_EQ(scene.state, "normal") << "in the room itself Escape has nothing to close";

    SceneFlow::instance->TransitionToScene("Battle", 0.2f, true);
    ASSERT_TRUE(game.RunUntil(
        [] {
            LevelManager* level = Battle::Level();
            return level && level->isPauseAvaliable;
        },
        20));
    // The hero is in before the fade has gone: a pause now would freeze the fade over its buttons.
    ASSERT_TRUE(game.Shown("GameCanvas/FadeCanvas"));
    game.Key(SDLK_ESCAPE);
    EXPECT_FALSE(game.Shown("PauseScreen")) << "no pause under the fade";
    ASSERT_TRUE(game.RunUntil([&] { return !game.Shown("GameCanvas/FadeCanvas"); }, 3));
    game.Key(SDLK_ESCAPE);
    game.Frames(30);
    EXPECT_TRUE(game.Shown("PauseScreen"));
    EXPECT_EQ(platform::Time::timeScale(), 0);
    game.Key(SDLK_ESCAPE);
    game.Frames(2);
    EXPECT_FALSE(game.Shown("PauseScreen"));
    EXPECT_EQ(platform::Time::timeScale(), 1);
}

// Enter presses the ringed button from the first key press: in the intro, its continue.
TEST(WindowKeys, EnterPressesFromTheFirstKeyPress) {
    KeyGame game;
    if (!game.window) GTEST_SKIP() << "SDL has no offscreen display here";
    ASSERT_TRUE(game.RunUntilScene("Intro", 10));
    ASSERT_TRUE(game.RunUntil([&] { return game.Reachable("CutsceneCanvas/Continue"); }, 5));
    game.Key(SDLK_RETURN);
    EXPECT_TRUE(game.RunUntilScene("Home", 60));
}

// A key chosen on the Controls screen by pressing it (Enter on the row, then the key) is the
// game's key from then on, its badge names it, and both hold after the program starts again.
TEST(WindowKeys, AKeyChosenOnTheControlsScreenIsKeptAcrossARestart) {
    KeyGame game;
    bool home = game.Home([](GameManager& gm) { gm.curStage = 8; });
    if (!game.window) GTEST_SKIP() << "SDL has no offscreen display here";
    ASSERT_TRUE(home);
    game.Scene().OpenSettings();
    ASSERT_TRUE(game.RunUntil([&] { return game.Reachable("Btn_Controls"); }, 3));
    ASSERT_TRUE(game.RingOn("Btn_Controls"));
    game.Key(SDLK_RETURN);
    ASSERT_TRUE(game.RunUntil([&] { return game.Reachable("Key_1"); }, 3));
    ASSERT_TRUE(game.RingOn("Key_1"));
    game.Key(SDLK_RETURN);
    game.Frames(2);
    EXPECT_EQ(game.TextOf("Key_1/Label"), "...");
    game.Key(SDLK_q);
    game.Frames(2);
    EXPECT_EQ(game.TextOf("Key_1/Label"), "Q");
    game.Key(SDLK_ESCAPE);
    game.Frames(2);
    EXPECT_TRUE(game.Shown("ScreenSettings")) << "Escape leads back to the settings";
    game.Key(SDLK_ESCAPE);
    game.Frames(20);  // the home saves as the settings close

    game.Restart();
    ASSERT_TRUE(game.RunUntil([&] { return game.Engine().ActiveScene() == "Home"; }, 20));
    EXPECT_EQ(game.Engine().input->bindings.KeyOf("1"), "Q");
    SceneFlow::instance->TransitionToScene("Battle", 0.2f, true);
    ASSERT_TRUE(game.RunUntil(
        [&] {
            LevelManager* level = Battle::Level();
            return level && level->isPauseAvaliable && !game.Shown("GameCanvas/FadeCanvas");
        },
        20));
    EXPECT_EQ(game.TextOf("HudCanvas/AttackBar/Btn_Leg/Key/Text"), "Q");
    game.Key(SDLK_1);
    EXPECT_EQ(game.Describe("Btn_Leg"), "ready") << "1 is no attack's key any more";
    game.Key(SDLK_q);
    EXPECT_NE(game.Describe("Btn_Leg"), "ready");
}
