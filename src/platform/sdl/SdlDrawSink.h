#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>

namespace platform::sdl {

// Where a frame's draws go: to the renderer, or only into the frame's fingerprint, a hash of
// every draw with its texture's state (colour, alpha, blend). Two frames with one fingerprint
// show the same picture, so a still screen can be looked at without being drawn again.
class SdlDrawSink {
public:
    explicit SdlDrawSink(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Starts a frame; with `draw` false nothing reaches the renderer.
    void Begin(bool draw);
    uint64_t Fingerprint() const { return hash_; }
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
    enum class Kind : uint8_t { kClear, kClip, kCopy, kCopyEx, kGeometry, kFill, kOutline };
    bool Shape(Kind kind, const SDL_FRect& rect, SDL_Color color);
    template <typename T>
    void NoteValue(const T& value) {
        Note(&value, sizeof value);
    }
    void NoteTexture(SDL_Texture* texture);
    SDL_Renderer* renderer_;
    bool draw_ = true;
    uint64_t hash_ = 0;
};

}  // namespace platform::sdl
