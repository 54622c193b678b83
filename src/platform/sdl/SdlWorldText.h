#pragma once
#include <SDL.h>

#include "platform/Camera.h"
#include "platform/TextRenderer.h"
#include "platform/sdl/SdlDrawSink.h"
#include "platform/sdl/SdlTextCache.h"

namespace platform::sdl {

// Draws world text (damage numbers) through the camera, centred on its object, with the labels
// of the shared text cache, and their outline where they have one.
class SdlWorldText {
public:
    SdlWorldText(SdlDrawSink& sink, SdlTextCache& cache) : sink_(sink), cache_(cache) {}
    void Draw(const TextRenderer& text, const Camera& camera, Vec2 screen);

private:
    SdlDrawSink& sink_;
    SdlTextCache& cache_;
};

}  // namespace platform::sdl
