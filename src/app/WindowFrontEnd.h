#pragma once
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "app/FrameClock.h"
#include "app/FrameStats.h"
#include "app/GameSession.h"
#include "app/GamepadInput.h"
#include "app/WindowPlacement.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace platform::sdl {
class SdlRenderer;
}

// The game in a resizable window: frames on real time (vsync, capped at the game's rate), mouse
// and touch on the pointer, the game's keys, F11 for fullscreen, sound through SDL_mixer when a
// device opens (from the second frame on), pads through GamepadInput. Its size, place and
// fullscreen come from the settings file and go back to it at
// the end; losing the focus pauses a battle and hiding the window mutes it. Closing it ends the
// run. It is the engine's frame renderer: whatever steps the engine (its own loop, a QA script
// under --window) draws and presents a window frame.
class WindowFrontEnd : public platform::FrameRenderer {
public:
    static constexpr const char* kTitle = "Brawler";
    static constexpr int kWidth = WindowPlacement::kDefaultWidth;  // a first start's window
    static constexpr int kHeight = WindowPlacement::kDefaultHeight;

    // Starts SDL's video; false, with SDL shut down again, when there is no display. What the
    // libraries print meanwhile reaches the terminal only when `verbose`.
    static bool OpenDisplay(bool verbose = false);

    struct Options {
        bool verbose = false;
        bool resizable = true;           // false: the default size, always; the page letterboxes it
        bool softwareWithoutGpu = true;  // a browser has its own answer for a missing GPU
    };

    explicit WindowFrontEnd(GameSession& session, bool verbose = false)
        : WindowFrontEnd(session, Options{verbose, true, true}) {}
    WindowFrontEnd(GameSession& session, Options options);
    ~WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    // Runs until the window is closed, or for `--frames N`, after the line's QA script if it
    // has one; returns the exit status.
    int Run(const CommandLine& line);
    void Render(platform::Engine& engine) override;
    // One frame of the given length: the window's events, the game's step, the picture shown.
    // False, doing nothing, once the window is closed (or never opened).
    bool Frame(float realDeltaTime);

private:
    bool PumpEvents();  // false once the window is closed
    void OnEvent(const SDL_Event& event);
    void OnKey(int key);
    void OnWindow(int event);
    void KeepPlacement();
    void PutClientWhereItWas();
    void CorrectClientPlace();
    void OnFinger(const SDL_Event& event);
    void Pace();
    void OpenSound();
    int RunScript(const CommandLine& line);
    platform::Vec2 ToScreen(float windowX, float windowY) const;

    GameSession& session_;
    WindowPlacement placement_;
    GamepadInput pads_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<platform::sdl::SdlRenderer> frames_;
    FrameClock clock_;
    std::optional<FrameStats> stats_;
    bool verbose_ = false;
    bool presented_ = false;
    bool soundTried_ = false;  // opened once, with the second frame
    bool scripted_ = false;    // a script steps the engine: each frame paces itself
    // The touches down, by pointer: slot i is the engine's pointer i + 1; -1 a free slot.
    std::vector<long long> fingers_;
    bool open_ = true;
    // Where the client is to be once the window manager has framed it.
    std::optional<std::pair<int, int>> clientAt_;
};
