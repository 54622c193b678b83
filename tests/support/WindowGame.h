#pragma once
// A game in the window front end on SDL's offscreen display, played with SDL's own events frame
// by frame, as the window receives them from a player.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/GameSession.h"
#include "platform/SceneQuery.h"
#include "app/WindowFrontEnd.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Widget.h"
#include "support/ScratchPath.h"

namespace window_test {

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
        Open();
    }
    ~WindowGame() {
        Close();
        fs::remove_all(dir);
        platform::Log::SetEcho(true);
    }
    // The program closed and started again on the same data folder.
    void Restart() {
        Close();
        Open();
    }
    void Open() {
        CommandLine line;
        line.seed = 7;
        session.emplace(line, dir);
        if (!WindowFrontEnd::OpenDisplay()) return;
        window.emplace(*session);
        // A quarter of the pixels to draw; the window maps the mouse to whatever size it has.
        if (SDL_Window* w = Window()) SDL_SetWindowSize(w, kSmall.x, kSmall.y);
    }
    void Close() {
        window.reset();
        session.reset();
    }
    // The game's window: the one window there is (its id counts on over restarts).
    static SDL_Window* Window() {
        for (Uint32 id = 1; id < 64; ++id)
            if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
        return nullptr;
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
    // A key pressed and let go, and a frame for it.
    bool Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        SDL_PushEvent(&e);
        e.type = SDL_KEYUP;
        SDL_PushEvent(&e);
        return Frames(1);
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
        SDL_GetWindowSize(Window(), &w, &h);
        int x = static_cast<int>(pixel.x * w / Engine().input->screenSize.x);
        int y = static_cast<int>(pixel.y * h / Engine().input->screenSize.y);
        Push(SDL_MOUSEBUTTONDOWN, x, y);
        Frames(1);
        Push(SDL_MOUSEBUTTONUP, x, y);
        return Frames(1);
    }
};

}  // namespace window_test
