#pragma once
#include <optional>
#include <string>

#include "app/GameSession.h"
#include "platform/sdl/SdlOffscreen.h"

// `--screenshot FILE --at SECONDS`: the first frame whose game time reaches SECONDS is drawn
// offscreen (1280x720 unless another size is given) and written to FILE as a PNG; no display is
// needed.
class Screenshot : public platform::FrameRenderer {
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    Screenshot(std::string path, float at, int width = kWidth, int height = kHeight);
    ~Screenshot() override;
    // Draws the session's frames from now on, with the sprites loaded from the art folder.
    void Attach(GameSession& session);
    void Render(platform::Engine& engine) override;
    // Runs frames until the shot is taken (the current frame if game time never gets there);
    // returns the exit status.
    int Finish(GameSession& session);

private:
    void Take(platform::Engine& engine);
    platform::Engine* engine_ = nullptr;
    std::string path_;
    float at_;
    int width_, height_;
    platform::sdl::SdlOffscreen offscreen_;
    std::optional<bool> saved_;
};
