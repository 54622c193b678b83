#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

#include "platform/Sprite.h"
#include "platform/sdl/SdlCacheBudget.h"
#include "platform/sdl/SdlDrawSink.h"

namespace platform::sdl {

// One renderer's textures of the sprites it draws, decoded from their PNGs on first use. Past a
// byte budget the least recently drawn are let go (and decoded again if they come back), so
// scenes full of big pictures do not pile up.
class SdlTextures {
public:
    explicit SdlTextures(SDL_Renderer* renderer, size_t maxBytes = SdlCacheBudget::kPictureBytes)
        : renderer_(renderer), maxBytes_(maxBytes) {}
    ~SdlTextures();
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;

    // Null for a sprite without pixels (the headless placeholder) or one that fails to decode.
    SDL_Texture* Of(const Sprite* sprite);
    // Whether every pixel of the sprite's picture is solid, so a draw without see-through tint
    // may copy it instead of blending it; false for one not decoded.
    bool Opaque(const Sprite* sprite) const;
    size_t Bytes() const { return bytes_; }
    size_t Made() const { return made_; }  // textures decoded so far
    // At most how many screen pixels a picture's pixel is drawn across (below 1 on a screen smaller
    // than the pictures were made for): pictures are kept at that size, scaled once as they are
    // decoded. A change lets every picture go, to be decoded again at the new size.
    void DrawnAt(float scale);
    // A frame begins: what it draws is what ReleaseUndrawn keeps.
    void NewFrame() { ++frame_; }
    // Lets go every texture not drawn since NewFrame (a scene's that is gone).
    void ReleaseUndrawn();
    // The sink its textures are drawn through, which may hold one back when it is let go.
    void DrawsThrough(SdlDrawSink* sink) { sink_ = sink; }

private:
    struct Entry {
        const Sprite* sprite;
        SDL_Texture* texture;
        size_t bytes;
        bool opaque;
        uint64_t frame;  // the last drawn in
    };
    SDL_Texture* Make(const Sprite* sprite);
    SDL_Texture* Shrunk(SDL_Texture* full, int& width, int& height);
    void Trim();
    SDL_Renderer* renderer_;
    SdlDrawSink* sink_ = nullptr;
    size_t maxBytes_;
    size_t bytes_ = 0;
    size_t made_ = 0;
    uint64_t frame_ = 0;
    float scale_ = 1;
    std::list<Entry> lru_;  // most recent first
    std::unordered_map<const Sprite*, std::list<Entry>::iterator> index_;
};

}  // namespace platform::sdl
