#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform::sdl {

// Where a frame's draws go: to the renderer, or only into the frame's fingerprint, a hash of
// every draw with its texture's state (colour, alpha, blend). Two frames with one fingerprint
// show the same picture, so a still screen can be looked at without being drawn again.
//
// Solid pictures copied at 1:1 (a backdrop and its ground) are held back, with the clear, until
// something else is drawn: then only what no later one of them covers is drawn, so the screen is
// not cleared under a backdrop nor a sky drawn under the ground. A texture that is held back is
// let go only through Destroy.
class SdlDrawSink {
public:
    explicit SdlDrawSink(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Starts a frame; with `draw` false nothing reaches the renderer.
    void Begin(bool draw);
    uint64_t Fingerprint() const { return hash_; }
    void Flush();  // draws what is held back; the frame ends with it
    // Flushes first when given a sink: a cache that lets a texture go calls it.
    static void Destroy(SdlDrawSink* sink, SDL_Texture* texture);
    void Note(const void* bytes, size_t size);

    void Clear(SDL_Color color);
    void Clip(const SDL_Rect* area);  // null: the whole target
    void Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst);
    void Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst);
    void CopyEx(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double angle,
                SDL_FPoint centre, SDL_RendererFlip flip);
    void Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                  const int* indices, int indexCount);
    void Fill(const SDL_FRect& rect, SDL_Color color);
    void Outline(const SDL_FRect& rect, SDL_Color color);

private:
    static constexpr size_t kMaxHeld = 16;
    struct State {
        Uint8 mods[4]{255, 255, 255, 255};  // colour, alpha
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    };
    struct Held {
        SDL_Texture* texture;
        SDL_Rect src, dst;
        State state;
    };
    enum class Kind : uint8_t { kClear, kClip, kCopy, kCopyEx, kGeometry, kFill, kOutline };
    bool Shape(Kind kind, const SDL_FRect& rect, SDL_Color color);
    template <typename T>
    void NoteValue(const T& value) {
        Note(&value, sizeof value);
    }
    State NoteTexture(SDL_Texture* texture);
    bool Hold(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, const State& state);
    void DrawClear(SDL_Rect screen);
    SDL_Renderer* renderer_;
    bool draw_ = true;
    bool clipped_ = false;
    uint64_t hash_ = 0;
    std::optional<SDL_Color> clear_;  // held back
    std::vector<Held> held_;
    std::vector<SDL_Rect> covered_, parts_, scratch_;
};

}  // namespace platform::sdl
