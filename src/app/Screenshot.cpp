#include "app/Screenshot.h"

#include <iostream>

#include "platform/Input.h"
#include "platform/Resources.h"
#include "platform/sdl/SdlSpriteLoader.h"

namespace {
constexpr long kFrameLimit = 60L * 60 * 10;  // ten minutes of frames
}

Screenshot::Screenshot(std::string path, float at, int width, int height)
    : path_(std::move(path)), at_(at), width_(width), height_(height), offscreen_(width, height) {}

Screenshot::~Screenshot() {
    if (engine_) engine_->renderer = nullptr;
}

void Screenshot::Attach(GameSession& session) {
    platform::Resources::SetSpriteLoader(std::make_unique<platform::sdl::SdlSpriteLoader>());
    engine_ = &session.GetEngine();
    engine_->input->screenSize = {static_cast<float>(width_), static_cast<float>(height_)};
    engine_->renderer = this;
}

void Screenshot::Render(platform::Engine& engine) {
    if (!saved_ && engine.time.time + 1e-6 >= at_) Take(engine);
}

// Drawn three times over, so the shot comes from the copies a running window draws from (the
// renderer makes them on a sprite's second draw).
void Screenshot::Take(platform::Engine& engine) {
    for (int i = 0; i < 3; ++i) offscreen_.Render(engine);
    saved_ = offscreen_.Save(path_);
    if (*saved_)
        std::cout << "screenshot: " << path_ << " at " << engine.time.time << " s\n";
    else
        std::cerr << "brawler: cannot write screenshot " << path_ << "\n";
}

int Screenshot::Finish(GameSession& session) {
    for (long i = 0; !saved_ && i < kFrameLimit; ++i) session.Step();
    if (!saved_) Take(session.GetEngine());
    return *saved_ ? 0 : 1;
}
