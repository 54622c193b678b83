#include "app/WindowFrontEnd.h"

#include <SDL.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "app/QuietLibraries.h"
#include "platform/AudioSystem.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/sdl/SdlAudioMixer.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSpriteLoader.h"

namespace {

double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// The game's key names for the keys it reads.
const char* KeyName(int key) {
    static const std::pair<int, const char*> names[] = {
        {SDLK_1, "1"},         {SDLK_2, "2"},           {SDLK_3, "3"},
        {SDLK_4, "4"},         {SDLK_5, "5"},           {SDLK_6, "6"},
        {SDLK_KP_1, "1"},      {SDLK_KP_2, "2"},        {SDLK_KP_3, "3"},
        {SDLK_KP_4, "4"},      {SDLK_KP_5, "5"},        {SDLK_KP_6, "6"},
        {SDLK_SPACE, "space"}, {SDLK_ESCAPE, "escape"}, {SDLK_AC_BACK, "escape"},
    };
    for (auto [code, name] : names)
        if (code == key) return name;
    return nullptr;
}

// Without a GPU, a software GL stack would stand in for one; SDL's own software renderer straight
// to the window is far lighter and quicker. Set before the window so its surface follows.
void PreferSoftwareWithoutGpu() {
    if (std::filesystem::exists("/dev/dri")) return;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

}  // namespace

// SDL falls back to its invisible drivers when nothing else starts; those count as a display only
// when asked for by name (SDL_VIDEODRIVER).
bool WindowFrontEnd::OpenDisplay(bool verbose) {
    QuietLibraries quiet(verbose);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        std::string driver = SDL_GetCurrentVideoDriver();
        bool invisible = driver == "offscreen" || driver == "dummy";
        if (!invisible || SDL_getenv("SDL_VIDEODRIVER")) return true;
    }
    SDL_Quit();
    return false;
}

WindowFrontEnd::WindowFrontEnd(GameSession& session, bool verbose) : session_(session) {
    QuietLibraries quiet(verbose);
    PreferSoftwareWithoutGpu();
    window_ = SDL_CreateWindow("Brawler", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                               kHeight, SDL_WINDOW_RESIZABLE);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        platform::Log::Line(std::string("Window failed: ") + SDL_GetError());
        return;
    }
    platform::Resources::SetSpriteLoader(std::make_unique<platform::sdl::SdlSpriteLoader>());
    frames_ = std::make_unique<platform::sdl::SdlRenderer>(renderer_);
    platform::Engine& engine = session_.GetEngine();
    engine.renderer = frames_.get();
    engine.input->screenSize = frames_->ScreenSize();
    if (auto mixer = platform::sdl::SdlAudioMixer::Open())
        engine.audio->SetBackend(std::move(mixer));
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    std::cout << "brawler: window, " << (info.name ? info.name : "unknown") << " renderer\n";
}

WindowFrontEnd::~WindowFrontEnd() {
    platform::Engine& engine = session_.GetEngine();
    engine.renderer = nullptr;
    engine.audio->SetBackend(nullptr);
    engine.prefs->Flush();
    frames_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

int WindowFrontEnd::Run(const CommandLine& line) {
    if (!frames_) return 1;
    if (line.frameStats) stats_.emplace();
    for (long frame = 0; open_ && (!line.frames || frame < *line.frames); ++frame) {
        double start = Now();
        if (stats_) stats_->FrameStarted(start);
        Frame(clock_.Tick(start));
        if (stats_) stats_->FramePresented(Now());
        Pace();
    }
    if (stats_) std::cout << "frame stats: " << stats_->Summary() << "\n";
    return 0;
}

bool WindowFrontEnd::Frame(float realDeltaTime) {
    if (!frames_ || !PumpEvents()) return false;
    session_.GetEngine().input->screenSize = frames_->ScreenSize();
    session_.Step(realDeltaTime);
    SDL_RenderPresent(renderer_);
    return true;
}

// Vsync usually holds the rate; this keeps to the rate the game asked for where there is none.
void WindowFrontEnd::Pace() {
    clock_.SetCap(session_.GetEngine().services->device.TargetFrameRate());
    double wait = clock_.Wait(Now());
    if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
}

bool WindowFrontEnd::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) OnEvent(event);
    return open_;
}

void WindowFrontEnd::OnEvent(const SDL_Event& e) {
    platform::Input& input = *session_.GetEngine().input;
    bool mouse = (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP)
                     ? e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT
                     : e.type == SDL_MOUSEMOTION && e.motion.which != SDL_TOUCH_MOUSEID;
    switch (e.type) {
        case SDL_QUIT:
            open_ = false;
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat) OnKey(e.key.keysym.sym);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (mouse) input.PointerDown(ToScreen(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (mouse) input.PointerUp(ToScreen(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (mouse) input.PointerMove(ToScreen(e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            OnFinger(e);
            break;
        default:
            break;
    }
}

void WindowFrontEnd::OnKey(int key) {
    if (key == SDLK_F11) {
        bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else if (const char* name = KeyName(key)) {
        session_.GetEngine().input->PressKey(name);
    }
}

// The first finger down drives the pointer until it lifts; the others are ignored.
void WindowFrontEnd::OnFinger(const SDL_Event& e) {
    if (e.type == SDL_FINGERDOWN && finger_ < 0) finger_ = e.tfinger.fingerId;
    if (e.tfinger.fingerId != finger_) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    platform::Vec2 at = ToScreen(e.tfinger.x * w, e.tfinger.y * h);
    platform::Input& input = *session_.GetEngine().input;
    if (e.type == SDL_FINGERDOWN) input.PointerDown(at);
    if (e.type == SDL_FINGERMOTION) input.PointerMove(at);
    if (e.type == SDL_FINGERUP) {
        input.PointerUp(at);
        finger_ = -1;
    }
}

// Window coordinates to the renderer's pixels, which differ on high-density screens.
platform::Vec2 WindowFrontEnd::ToScreen(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    platform::Vec2 pixels = frames_->ScreenSize();
    if (w <= 0 || h <= 0) return {x, y};
    return {x * pixels.x / w, y * pixels.y / h};
}
