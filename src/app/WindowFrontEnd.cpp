#include "app/WindowFrontEnd.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>

#include "app/HeadlessFrontEnd.h"
#include "app/QaDriver.h"
#include "app/QuietLibraries.h"
#include "platform/AudioSystem.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlMixerAudio.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSpriteLoader.h"

namespace {

double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// A key's name as the key bindings hold it; the keypad's digits are the digits.
std::string KeyboardName(int key) {
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return std::string(1, static_cast<char>('1' + key - SDLK_KP_1));
    return SDL_GetKeyName(key);
}

// The arrow keys walk the same ring across a screen's buttons as a pad's d-pad does.
platform::Vec2 ArrowOf(int key) {
    switch (key) {
        case SDLK_UP:
            return {0, 1};
        case SDLK_DOWN:
            return {0, -1};
        case SDLK_LEFT:
            return {-1, 0};
        case SDLK_RIGHT:
            return {1, 0};
        default:
            return {0, 0};
    }
}

// The window's icon, from the built art; a window without one is no fault.
void SetIcon(SDL_Window* window) {
    auto file = platform::sdl::SdlSpriteLoader::DefaultAssetDir() / "UI/Icon.png";
    auto image = platform::sdl::PngFile::Read(file.string());
    if (!image) return;
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(image->pixels.data(), image->width, image->height, 32,
                                           image->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

// Without a GPU, a software GL stack would stand in for one; SDL's own software renderer straight
// to the window is far lighter and quicker. Set before the window so its surface follows.
void PreferSoftwareWithoutGpu() {
    if (std::filesystem::exists("/dev/dri")) return;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// The largest display's size, where the saved window has to fit; nothing when SDL names none.
std::optional<SDL_Rect> LargestDisplay() {
    std::optional<SDL_Rect> largest;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
        if (!largest || bounds.w * bounds.h > largest->w * largest->h) largest = bounds;
    }
    return largest;
}

// The usable part (without panels and docks) of the display a saved place lies on; nothing for a
// window without one, or a place on no display (the largest one takes it then).
std::optional<SDL_Rect> UsableAreaAt(const WindowPlacement& placement) {
    if (!placement.x || !placement.y) return std::nullopt;
    SDL_Point at{*placement.x, *placement.y};
    int display = SDL_GetPointDisplayIndex(&at);
    SDL_Rect area{};
    if (display < 0) {
        auto largest = LargestDisplay();
        if (!largest) return std::nullopt;
        at = {largest->x, largest->y};
        display = SDL_GetPointDisplayIndex(&at);
    }
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &area) != 0) return std::nullopt;
    return area;
}

}  // namespace

// A window manager frames a new window where it was asked to be, so its client area lands lower
// and to the right by the frame's edges, and a saved client place would walk on every start. The
// first move that shows where the client landed puts it back on its saved place, the frame kept
// on the display.
void WindowFrontEnd::PutClientWhereItWas() {
    if (placement_.x && placement_.y && !placement_.fullscreen &&
        std::string(SDL_GetCurrentVideoDriver()) == "x11")
        clientAt_ = std::pair{*placement_.x, *placement_.y};
}

void WindowFrontEnd::CorrectClientPlace() {
    auto [askedX, askedY] = *std::exchange(clientAt_, std::nullopt);
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    if (x == askedX && y == askedY) return;
    // The frame's edges as SDL knows them; before it does, the distance the client landed from
    // where it was asked is the frame's top and left (its right and bottom taken as its left).
    int top = 0, left = 0, bottom = 0, right = 0;
    bool known = SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 &&
                 (top | left | bottom | right) != 0;
    if (!known) top = y - askedY, left = right = bottom = x - askedX;
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    SDL_Point want{askedX, askedY};
    if (auto usable = UsableAreaAt(placement_)) {
        width = std::min(width, usable->w - left - right);
        height = std::min(height, usable->h - top - bottom);
        SDL_SetWindowSize(window_, width, height);
        want.x = std::clamp(want.x, usable->x + left, usable->x + usable->w - right - width);
        want.y = std::clamp(want.y, usable->y + top, usable->y + usable->h - bottom - height);
    }
    // SDL takes the frame's edges off a place once it knows them.
    if (!known) want.x -= left, want.y -= top;
    SDL_SetWindowPosition(window_, want.x, want.y);
}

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

