#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

#include "platform/sdl/SdlCacheBudget.h"
#include "platform/sdl/SdlDrawSink.h"

namespace platform::sdl {

// A software renderer scales, turns and tints a sprite anew on every draw, and most of the
// game's art is drawn at about half its size. This keeps copies made at the size they are drawn,
// by picture piece, size, whole degrees, flips and tint (in steps of 8 of 255), so a part costs a
// plain blend at 1:1. A copy is made the second time it is asked for; the least recently drawn go
// past a byte budget. A size that passes by (a zoom, a pop) is answered, while it has no copy of
// its own, by the copy of its step: the scale rounded up to steps of about 2 %, which one zoom
// asks for over several frames and the caller draws a little smaller. An alpha that passes by (a
// fade) is answered likewise by the copy at full alpha, drawn see-through.
class SdlCopyCache {
public:
    struct Copy {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        SDL_FPoint pivot{};  // where the turning point lands in the copy
        int asks = 0;
        uint64_t frame = 0;  // the last asked for in
    };

    static constexpr size_t kMaxEntries = SdlCacheBudget::kCopyCount;
    static constexpr int kSettled = 8;

    explicit SdlCopyCache(SDL_Renderer* renderer, size_t maxBytes = SdlCacheBudget::kCopyBytes);
    ~SdlCopyCache();
    SdlCopyCache(const SdlCopyCache&) = delete;
    SdlCopyCache& operator=(const SdlCopyCache&) = delete;

    // `owner` names the picture for as long as the cache lives (its sprite); `size` is the
    // piece's unturned size on screen, `pivot` its turning point inside it. An unturned piece may
    // come back at its step's size, a little bigger than `size`. Null when there is no copy yet,
    // or when it cannot be made: the caller draws directly then. The copy comes ready to draw,
    // its blend and alpha set. A copy of a `solid` picture (no see-through pixels), unturned, at
    // full alpha is made in the screen's own format where that has no alpha, so that it is
    // copied without a conversion, and it is copied, not blended, when drawn at full alpha.
    const Copy* Get(const void* owner, SDL_Texture* texture, const SDL_Rect& src, SDL_Point size,
                    SDL_FPoint pivot, int degrees, SDL_RendererFlip flip, SDL_Color tint,
                    bool solid = false);
    // Only a software renderer pays for scaling on every draw; a GPU scales for nothing.
    bool Active() const { return software_; }
    size_t Bytes() const { return bytes_; }
    size_t Count() const { return lru_.size(); }
    size_t Made() const { return made_; }  // copies made so far
    // A frame begins: what it asks for is what ReleaseUndrawn keeps.
    void NewFrame() { ++frame_; }
    // Lets go every copy not asked for since NewFrame (a scene's that is gone).
    void ReleaseUndrawn();
    // The sink its copies are drawn through, which may hold one back when it is let go.
    void DrawsThrough(SdlDrawSink* sink) { sink_ = sink; }
    // The size of the step `size` falls in, for a piece of `src`'s size.
    static SDL_Point StepOf(SDL_Point size, const SDL_Rect& src);
    // The pixels of a picture `size` big that `fraction` of it covers, edges rounded alike.
    static SDL_Rect Part(SDL_FRect fraction, SDL_Point size);

private:
    struct Key {
        const void* owner;
        int values[11];
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    using Entry = std::pair<Key, Copy>;
    struct Ask;
    Entry& Find(const Ask& ask);  // counts the ask; the entry is the most recent after it
    const Copy* Sized(Entry& exact, const Ask& ask);
    static void ReadyToDraw(const Copy& copy, const Ask& ask, Uint8 alpha);
    const Copy* Make(Entry& entry, const Ask& ask);
    Copy Build(const Ask& ask);
    void Trim();
    void DropOldest();
    SDL_Renderer* renderer_;
    SdlDrawSink* sink_ = nullptr;
    bool software_;
    Uint32 solidFormat_;
    size_t maxBytes_;
    size_t bytes_ = 0;
    size_t made_ = 0;
    uint64_t frame_ = 0;
    std::list<Entry> lru_;  // most recent first; entries without a texture were asked for once
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
};

}  // namespace platform::sdl
