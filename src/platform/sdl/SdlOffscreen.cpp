/*
 * Pairs a 32-bit surface with a software renderer that draws into its memory, so a frame is read
 * back by converting the surface. The constructor may stop early; Render then does nothing and
 * Save returns false. Pixels needs only the surface, so it can be called between frames.
 */
#include "platform/sdl/SdlOffscreen.h"

#include <SDL.h>

#include <cstring>

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/sdl/SdlRenderer.h"

namespace platform::sdl {

SdlOffscreen::SdlOffscreen(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Line(std::string("Offscreen renderer failed: ") + SDL_GetError());
        return;
    }
    frames_ = std::make_unique<SdlRenderer>(renderer_);
}

SdlOffscreen::~SdlOffscreen() {
    // The frame renderer goes first because it owns textures that belong to renderer_; the surface
    // goes last because renderer_ draws into it.
    frames_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlOffscreen::Render(Engine& engine) {
    if (!frames_) return;
    engine.input->screenSize = {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
    frames_->Render(engine);
    // SDL may queue draw calls; presenting carries them out, so the surface holds the whole frame
    // before Pixels reads it.
    SDL_RenderPresent(renderer_);
}

RgbaImage SdlOffscreen::Pixels() const {
    RgbaImage image;
    if (!surface_) return image;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    // Copied row by row, as a surface's pitch may be larger than width * 4 while the image is
    // packed tight.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.pixels[static_cast<size_t>(y) * rgba->w * 4],
                    static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}

bool SdlOffscreen::Save(const std::string& pngPath) const {
    return Ok() && PngFile::Write(pngPath, Pixels());
}

}  // namespace platform::sdl