WindowFrontEnd::WindowFrontEnd(GameSession& session, Options options)
    : session_(session),
      placement_(options.resizable ? WindowPlacement::Load(session.DataDir()) : WindowPlacement{}),
      pads_(session.GetEngine()),
      verbose_(options.verbose) {
    QuietLibraries quiet(options.verbose);
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) pads_.OpenAll();
    if (options.softwareWithoutGpu) PreferSoftwareWithoutGpu();
    // Only a saved size is fitted: a fixed window (the page's canvas, whose "display" is the
    // browser's window) keeps its default size, which the page letterboxes.
    if (auto display = LargestDisplay(); display && options.resizable)
        placement_.FitInside(display->w, display->h);
    if (auto usable = UsableAreaAt(placement_); usable && options.resizable)
        placement_.KeepOnto(usable->x, usable->y, usable->w, usable->h);
    window_ = SDL_CreateWindow(kTitle, placement_.x.value_or(SDL_WINDOWPOS_CENTERED),
                               placement_.y.value_or(SDL_WINDOWPOS_CENTERED), placement_.width,
                               placement_.height,
                               (options.resizable ? SDL_WINDOW_RESIZABLE : 0) |
                                   (placement_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (window_) {
        PutClientWhereItWas();
        SDL_SetWindowMinimumSize(window_, WindowPlacement::kMinWidth, WindowPlacement::kMinHeight);
        SetIcon(window_);
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    }
    if (!renderer_) {
        platform::Log::Line(std::string("Window failed: ") + SDL_GetError());
        return;
    }
    platform::Resources::SetSpriteLoader(std::make_unique<platform::sdl::SdlSpriteLoader>());
    frames_ = std::make_unique<platform::sdl::SdlRenderer>(renderer_);
    frames_->SkipUnchangedFrames(true);
    platform::Engine& engine = session_.GetEngine();
    engine.renderer = this;
    engine.input->screenSize = frames_->ScreenSize();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    std::cout << "brawler: window, " << (info.name ? info.name : "unknown") << " renderer\n";
}

WindowFrontEnd::~WindowFrontEnd() {
    if (window_) placement_.Save(session_.DataDir());
    platform::Engine& engine = session_.GetEngine();
    engine.renderer = nullptr;
    engine.audio->SetBackend(nullptr);
    engine.prefs->Flush();
    frames_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    pads_.CloseAll();
    SDL_Quit();
}

int WindowFrontEnd::Run(const CommandLine& line) {
    if (!frames_) return 1;
    if (line.frameStats) stats_.emplace();
    if (int status = RunScript(line); status != QaDriver::kOk) return status;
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

// The script's frames are the QA driver's, 1/60 s each, shown and paced as they are rendered. It
// sets the scene up: the frame stats cover the window's own frames after it.
int WindowFrontEnd::RunScript(const CommandLine& line) {
    std::vector<std::string> script;
    if (!ReadScript(line, script)) return QaDriver::kBadScript;
    if (script.empty()) return QaDriver::kOk;
    scripted_ = true;
    clock_.Tick(Now());
    QaDriver driver(session_, std::cout);
    // SDL turns SIGTERM and SIGINT into the same quit event as the window's close button.
    driver.StopWhen([this] { return !open_; });
    int status = driver.Run(script);
    scripted_ = false;
    return status;
}

void WindowFrontEnd::Render(platform::Engine& engine) {
    if (presented_ && !soundTried_) OpenSound();
    frames_->Render(engine);
    if (frames_->Drew()) {
        SDL_RenderPresent(renderer_);
        presented_ = true;
    }
    if (!scripted_) return;
    Pace();
    clock_.Tick(Now());
    PumpEvents();
    engine.input->screenSize = frames_->ScreenSize();
}

// With the second frame, once the first is shown: the device and SDL_mixer's libraries take
// longer to open than the whole first frame, and nothing is heard before it anyway. The channels
// that started meanwhile join at their times.
void WindowFrontEnd::OpenSound() {
    soundTried_ = true;
    QuietLibraries quiet(verbose_);
    auto mixer =
        platform::sdl::SdlMixerAudio::Open(platform::sdl::SdlSpriteLoader::DefaultAssetDir());
    if (mixer) session_.GetEngine().audio->SetBackend(std::move(mixer));
}

bool WindowFrontEnd::Frame(float realDeltaTime) {
    if (!frames_ || !PumpEvents()) return false;
    session_.GetEngine().input->screenSize = frames_->ScreenSize();
    session_.Step(realDeltaTime);
    return true;
}

// Vsync usually holds the rate; this keeps to the rate the game asked for where there is none.
void WindowFrontEnd::Pace() {
    clock_.SetCap(session_.GetEngine().services->device.TargetFrameRate());
    clock_.WaitForNext(Now, [](int ms) { SDL_Delay(static_cast<Uint32>(ms)); });
}

bool WindowFrontEnd::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) OnEvent(event);
    return open_;
}

