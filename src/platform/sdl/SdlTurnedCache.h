#pragma once
#include <SDL.h>

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

namespace platform::sdl {

// A software renderer turns a sprite by building a turned copy on every draw, and tints it on a
// slow path. This keeps turned and tinted copies, by picture piece, size, whole degrees, flips and
// tint (in steps of 8 of 255), so a part held at an angle or in a colour costs a plain blend; the
// least recently drawn go past a byte budget.
class SdlTurnedCache {
public:
    struct Turned {
        SDL_Texture* texture = nullptr;
        float width = 0, height = 0;
        SDL_FPoint pivot{};  // where the turning point lands in the copy
    };

    explicit SdlTurnedCache(SDL_Renderer* renderer, size_t maxBytes = 24u << 20)
        : renderer_(renderer), maxBytes_(maxBytes) {}
    ~SdlTurnedCache();
    SdlTurnedCache(const SdlTurnedCache&) = delete;
    SdlTurnedCache& operator=(const SdlTurnedCache&) = delete;

    // `owner` names the picture for as long as the cache lives (its sprite); `size` is the
    // piece's unturned size on screen, `pivot` its turning point inside it.
    const Turned* Get(const void* owner, SDL_Texture* texture, const SDL_Rect& src, SDL_Point size,
                      SDL_FPoint pivot, int degrees, SDL_RendererFlip flip, SDL_Color tint);
    size_t Bytes() const { return bytes_; }

private:
    using Entry = std::pair<std::string, Turned>;
    Turned Build(SDL_Texture* texture, const SDL_Rect& src, SDL_Point size, SDL_FPoint pivot,
                 int degrees, SDL_RendererFlip flip, SDL_Color tint);
    void Trim();
    SDL_Renderer* renderer_;
    size_t maxBytes_;
    size_t bytes_ = 0;
    std::list<Entry> lru_;  // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace platform::sdl
