#pragma once
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/sdl/PngFile.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace platform::sdl {

class SdlRenderer;

// Frames drawn by the software renderer into a surface, with no display: screenshots, tests and
// benchmarks. Sets the engine's screen size to its own when it renders.
class SdlOffscreen {
public:
    SdlOffscreen(int width, int height);
    ~SdlOffscreen();
    SdlOffscreen(const SdlOffscreen&) = delete;
    SdlOffscreen& operator=(const SdlOffscreen&) = delete;

    bool Ok() const { return renderer_ != nullptr; }
    void Render(Engine& engine);
    RgbaImage Pixels() const;  // opaque
    bool Save(const std::string& pngPath) const;
    const SdlRenderer& Frames() const { return *frames_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> frames_;
};

}  // namespace platform::sdl