void WindowFrontEnd::OnEvent(const SDL_Event& e) {
    if (pads_.OnEvent(e)) return;
    platform::Input& input = *session_.GetEngine().input;
    bool mouse = (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP)
                     ? e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT
                     : e.type == SDL_MOUSEMOTION && e.motion.which != SDL_TOUCH_MOUSEID;
    switch (e.type) {
        case SDL_QUIT:
            open_ = false;
            break;
        case SDL_KEYDOWN:
            input.lastDevice = platform::InputDevice::Keyboard;
            if (!e.key.repeat) OnKey(e.key.keysym.sym);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (!mouse) break;
            input.lastDevice = platform::InputDevice::Keyboard;
            pads_.Navigator().Clear();
            input.PointerDown(ToScreen(e.button.x, e.button.y));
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
        case SDL_WINDOWEVENT:
            OnWindow(e.window.event);
            break;
        default:
            break;
    }
}

// Losing the focus or going down to the taskbar pauses a battle, as its pause button does; the
// game is silent while it cannot be seen. The size and place are kept for the next start.
void WindowFrontEnd::OnWindow(int event) {
    platform::Engine& engine = session_.GetEngine();
    switch (event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            engine.input->LoseFocus();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            engine.input->LoseFocus();
            engine.audio->muted = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            frames_->Invalidate();
            engine.audio->muted = false;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MOVED:
            frames_->Invalidate();
            if (event == SDL_WINDOWEVENT_MOVED && clientAt_) CorrectClientPlace();
            KeepPlacement();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            frames_->Invalidate();
            break;
        default:
            break;
    }
}

// Only a plain window's size and place are worth keeping; fullscreen is kept as a flag.
void WindowFrontEnd::KeepPlacement() {
    Uint32 flags = SDL_GetWindowFlags(window_);
    placement_.fullscreen = flags & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (flags & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED))
        return;
    int x = 0, y = 0;
    SDL_GetWindowSize(window_, &placement_.width, &placement_.height);
    SDL_GetWindowPosition(window_, &x, &y);
    placement_.x = x;
    placement_.y = y;
}

// A key a Controls row waits for is bound first; Escape (a phone's back) goes back where there is
// a screen to close; a bound key is the game's key; the arrows and Enter move and press the ring.
void WindowFrontEnd::OnKey(int key) {
    platform::Input& input = *session_.GetEngine().input;
    const std::string name = KeyboardName(key);
    const bool back = key == SDLK_ESCAPE || key == SDLK_AC_BACK;
    if (key == SDLK_F11) {
        bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        placement_.fullscreen = !full;
    } else if (input.bindings.Take(name) || (back && pads_.Navigator().Back())) {
        return;
    } else if (const std::string* action = input.bindings.ActionOf(name)) {
        input.PressKey(*action);
    } else if (key == SDLK_AC_BACK) {
        input.PressKey("escape");
    } else if (platform::Vec2 way = ArrowOf(key); way.x != 0 || way.y != 0) {
        pads_.Navigator().Move(way);
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        pads_.Navigator().ConfirmOrFirst();
    }
}

// Each finger is a pointer of its own while it is down; a lifted finger's number is reused.
void WindowFrontEnd::OnFinger(const SDL_Event& e) {
    long long id = e.tfinger.fingerId;
    auto slot = std::find(fingers_.begin(), fingers_.end(), id);
    if (slot == fingers_.end()) {
        if (e.type != SDL_FINGERDOWN) return;  // a finger that went down before the window saw it
        slot = std::find(fingers_.begin(), fingers_.end(), -1);
        if (slot == fingers_.end()) slot = fingers_.insert(fingers_.end(), -1);
        *slot = id;
    }
    int pointer = 1 + static_cast<int>(slot - fingers_.begin());
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    platform::Vec2 at = ToScreen(e.tfinger.x * w, e.tfinger.y * h);
    platform::Input& input = *session_.GetEngine().input;
    if (e.type == SDL_FINGERDOWN) input.PointerDown(pointer, at);
    if (e.type == SDL_FINGERMOTION) input.PointerMove(pointer, at);
    if (e.type == SDL_FINGERUP) {
        input.PointerUp(pointer, at);
        *slot = -1;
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
